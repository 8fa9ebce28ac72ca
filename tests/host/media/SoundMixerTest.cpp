/*
 * Drives SoundMixer by hand, with neither device nor clock: a test starts voices on small ramp
 * buffers, renders an exact number of frames and compares the output. A voice that runs out is
 * handed over by takeFinished, while one ended by stop is not reported.
 */
#include "host/media/SoundMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

// A sound whose every frame holds its own index (both sides), so positions can be read off the output.
std::shared_ptr<const PcmBuffer> ramp(std::int64_t frames, std::int16_t scale = 1) {
    auto pcm = std::make_shared<PcmBuffer>();
    for (std::int64_t i = 0; i < frames; ++i) {
        // The product must fit 16 bits; the largest used here is 1 * 20000.
        pcm->samples.push_back(static_cast<std::int16_t>(i * scale));
        pcm->samples.push_back(static_cast<std::int16_t>(i * scale));
    }
    return pcm;
}

std::vector<std::int16_t> renderLeft(SoundMixer& mixer, std::size_t frames) {
    // Filled with -1 so that a frame render leaves unwritten cannot pass for silence.
    std::vector<std::int16_t> out(frames * 2, -1);
    mixer.render(out.data(), frames);
    std::vector<std::int16_t> left;
    for (std::size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
    return left;
}

TEST(SoundMixer, LoopsRestartAtTheStartFrameAndEndAfterTheLastPass) {
    SoundMixer mixer;
    const auto voice = mixer.start(ramp(5), 3, 2, 1.0);
    EXPECT_EQ(mixer.position(voice), 3) << "position is known before the first render";

    // Frames 3 and 4 make one pass of the five-frame ramp; two passes fill four frames and the
    // rest is silence.
    EXPECT_EQ(renderLeft(mixer, 6), (std::vector<std::int16_t>{3, 4, 3, 4, 0, 0}));
    const auto finished = mixer.takeFinished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].voice, voice);
    // The reported frame is the buffer's length, one past the last frame played.
    EXPECT_EQ(finished[0].frame, 5);
    EXPECT_FALSE(mixer.position(voice)) << "a taken voice is gone";
}

TEST(SoundMixer, SumsVoicesAtTheirVolumesAndClampsTheResult) {
    SoundMixer mixer;
    mixer.start(ramp(4, 100), 0, 1, 1.0);
    const auto quiet = mixer.start(ramp(4, 100), 0, 1, 0.5);
    // Frame 1 holds 100 in both voices: 100 * 1.0 + 100 * 0.5 = 150.
    EXPECT_EQ(renderLeft(mixer, 2), (std::vector<std::int16_t>{0, 150}));
    mixer.setVolume(quiet, 7);  // clamped to full
    // Both voices go on from frame 2, now at full volume: 200 + 200, then 300 + 300.
    EXPECT_EQ(renderLeft(mixer, 2), (std::vector<std::int16_t>{400, 600}));

    SoundMixer loud;
    for (int i = 0; i < 3; ++i) loud.start(ramp(2, 20000), 0, 1, 1.0);
    // Three times 20000 is 60000, which must stop at 32767; a 16-bit sum that wrapped would give
    // -5536.
    EXPECT_EQ(renderLeft(loud, 2), (std::vector<std::int16_t>{0, 32767}));
}

TEST(SoundMixer, StoppedVoiceFallsSilentAndIsNeverReportedFinished) {
    SoundMixer mixer;
    const auto voice = mixer.start(ramp(10), 0, 1, 1.0);
    renderLeft(mixer, 4);
    EXPECT_EQ(mixer.stop(voice), 4);
    EXPECT_EQ(renderLeft(mixer, 3), (std::vector<std::int16_t>{0, 0, 0}));

    // Ended on the render side, stopped on the main side before the end was taken.
    const auto late = mixer.start(ramp(2), 0, 1, 1.0);
    // Four frames outlast the two-frame ramp, so the end is already pending when stop is called
    // and must be dropped with the voice.
    renderLeft(mixer, 4);
    mixer.stop(late);
    EXPECT_TRUE(mixer.takeFinished().empty());
}

TEST(SoundMixer, StartAtOrPastTheEndFinishesAtOnceWithoutSounding) {
    SoundMixer mixer;
    // Frame 99 is past the end of five frames, and the 10000 loops must not delay the finish; the
    // reported frame is 5, not 99.
    const auto voice = mixer.start(ramp(5), 99, 10000, 1.0);
    EXPECT_EQ(renderLeft(mixer, 3), (std::vector<std::int16_t>{0, 0, 0}));
    const auto finished = mixer.takeFinished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].voice, voice);
    EXPECT_EQ(finished[0].frame, 5);
}

TEST(SoundMixer, AdvancingWithoutOutputMovesVoicesAlike) {
    SoundMixer mixer;
    const auto voice = mixer.start(ramp(100), 10, 3, 1.0);
    mixer.render(nullptr, 200);  // 90 + 90 + 20
    // The third pass is 20 frames in, counted from start frame 10, which gives 30.
    EXPECT_EQ(mixer.position(voice), 30);
}

}  // namespace
}  // namespace host
