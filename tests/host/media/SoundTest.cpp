#include "host/media/Sound.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/core/Clock.h"
#include "host/core/DecodeWorker.h"
#include "host/core/Error.h"
#include "host/core/Scheduler.h"
#include "host/core/ScopeGuard.h"
#include "host/core/Trace.h"
#include "host/files/File.h"
#include "host/media/RecordingSoundSink.h"
#include "host/media/ToneMp3.h"

namespace host {
namespace {

using Change = SoundSink::Change;
constexpr const char* kTone = "../assets/sounds/tone.mp3";  // 2000 ms

// The headless loop in miniature: a virtual clock stepping 17/16/17 ms, the main scheduler, a recording
// sink, and an application folder holding one 2-second tone.
class SoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sFolder = new test::TempFolder;
        test::writeToneMp3({44100, 2, 2000, 440}, sFolder->path() / "assets/sounds/tone.mp3");
        std::ofstream(sFolder->path() / "assets/sounds/noise.mp3") << "not an mp3";
    }
    static void TearDownTestSuite() { delete sFolder; }

    void SetUp() override {
        File::setApplicationDirectory(sFolder->path());
        Scheduler::main().clear();
    }
    // A decode still running for this test must not deliver into the next one.
    void TearDown() override {
        DecodeWorker::shared().drain();
        Scheduler::main().clear();
    }

    void turn() {
        static constexpr double kSteps[] = {17, 16, 17};
        clock.advance(kSteps[mTurn++ % 3]);
        Scheduler::main().runDue(clock.nowMs());
        sink.pump();
    }
    void runFor(double ms) {
        const double end = clock.nowMs() + ms;
        while (clock.nowMs() < end) turn();
    }
    // Decoding runs on the worker in real time: once the worker is idle the completion is posted, and
    // running the scheduler (not the clock) delivers it.
    void waitForDecode(const Sound& sound) {
        DecodeWorker::shared().waitUntilIdle();
        Scheduler::main().runDue(clock.nowMs());
        ASSERT_FALSE(sound.isBuffering()) << "decode did not finish";
    }
    Ref<Sound> loaded(std::string_view url) {
        auto sound = make<Sound>(url);
        waitForDecode(*sound);
        return sound;
    }

    static test::TempFolder* sFolder;
    VirtualClock clock;
    ScopedClock useClock{clock};
    RecordingSoundSink sink;
    ScopedSoundSink useSink{sink};

private:
    int mTurn = 0;
};
test::TempFolder* SoundTest::sFolder = nullptr;

TEST_F(SoundTest, LoadsByUrlFromTheApplicationFolder) {
    auto sound = loaded(kTone);
    EXPECT_NEAR(sound->length(), 2000, 1);
    EXPECT_EQ(sound->url(), kTone);
}

TEST_F(SoundTest, LoopingPlayStartsAtTheStartTimeAndEachLoopRestartsThere) {
    auto sound = loaded(kTone);
    auto channel = sound->play(1500, 2);
    int completions = 0;
    auto connection = channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completions; });

    EXPECT_DOUBLE_EQ(channel->position(), 1500);
    runFor(250);
    EXPECT_NEAR(channel->position(), 1750, 0.1);
    runFor(350);  // 100 ms into the second pass
    EXPECT_NEAR(channel->position(), 1600, 0.1);
    runFor(383);
    EXPECT_EQ(completions, 0);
    runFor(17);  // 1000 ms: two passes of 500 ms
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(channel->position(), 2000, 0.1);

    ASSERT_EQ(sink.entries().size(), 2u);
    EXPECT_EQ(sink.entries()[0], (RecordingSoundSink::Entry{Change::Play, 0, kTone, 1500, 2, 1, 1500, ""}));
    const auto& done = sink.entries()[1];
    EXPECT_EQ(done.change, Change::Complete);
    EXPECT_EQ(done.timeMs, 1000);
}

TEST_F(SoundTest, StopEndsTheChannelAndNoCompletionFollows) {
    auto sound = loaded(kTone);
    sound->setTag("item");  // recorded with every change of the channels it plays
    auto channel = sound->play(0, 0, SoundTransform{0.3});
    int completions = 0;
    auto connection = channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completions; });
    runFor(500);
    channel->stop();
    const double stoppedAt = channel->position();
    EXPECT_NEAR(stoppedAt, 500, 0.1);
    channel->stop();  // stopping a stopped channel does nothing
    runFor(3000);

    EXPECT_EQ(completions, 0);
    EXPECT_DOUBLE_EQ(channel->position(), stoppedAt);
    ASSERT_EQ(sink.entries().size(), 2u);
    EXPECT_EQ(sink.entries()[1], (RecordingSoundSink::Entry{Change::Stop, 500, kTone, 0, 0, 0.3, stoppedAt, "item"}));

    auto idle = make<SoundChannel>();
    idle->stop();
    EXPECT_EQ(idle->position(), 0);
    EXPECT_EQ(sink.entries().size(), 2u) << "an idle channel belongs to no sink";
}

