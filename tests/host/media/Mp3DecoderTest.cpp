/*
 * Checks Mp3Decoder::decode from both sides: tones that must come back with their length and
 * loudness, and bytes that must be refused with a PlatformError. The tone cases write an MP3 into
 * a TempFolder with writeToneMp3, load it with readBytes and decode it from memory. The refusal
 * cases use literal bytes, so they need no encoder.
 */
#include "host/media/Mp3Decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/core/Error.h"
#include "host/media/ToneMp3.h"

namespace host {
namespace {

struct Encoding {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    test::Tone tone;
};
// googletest finds this by argument-dependent lookup; without it a failing case would print its
// parameter as raw bytes.
void PrintTo(const Encoding& encoding, std::ostream* out) { *out << encoding.name; }

class Mp3DecoderDuration : public ::testing::TestWithParam<Encoding> {};

// Whatever the source rate and channel count, the decoded sound is at the mixer's format and as long as
// what was encoded: the encoder's delay and padding must not leak into the length, or loops would click.
TEST_P(Mp3DecoderDuration, DecodesToTheEncodedLengthAtTheMixerFormat) {
    const Encoding& encoding = GetParam();
    test::TempFolder folder;
    const auto file = folder.path() / "tone.mp3";
    ASSERT_NO_FATAL_FAILURE(test::writeToneMp3(encoding.tone, file));

    const PcmBuffer pcm = Mp3Decoder::decode(test::readBytes(file), "tone.mp3");

    // One millisecond is about 44 frames at 44100 Hz, while a single MP3 frame lasts about 26 ms,
    // so even one frame of leftover padding fails here.
    EXPECT_NEAR(pcm.durationMs(), encoding.tone.durationMs, 1.0);
    // Fatal on purpose: the mono loop below reads samples[i + 1] and would run past the end of an
    // odd count.
    ASSERT_EQ(pcm.samples.size() % PcmBuffer::kChannels, 0u);
    const auto [low, high] = std::minmax_element(pcm.samples.begin(), pcm.samples.end());
    EXPECT_LT(*low, -8000);  // the tone's amplitude survives (12000 encoded)
    EXPECT_GT(*high, 8000);
    if (encoding.tone.channels == 1) {
        for (std::size_t i = 0; i < pcm.samples.size(); i += 2)
            ASSERT_EQ(pcm.samples[i], pcm.samples[i + 1]) << "mono must sound the same on both sides";
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, Mp3DecoderDuration,
                         ::testing::Values(Encoding{"stereo44k", {44100, 2, 2000, 440}},
                                           Encoding{"mono44k", {44100, 1, 1500, 440}},
                                           Encoding{"stereo22k", {22050, 2, 1000, 440}},
                                           Encoding{"stereo48k", {48000, 2, 750, 440}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadInput {
    // Only shown by SCOPED_TRACE, so unlike Encoding's name it may contain spaces.
    const char* name;
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> text(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Mp3Decoder, RefusesInputWithoutAudioNamingTheFile) {
    const std::vector<BadInput> cases = {
        {"empty", {}},
        {"text", text("this is not an mp3 file at all, just words")},
        {"tag only", text("ID3\x03\x00\x00\x00\x00\x00\x00")},
        {"png header", {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13}},
    };
    for (const BadInput& input : cases) {
        SCOPED_TRACE(input.name);
        try {
            Mp3Decoder::decode(input.bytes, "sounds/bad.mp3");
            ADD_FAILURE() << "decoded without audio";
        } catch (const PlatformError& error) {
            // With a start position of 0, rfind can match only at index 0, which makes this a
            // prefix test.
            EXPECT_EQ(std::string(error.what()).rfind("sounds/bad.mp3: ", 0), 0u) << error.what();
        }
    }
}

// A download cut short keeps the frames that arrived, and no more.
TEST(Mp3Decoder, TruncatedStreamDecodesWhatIsThere) {
    test::TempFolder folder;
    const auto file = folder.path() / "tone.mp3";
    ASSERT_NO_FATAL_FAILURE(test::writeToneMp3({44100, 2, 2000, 440}, file));
    std::vector<std::uint8_t> bytes = test::readBytes(file);
    // Half the bytes of a 2000 ms tone hold roughly 1000 ms of sound; the bounds below allow 500
    // ms either way, and the upper one catches a result stretched to the full length.
    bytes.resize(bytes.size() / 2);

    const PcmBuffer pcm = Mp3Decoder::decode(bytes, "tone.mp3");

    EXPECT_GT(pcm.durationMs(), 500);
    EXPECT_LT(pcm.durationMs(), 1500);
}

}  // namespace
}  // namespace host
