/*
 * Decides whether a drawn bitmap still matches its stored reference. Depending on an environment
 * variable, it either encodes the bitmap over the reference and skips, or decodes the reference
 * and compares the sizes and then the straight colours, channel by channel.
 */
#include "GoldenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/display/PngCodec.h"

namespace host::testing {

void expectMatchesGolden(const BitmapData& actual, const std::string& name, int tolerance) {
    const std::string path = std::string(NIMBLE_SOURCE_DIR) + "/tests/golden/host/" + name;
    if (const char* update = std::getenv("NIMBLE_UPDATE_GOLDENS"); update && std::string(update) == "1") {
        auto png = PngCodec::encode(actual);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                    static_cast<std::streamsize>(png.size()));
        // Skipping returns from this function alone, as do the fatal assertions below; the calling
        // test goes on with its next statement.
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden image " << path;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto expected = PngCodec::decode(bytes, path);
    ASSERT_EQ(expected->width(), actual.width());
    ASSERT_EQ(expected->height(), actual.height());
    int worst = 0, badPixels = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            std::uint32_t a = actual.getPixel32(x, y), e = expected->getPixel32(x, y);
            int diff = 0;
            for (int shift = 0; shift < 32; shift += 8)
                diff = std::max(diff, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((e >> shift) & 0xFF)));
            worst = std::max(worst, diff);
            // A pixel counts once, however many of its channels are off; a difference equal to the
            // tolerance still passes.
            badPixels += diff > tolerance;
        }
    EXPECT_EQ(badPixels, 0) << name << ": largest channel difference " << worst;
}

}  // namespace host::testing
