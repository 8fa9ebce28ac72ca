/*
 * Exercises a MovieClip's timeline: frame durations and start times, stepping with sounds and
 * complete events, argument checks, and listeners that alter the clip in the middle of a step. The
 * Clip fixture builds a clip whose frames each have their own texture and sound, so a test can
 * tell which frame is shown and which ones were entered. Sounds gather in a recording sink until
 * played() drains it, so a test calls it to discard what its setup caused before checking the part
 * that matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/core/Error.h"
#include "host/core/Trace.h"
#include "host/media/RecordingSoundSink.h"
#include "host/media/Sound.h"
#include "host/media/SoundSink.h"
#include "prism/animation/Juggler.h"
#include "prism/display/MovieClip.h"
#include "prism/events/Listener.h"
#include "prism/display/WidgetTextures.h"

using host::make;
using host::Ref;
using prism::display::MovieClip;
using prism::events::Event;
using prism::textures::Texture;

namespace {

// Four 10 x 10 frames at 4 fps (one second in all), frame i with the sound "f<i>". The recording sink
// lists every sound started, by name.
struct Clip {
    host::ScopedTraceCapture trace;
    host::RecordingSoundSink sink;
    // Declared after the sink it refers to: members are built in order and destroyed in reverse,
    // so the sink outlives this registration.
    host::ScopedSoundSink scopedSink{sink};
    std::vector<Ref<Texture>> textures;
    Ref<MovieClip> clip;
    int completes = 0;

    explicit Clip(int frames = 4, double fps = 4) {
        for (int i = 0; i < frames; ++i) textures.push_back(widgets_test::sizedTexture(10, 10));
        clip = make<MovieClip>(textures, fps);
        for (int i = 0; i < frames; ++i) clip->setFrameSound(i, sound("f" + std::to_string(i)));
    }

    // A sound that never loads (an absolute URL is refused at once) but is still recorded when played.
    static Ref<host::Sound> sound(const std::string& name) { return make<host::Sound>("/" + name); }

    void countCompletes() {
        clip->addEventListener(Event::COMPLETE, prism::events::listener([this] { ++completes; }));
    }

    // Returns the sounds started since the last call, in order, and empties the log. substr(1)
    // drops the slash that sound() puts before the name.
    std::vector<std::string> played() {
        std::vector<std::string> names;
        for (const auto& entry : sink.entries())
            if (entry.change == host::SoundSink::Change::Play) names.push_back(entry.url.substr(1));
        sink.clear();
        return names;
    }
    const Texture* shown() const { return &clip->texture(); }
};

}  // namespace

TEST(MovieClip, FramesGetTheDefaultDurationAndRunningStartTimes) {
    Clip eight(8, 12);
    EXPECT_DOUBLE_EQ(eight.clip->totalTime(), 8.0 / 12);
    eight.clip->setFps(8);
    EXPECT_DOUBLE_EQ(eight.clip->totalTime(), 1.0);
    // Jumping to a frame sets the time to that frame's start, here 3 frames of 1/8 s, and plays
    // its sound.
    eight.clip->setCurrentFrame(3);
    EXPECT_DOUBLE_EQ(eight.clip->currentTime(), 3.0 / 8);
    EXPECT_EQ(eight.played(), std::vector<std::string>{"f3"});

    Clip c;
    c.clip->addFrame(widgets_test::sizedTexture(10, 10));
    EXPECT_DOUBLE_EQ(c.clip->totalTime(), 1.25);
    // The new first frame lasts 0.5 s and moves the others up by one. Frame 2 then starts at 0.5 +
    // 0.25 = 0.75 and is the former frame 1, which keeps its sound f1.
    c.clip->addFrameAt(0, widgets_test::sizedTexture(10, 10), nullptr, 0.5);
    EXPECT_DOUBLE_EQ(c.clip->totalTime(), 1.75);
    c.clip->setCurrentFrame(2);
    EXPECT_DOUBLE_EQ(c.clip->currentTime(), 0.75);
    EXPECT_EQ(c.clip->getFrameSound(2)->url(), "/f1");
}

TEST(MovieClip, AdvancingStepsThroughFramesWithTheirSoundsAndCompletions) {
    struct Case {
        const char* name;
        bool loop;
        bool listener;
        std::vector<double> steps;
        int frame;
        double time;
        std::vector<std::string> sounds;
        int completes;
    };
    // Ten frame changes at 0.25 s each make 2.5 s; frame 0 is missing at the front because a clip
    // starts on it without playing its sound.
    const std::vector<std::string> twoAndAHalfCycles = {"f1", "f2", "f3", "f0", "f1", "f2", "f3", "f0", "f1", "f2"};
    // Frames start at 0, 0.25, 0.5 and 0.75. A 2.5 s step passes the end at 1.0 twice and leaves
    // 0.5, the start of frame 2. Without looping the time stops at 1.0, however much of the step
    // is left.
    const std::vector<Case> cases = {
        {"0.3 s shows frame 1", true, false, {0.3}, 1, 0.3, {"f1"}, 0},
        {"a long step walks every frame in between", true, false, {0.9}, 3, 0.9, {"f1", "f2", "f3"}, 0},
        {"looping without a listener wraps within one call", true, false, {2.5}, 2, 0.5, twoAndAHalfCycles, 0},
        {"looping with a listener completes once per cycle", true, true, {2.5}, 2, 0.5, twoAndAHalfCycles, 2},
        {"non-looping stops on its final frame and replays its sound", false, false, {1.2, 0.5}, 3, 1.0,
         {"f1", "f2", "f3", "f3"}, 0},
        {"non-looping with a listener completes once", false, true, {1.2, 0.5}, 3, 1.0, {"f1", "f2", "f3", "f3"}, 1},
        {"zero, negative and NaN steps change nothing", true, true, {0, -1, std::nan("")}, 0, 0, {}, 0},
        {"the end of a cycle wraps to frame 0 at once", true, true, {1.0, 0.0}, 0, 0, {"f1", "f2", "f3", "f0"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clip clip;
        clip.clip->setLoop(c.loop);
        if (c.listener) clip.countCompletes();
        // The steps run on one clip, so a second entry tests the state the first one left, such as
        // a further step on a finished clip.
        for (double step : c.steps) clip.clip->advanceTime(step);
        EXPECT_EQ(clip.clip->currentFrame(), c.frame);
        EXPECT_EQ(clip.shown(), clip.textures[static_cast<std::size_t>(c.frame)].get());
        EXPECT_NEAR(clip.clip->currentTime(), c.time, 1e-12);
        EXPECT_EQ(clip.played(), c.sounds);
        EXPECT_EQ(clip.completes, c.completes);
    }
}

TEST(MovieClip, AFinishedNonLoopingClipIsCompleteButNotPlayingUntilLoopIsOn) {
    Clip c;
    c.clip->setLoop(false);
    c.clip->advanceTime(5);
    EXPECT_TRUE(c.clip->isComplete());
    EXPECT_FALSE(c.clip->isPlaying());
    c.clip->setLoop(true);
    // Looping now lets the finished clip wrap: it starts over at 0, and 0.3 s falls in frame 1.
    c.clip->advanceTime(0.3);
    EXPECT_EQ(c.clip->currentFrame(), 1);
    EXPECT_TRUE(c.clip->isPlaying());
}

TEST(MovieClip, ChangingFpsRescalesEveryDurationAndKeepsTheFrame) {
    Clip c(4, 12);
    // Frame 1 now runs from 1/12 to 1/3 s and the total is 3/12 + 0.25 = 0.5, so 0.2 s is inside
    // frame 1.
    c.clip->setFrameDuration(1, 0.25);
    c.clip->advanceTime(0.2);
    ASSERT_EQ(c.clip->currentFrame(), 1);
    const double total = c.clip->totalTime();
    // Doubling the rate halves custom durations too, and the current time with them, so the clip
    // stays at the same relative place. 0.2 becomes 0.1, and frame 1 ends at about 0.167; the next
    // 0.1 s therefore reaches frame 2.
    c.clip->setFps(24);
    EXPECT_DOUBLE_EQ(c.clip->fps(), 24);
    EXPECT_DOUBLE_EQ(c.clip->totalTime(), total / 2);
    EXPECT_DOUBLE_EQ(c.clip->currentTime(), 0.1);
    EXPECT_DOUBLE_EQ(c.clip->getFrameDuration(1), 0.125);
    EXPECT_EQ(c.clip->currentFrame(), 1);
    c.clip->advanceTime(0.1);
    EXPECT_EQ(c.clip->currentFrame(), 2);
}

TEST(MovieClip, FrameOperationsRefuseBadArgumentsBeforeChangingAnything) {
    Clip c;
    c.clip->setCurrentFrame(2);
    // Discards the f2 that the jump played, so the check after the loop sees only sounds from the
    // refused calls.
    c.played();
    MovieClip& clip = *c.clip;
    const Ref<Texture> texture = widgets_test::sizedTexture(10, 10);
    struct Case {
        const char* call;
        std::function<void()> run;
        std::string message;
    };
    // With four frames, 4 is the first index that names no frame. Insertion is tried with 5, as
    // index 4 is where an appended frame goes.
    const std::vector<Case> cases = {
        {"addFrameAt(5)", [&] { clip.addFrameAt(5, texture); }, "Invalid frame id"},
        {"addFrameAt(-1)", [&] { clip.addFrameAt(-1, texture); }, "Invalid frame id"},
        {"addFrame(null)", [&] { clip.addFrame(nullptr); }, "Texture cannot be null"},
        {"addFrameAt(0, null)", [&] { clip.addFrameAt(0, nullptr); }, "Texture cannot be null"},
        {"setFrameTexture(0, null)", [&] { clip.setFrameTexture(0, nullptr); }, "Texture cannot be null"},
        {"removeFrameAt(4)", [&] { clip.removeFrameAt(4); }, "Invalid frame id"},
        {"getFrameTexture(4)", [&] { clip.getFrameTexture(4); }, "Invalid frame id"},
        {"getFrameSound(-1)", [&] { clip.getFrameSound(-1); }, "Invalid frame id"},
        {"setFrameSound(4)", [&] { clip.setFrameSound(4, nullptr); }, "Invalid frame id"},
        {"getFrameDuration(4)", [&] { clip.getFrameDuration(4); }, "Invalid frame id"},
        {"setFrameDuration(4)", [&] { clip.setFrameDuration(4, 1); }, "Invalid frame id"},
        {"currentFrame = 4", [&] { clip.setCurrentFrame(4); }, "Invalid frame id"},
        {"currentFrame = -1", [&] { clip.setCurrentFrame(-1); }, "Invalid frame id"},
        {"fps = 0", [&] { clip.setFps(0); }, "Invalid fps: 0"},
        {"fps = -2.5", [&] { clip.setFps(-2.5); }, "Invalid fps: -2.5"},
        {"fps = NaN", [&] { clip.setFps(std::nan("")); }, "Invalid fps: NaN"},
        {"fps = Infinity", [&] { clip.setFps(std::numeric_limits<double>::infinity()); }, "Invalid fps: Infinity"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.call);
        try {
            each.run();
            ADD_FAILURE() << "no error";
        } catch (const host::ArgumentError& error) {
            EXPECT_EQ(error.what(), each.message);
        }
        // All cases share this clip, so a refused call that still changed the frame count,
        // position, rate or first texture shows up under its own trace.
        EXPECT_EQ(clip.numFrames(), 4);
        EXPECT_EQ(clip.currentFrame(), 2);
        EXPECT_DOUBLE_EQ(clip.currentTime(), 0.5);
        EXPECT_DOUBLE_EQ(clip.fps(), 4);
        EXPECT_EQ(&clip.getFrameTexture(0), c.textures[0].get());
    }
    EXPECT_TRUE(c.played().empty());

    // A clip keeps at least one frame: the last cannot be removed, and construction from an empty
    // list is refused, as is a null texture after a valid one.
    Clip single(1);
    EXPECT_THROW(single.clip->removeFrameAt(0), host::IllegalOperationError);
    EXPECT_THROW(make<MovieClip>(std::vector<Ref<Texture>>{}), host::ArgumentError);
    EXPECT_THROW(make<MovieClip>(std::vector<Ref<Texture>>{texture, nullptr}), host::ArgumentError);
    EXPECT_THROW(make<MovieClip>(std::vector<Ref<Texture>>{texture}, 0), host::ArgumentError);
}

TEST(MovieClip, RemovingFramesKeepsTheCurrentFrameAndTimeInRange) {
    Clip c;
    c.clip->advanceTime(0.9);  // frame 3
    c.played();
    // Dropping the last frame cuts the total to 0.75, so the time of 0.9 is pulled back to that
    // end and frame 2 is shown, without playing its sound.
    c.clip->removeFrameAt(3);
    EXPECT_EQ(c.clip->currentFrame(), 2);
    EXPECT_EQ(c.shown(), c.textures[2].get());
    EXPECT_DOUBLE_EQ(c.clip->currentTime(), 0.75);
    EXPECT_TRUE(c.played().empty());
    // Clamped to the end, a looping clip restarts on the next step instead of freezing.
    c.clip->advanceTime(0.1);
    EXPECT_EQ(c.clip->currentFrame(), 0);
    c.clip->advanceTime(0.3);
    EXPECT_EQ(c.clip->currentFrame(), 1);

    // By now the time is 0.1 + 0.3 = 0.4. Shortening a frame before the current one shrinks the
    // total to 0.55, which the time must not exceed.
    c.clip->setFrameDuration(0, 0.05);
    EXPECT_LE(c.clip->currentTime(), c.clip->totalTime());
}

TEST(MovieClip, WhatACompleteListenerDoesToTheClipStands) {
    Clip c;
    c.clip->addEventListener(Event::COMPLETE, prism::events::listener([&] { c.clip->stop(); }));
    c.clip->advanceTime(1.6);
    // stop() rewound to frame 0 and played its sound; no wrap and no carried-over time follow.
    EXPECT_EQ(c.played(), (std::vector<std::string>{"f1", "f2", "f3", "f0"}));
    EXPECT_EQ(c.clip->currentFrame(), 0);
    EXPECT_EQ(c.shown(), c.textures[0].get());
    EXPECT_DOUBLE_EQ(c.clip->currentTime(), 0);
    EXPECT_FALSE(c.clip->isPlaying());

    Clip moved;
    // The event comes at 1.0 with 0.6 s of the step left. The listener's jump to 0.25 is final:
    // that rest is not added on top.
    moved.clip->addEventListener(Event::COMPLETE, prism::events::listener([&] { moved.clip->setCurrentFrame(1); }));
    moved.clip->advanceTime(1.6);
    EXPECT_EQ(moved.clip->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(moved.clip->currentTime(), 0.25);
}

// The clip's last holder is the juggler; its "complete" listener lets go of it from inside the step.
TEST(MovieClip, AClipThatLeavesTheJugglerFromItsCompleteListenerEndsOnFrameZero) {
    Clip c;
    const Ref<prism::animation::Juggler> juggler = make<prism::animation::Juggler>();
    // A plain pointer, because the fixture's reference is dropped below and a counted one held
    // here would keep the clip alive.
    MovieClip* clip = c.clip.get();
    juggler->add(clip);
    // The listener captures itself by reference so it can unregister the same object; that works
    // because it first runs long after onComplete is initialized.
    const prism::events::Listener onComplete = prism::events::listener([&] {
        juggler->remove(clip);
        clip->removeEventListener(Event::COMPLETE, onComplete);
    });
    clip->addEventListener(Event::COMPLETE, onComplete);
    host::WeakRef<MovieClip> watched(c.clip);
    c.clip = nullptr;
    // The fourth step reaches 1.0 and fires the event; the fifth finds the clip gone from the
    // juggler.
    for (int i = 0; i < 5; ++i) juggler->advanceTime(0.25);
    EXPECT_TRUE(watched.expired());
    // The closing f0 shows that the step still wrapped to frame 0 after the listener had removed
    // the clip, so the clip must live until its own step is over.
    EXPECT_EQ(c.played(), (std::vector<std::string>{"f1", "f2", "f3", "f0"}));
}
