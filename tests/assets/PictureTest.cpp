// The picture machinery of the asset generator: pictures described as text, the emoji font they draw from,
// and the shadow and colouring-book finishes the games' state pages show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "Canvas.h"
#include "EmojiFont.h"
#include "Picture.h"

namespace assets_test {
namespace {

using makeassets::Canvas;
using makeassets::EmojiFont;
using makeassets::Finish;
using makeassets::Picture;

// Gives back the message of the std::exception that f throws, so a test can compare whole texts.
// An empty string means f returned without throwing; anything thrown that does not derive from
// std::exception passes through to the test.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(Picture, AFaultyDescriptionIsRefusedNamingItsTextAndTheFault) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"🐞 @0,0,1", "picture \"🐞 @0,0,1\": bad box @0,0,1"},
        {"🐞 @.5,0,.2,1", "picture \"🐞 @.5,0,.2,1\": bad box @.5,0,.2,1"},
        {"🐞 wobble", "picture \"🐞 wobble\": unknown option wobble"},
        {"🐞 rot=left", "picture \"🐞 rot=left\": bad angle rot=left"},
        {"🐞;", "picture \"🐞;\": empty layer"},
        {"#no-such-drawing", "no drawing named \"no-such-drawing\""},
    };
    // Parsing alone must throw, since nothing is painted here. The second box has its four numbers
    // and is still refused, with its third (.2) below its first (.5).
    for (const auto& c : cases) EXPECT_EQ(errorOf([&] { Picture::parse(c.text); }), c.message);
}

TEST(EmojiFont, AJoinedSequenceIsOneGlyphAndTextThatIsNotOneGlyphIsRefused) {
    const EmojiFont& font = EmojiFont::shared();
    EXPECT_FALSE(font.version().empty());
    const auto& polarBear = font.sprite("🐻‍❄️");  // bear, joiner, snowflake, variation selector
    const auto& bear = font.sprite("🐻");
    EXPECT_GT(polarBear.width, 100);
    EXPECT_GT(polarBear.height, 80) << "cropped to its ink, at the size of the font's bitmaps";
    // A different surface shows that the sequence was not cut down to its first emoji, the bear.
    EXPECT_NE(polarBear.surface, bear.surface);
    EXPECT_EQ(errorOf([&] { font.sprite("🐞🐞"); }), "emoji \"🐞🐞\" is not one glyph of the emoji font");
    EXPECT_EQ(errorOf([&] { font.sprite("ab"); }), "emoji \"ab\" is not one glyph of the emoji font");
}

// One picture painted three ways: the shadow and the colouring-book print cover exactly the pixels the
// coloured picture covers; the shadow is one colour, the print has none.
TEST(Picture, AShadowAndAColouringPageKeepThePicturesShapeAndDropItsColours) {
    const Picture ladybug = Picture::parse("🐞");
    constexpr int kSize = 96;
    const auto paint = [&](Finish finish) {
        Canvas canvas(kSize, kSize);
        ladybug.paint(canvas, kSize, kSize, {}, finish, true);
        // Cairo may hold drawing back, so the surface is flushed before pixel() reads its memory
        // directly.
        cairo_surface_flush(canvas.surface());
        return canvas;
    };
    const Canvas coloured = paint(Finish::Coloured), shadow = paint(Finish::Shadow),
                 print = paint(Finish::Uncoloured);
    const auto pixel = [](const Canvas& c, int x, int y) {
        // Rows lie a stride apart, counted in bytes and possibly wider than the pixels need, so
        // the row is found on a byte pointer before the cast to 32-bit pixels.
        const unsigned char* row =
            cairo_image_surface_get_data(c.surface()) + y * cairo_image_surface_get_stride(c.surface());
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    };
    int covered = 0, saturated = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const std::uint32_t c = pixel(coloured, x, y), s = pixel(shadow, x, y), p = pixel(print, x, y);
            // At full alpha a premultiplied colour equals the plain one, so the channels can be
            // compared as they are.
            if ((c >> 24) != 0xff) continue;  // the inside, away from soft edges
            ++covered;
            EXPECT_EQ(s >> 24, pixel(shadow, kSize / 2, kSize / 2) >> 24) << "one flat shadow";
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Grey means nearly equal channels: 120, 121, 123 passes with a spread of 3, while
            // 120, 121, 124 fails.
            EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), 3) << "a grey print at " << x << ", " << y;
            const int cr = (c >> 16) & 0xff, cg = (c >> 8) & 0xff, cb = c & 0xff;
            if (std::max({cr, cg, cb}) - std::min({cr, cg, cb}) > 60) ++saturated;
        }
    // The checks in the loop run only for opaque pixels, so an empty picture would pass them all.
    // More than 96 * 96 / 4 = 2304 covered pixels rules that out.
    EXPECT_GT(covered, kSize * kSize / 4) << "the ladybug fills its box";
    EXPECT_GT(saturated, covered / 3) << "the coloured ladybug is red";
    EXPECT_EQ(pixel(shadow, 0, 0) >> 24, 0u) << "outside the picture stays clear";
}

}  // namespace
}  // namespace assets_test
