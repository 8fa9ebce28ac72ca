#include "host/media/DeviceSoundSink.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "host/core/Error.h"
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

namespace host {
namespace {

// Without a sound device the sound library prints its configuration troubles on standard error; the
// caller's one line saying the game plays silently must be all a player sees.
TEST(DeviceSoundSink, AMissingDeviceIsAnErrorWithoutTheLibrarysNoise) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:CARD=nimblepod_absent", 1);
    test::TempFolder folder;
    const auto noise = folder.path() / "stderr.txt";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(noise.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    bool opened = false;
    try {
        DeviceSoundSink sink;
        opened = true;
    } catch (const PlatformError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Audio output unavailable: ")) << error.what();
    }
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    unsetenv("AUDIODEV");
    unsetenv("SDL_AUDIODRIVER");
    if (opened) GTEST_SKIP() << "this machine opened the device";
    const std::vector<std::uint8_t> printed = test::readBytes(noise);
    EXPECT_EQ(std::string(printed.begin(), printed.end()), "");
}

}  // namespace
}  // namespace host