// Playing is asked for before the decode has finished, as the game does right after load().
TEST_F(SoundTest, PlayWhileDecodingStartsWhenReadyAndKeepsItsPosition) {
    auto sound = make<Sound>(kTone);
    auto channel = sound->play(250);
    EXPECT_TRUE(sound->isBuffering());
    EXPECT_DOUBLE_EQ(channel->position(), 250) << "a pending channel holds its start";
    waitForDecode(*sound);
    EXPECT_DOUBLE_EQ(channel->position(), 250);
    runFor(100);
    EXPECT_NEAR(channel->position(), 350, 0.1);
}

// Neither the sound nor the channel is kept by the caller (a movie clip's frame sound): it still plays out.
TEST_F(SoundTest, UnheldSoundPlaysToItsEnd) {
    make<Sound>(kTone)->play(1900);
    DecodeWorker::shared().waitUntilIdle();
    runFor(200);
    ASSERT_EQ(sink.entries().size(), 2u);
    EXPECT_EQ(sink.entries()[1].change, Change::Complete);
}

TEST_F(SoundTest, UnloadableSoundTracesOneLineAndStaysSilent) {
    struct Case {
        const char* url;
        const char* named;  // what the trace line must name
    };
    const Case cases[] = {
        {"../assets/sounds/missing.mp3", "missing.mp3"},
        {"../assets/sounds/noise.mp3", "noise.mp3"},
        {"../../etc/passwd", "etc/passwd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        sink.clear();
        ScopedTraceCapture traces;
        auto sound = make<Sound>(c.url);
        auto channel = sound->play();
        int completions = 0;
        auto connection = channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completions; });
        waitForDecode(*sound);
        runFor(500);
        sound->play();  // a later play of a failed sound is silent too, and traces nothing more

        ASSERT_EQ(traces.lines().size(), 1u);
        EXPECT_NE(traces.lines()[0].find(c.named), std::string::npos) << traces.lines()[0];
        ASSERT_EQ(sink.failures().size(), 1u) << "the recording lists the sound that was never heard";
        EXPECT_NE(sink.failures()[0].find(c.named), std::string::npos) << sink.failures()[0];
        EXPECT_EQ(sound->length(), 0);
        EXPECT_EQ(channel->position(), 0);
        EXPECT_EQ(completions, 0);
        for (const auto& entry : sink.entries()) EXPECT_EQ(entry.change, Change::Play);
    }
}

// A sound stopped before its load fails never reaches the sink as a silenced channel: the sink is told
// of the load itself.
TEST_F(SoundTest, ALoadFailureReachesTheSinkEvenWhenNoChannelWaits) {
    auto sound = make<Sound>("../assets/sounds/missing.mp3");
    sound->play()->stop();
    ScopedTraceCapture traces;
    waitForDecode(*sound);
    ASSERT_EQ(sink.failures().size(), 1u);
    EXPECT_NE(sink.failures()[0].find("missing.mp3"), std::string::npos) << sink.failures()[0];
}

// An application that reports damaged files its own way takes the problem in place of the trace line; the
// sink hears of the failure all the same.
TEST_F(SoundTest, AFailureReportTakesTheLineInsteadOfTheTraceUntilItIsTakenBack) {
    std::vector<std::string> reported;
    Sound::setFailureReport([&](const std::string& problem) { reported.push_back(problem); });
    ScopeGuard takeBack([] { Sound::setFailureReport(nullptr); });
    ScopedTraceCapture traces;
    waitForDecode(*make<Sound>("../assets/sounds/noise.mp3"));
    EXPECT_EQ(traces.lines(), std::vector<std::string>{});
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].starts_with("assets/sounds/noise.mp3: ")) << reported[0];
    EXPECT_EQ(sink.failures(), reported);

    Sound::setFailureReport(nullptr);
    waitForDecode(*make<Sound>("../assets/sounds/noise.mp3"));
    EXPECT_EQ(traces.lines(), std::vector<std::string>{"Sound not played: " + reported[0]});
}

TEST_F(SoundTest, SoundLoadsOnce) {
    auto sound = make<Sound>(kTone);
    EXPECT_THROW(sound->load(kTone), IllegalOperationError);
}

TEST_F(SoundTest, VolumeChangesReachThePlayingChannel) {
    auto sound = loaded(kTone);
    auto channel = sound->play();
    channel->setSoundTransform({0.25});
    EXPECT_EQ(channel->soundTransform().volume, 0.25);
    channel->stop();
    EXPECT_EQ(sink.entries().back().volume, 0.25);
}

}  // namespace
}  // namespace host
