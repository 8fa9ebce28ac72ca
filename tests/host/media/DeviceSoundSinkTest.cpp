#include "host/media/DeviceSoundSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "host/core/Scheduler.h"
#include "host/media/Sound.h"
#include "host/media/ToneMp3.h"

namespace host {
namespace {

// Under SDL's dummy driver the device thread consumes audio at the real rate without a sound card: the
// main thread must get every call back at once and hear the completion in a later pump.
TEST(DeviceSoundSink, PlaysWithoutBlockingAndCompletesOnTheMainThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::TempFolder folder;
    const auto file = folder.path() / "short.mp3";
    ASSERT_NO_FATAL_FAILURE(test::writeToneMp3({44100, 1, 300, 660}, file));

    DeviceSoundSink sink;
    ScopedSoundSink useSink(sink);
    auto sound = make<Sound>();
    sound->loadFromBytes(test::readBytes(file), "short.mp3");
    auto channel = sound->play(0, 2);
    const auto mainThread = std::this_thread::get_id();
    bool completed = false;
    auto connection = channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        completed = true;
    });

    // Paced like the windowed loop's frames: the device consumes the sound in real time, and only a pump
    // on the main thread hands its progress over.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    double furthest = 0;
    while (!completed && std::chrono::steady_clock::now() < deadline) {
        Scheduler::main().runDue(0);
        sink.pump();
        furthest = std::max(furthest, channel->position());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(completed);
    EXPECT_GT(furthest, 100) << "the device advanced the channel";
    EXPECT_NEAR(channel->position(), 300, 1);
}

}  // namespace
}  // namespace host
