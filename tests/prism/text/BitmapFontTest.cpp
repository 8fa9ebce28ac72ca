/*
 * Checks how a bitmap font is built from a texture and an XML description, and how its glyphs then
 * reach a sprite or a quad batch. Most tests write a small description, build the font on a plain
 * texture and read the values back through the font and its characters; others use the built-in
 * font or the block font of the fixture. Problems that do not throw are looked for in the shared
 * trace, which a test clears when it checks several fonts in turn. The fixture must have a running
 * instance first, because textures need its context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "host/core/Error.h"
#include "host/geom/Point.h"
#include "host/geom/Rectangle.h"
#include "prism/display/Image.h"
#include "prism/display/QuadBatch.h"
#include "prism/text/MiniBitmapFont.h"
#include "prism/textures/SubTexture.h"

using host::geom::Rectangle;
using prism::display::QuadBatch;
using prism::text::BitmapChar;
using prism::text::BitmapFont;
using prism::text::MiniBitmapFont;
using text_test::blockFontXml;
using BitmapFontTest = text_test::FontFixture;

namespace {

// The glyph's region in the font texture's points.
Rectangle regionOf(const BitmapFont& font, const BitmapChar& glyph) {
    // The clipping is a fraction of the whole texture, so it is multiplied by the size in points.
    // A region 5 wide on a 128 wide texture is stored as 5 / 128 and comes back as 5.
    const auto& clipping = dynamic_cast<const prism::textures::SubTexture&>(glyph.texture()).clipping();
    const double width = font.texture().width(), height = font.texture().height();
    return {clipping.x * width, clipping.y * height, clipping.width * width, clipping.height * height};
}

// Line height and base are fixed at 20 and 16, so a test varies only the info attributes and what
// follows the common element, such as chars and kernings.
std::string fontXml(std::string_view info, std::string_view rest = "") {
    return "<font><info " + std::string(info) + R"(/><common lineHeight="20" base="16"/>)" +
           std::string(rest) + "</font>";
}

}  // namespace

TEST_F(BitmapFontTest, FontWithoutArgumentsIsTheBuiltInMiniFont) {
    auto font = host::make<BitmapFont>();
    EXPECT_EQ(font->name(), BitmapFont::MINI);
    EXPECT_EQ(font->size(), 8);
    EXPECT_EQ(font->lineHeight(), 8);
    EXPECT_EQ(font->baseline(), 7);
    EXPECT_EQ(font->smoothing(), "none");
    EXPECT_EQ(font->texture().width(), 128);
    EXPECT_EQ(font->texture().height(), 64);

    int glyphs = 0;
    // Walks all 16-bit codes; each glyph found adds one, as the comparison counts as 0 or 1.
    for (int code = 0; code <= 0xFFFF; ++code) glyphs += font->getChar(code) != nullptr;
    EXPECT_EQ(glyphs, 191);
    EXPECT_EQ(font->getChar(127), nullptr);
    EXPECT_EQ(font->getChar(160), nullptr);

    struct Row {
        int id;
        Rectangle region;
        double xOffset, yOffset, xAdvance;
    };
    // The rows include the odd shapes: the space with an empty region, and glyph 195, which
    // reaches above the line with a negative offset.
    const Row telling[] = {
        {32, {6, 56, 0, 0}, 0, 127, 3},  {46, {97, 51, 1, 1}, 0, 6, 2},  {48, {115, 33, 5, 5}, 0, 2, 6},
        {65, {72, 27, 5, 5}, 0, 2, 6},   {87, {20, 27, 7, 5}, 0, 2, 8},  {97, {67, 45, 4, 4}, 0, 3, 5},
        {103, {54, 19, 4, 6}, 0, 3, 5},  {105, {33, 45, 1, 5}, 0, 2, 2}, {195, {1, 1, 5, 9}, 0, -2, 6},
        {8364, {65, 27, 6, 5}, 0, 2, 7},
    };
    for (const Row& row : telling) {
        const BitmapChar* glyph = font->getChar(row.id);
        // Stops the test before the null pointer would be used below.
        ASSERT_NE(glyph, nullptr) << row.id;
        EXPECT_EQ(glyph->charID(), row.id);
        EXPECT_EQ(regionOf(*font, *glyph), row.region) << row.id;
        EXPECT_EQ(glyph->xOffset(), row.xOffset) << row.id;
        EXPECT_EQ(glyph->yOffset(), row.yOffset) << row.id;
        EXPECT_EQ(glyph->xAdvance(), row.xAdvance) << row.id;
    }
}

TEST_F(BitmapFontTest, EveryMiniFontTakesItsOwnTextureOfTheSharedDescription) {
    // Both textures are held at the same time, so different addresses really mean different
    // textures.
    auto first = MiniBitmapFont::texture(), second = MiniBitmapFont::texture();
    EXPECT_NE(first.get(), second.get());
    // The description is handed out by reference, and two calls give the same object.
    EXPECT_EQ(&MiniBitmapFont::xml(), &MiniBitmapFont::xml());
    EXPECT_NE(&host::make<BitmapFont>()->texture(), &host::make<BitmapFont>()->texture());
}

// The euro sign takes three bytes but becomes the single code 8364. The lone byte FF is not valid
// UTF-8 and is read as the replacement character 65533, for which the font has no glyph, so two
// images and one message remain.
TEST_F(BitmapFontTest, TextIsReadAsUtf8AndLookedUpByCodeUnit) {
    auto font = host::make<BitmapFont>();
    auto sprite =
        font->createSprite(200, 20, "A\u20AC\xFF", BitmapFont::NATIVE_SIZE, 0, "left", "top", false);
    ASSERT_EQ(sprite->numChildren(), 2);
    EXPECT_EQ(&dynamic_cast<prism::display::Image&>(*sprite->getChildAt(1)).texture(),
              &font->getChar(8364)->texture());
    EXPECT_EQ(trace.lines(),
              std::vector<std::string>{std::string("[Prism] Missing character: 65533")});
}

// With a texture scale of 2 each length is halved: size 32 becomes 16, line height 20 becomes 10,
// xadvance 14 becomes 7. The glyph's region is also moved by the frame's origin: x is 8 / 2 - 3 =
// 1 and y is 4 / 2 - 5 = -3.
TEST_F(BitmapFontTest, DescriptionValuesAreDividedByTheTextureScaleAndOffsetByItsFrame) {
    const std::string xml = fontXml(R"(face="big" size="32" smooth="1")",
                                    R"(<chars><char id="65" x="8" y="4" width="10" height="12" xoffset="2" )"
                                    R"(yoffset="-4" xadvance="14"/></chars>)");
    auto description = host::XmlDocument::parse(xml, "big.fnt");
    auto page = prism::textures::Texture::fromColor(64, 64, 0xFFFFFFFF, false, 2);
    auto framed =
        prism::textures::Texture::fromTexture(page, Rectangle{0, 0, 32, 32}, Rectangle{-3, -5, 40, 40});
    auto font = host::make<BitmapFont>(framed, description.get());
    EXPECT_EQ(font->name(), "big");
    EXPECT_EQ(font->size(), 16);
    EXPECT_EQ(font->lineHeight(), 10);
    EXPECT_EQ(font->baseline(), 8);
    EXPECT_EQ(font->smoothing(), "bilinear");
    const BitmapChar& glyph = *font->getChar(65);
    EXPECT_EQ(glyph.xOffset(), 1);
    EXPECT_EQ(glyph.yOffset(), -2);
    EXPECT_EQ(glyph.xAdvance(), 7);
    EXPECT_EQ(glyph.width(), 5);
    EXPECT_EQ(glyph.height(), 6);
    EXPECT_EQ(regionOf(*font, glyph), (Rectangle{4 - 3, 2 - 5, 5, 6}));
}

TEST_F(BitmapFontTest, InvalidSizesAreTracedAndReplaced) {
    struct Case {
        std::string size;
        double expected;
        bool warned;
    };
    // Zero falls back to 16 and a negative size loses its sign, both with a warning. Text without
    // a number gives NaN and a number with a suffix keeps its leading part, both silently.
    const Case cases[] = {{"0", 16, true}, {"-12", 12, true}, {"abc", NAN, false}, {"9.5pt", 9.5, false}};
    const std::string warning = "[Prism] Warning: invalid font size in 'odd' font.";
    for (const Case& c : cases) {
        trace.clear();
        auto font = makeFont(fontXml(R"(face="odd" size=")" + c.size + "\""));
        // NaN is not equal to itself, so it cannot be checked by comparison.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(font->size())) << c.size;
        else
            EXPECT_EQ(font->size(), c.expected) << c.size;
        EXPECT_EQ(trace.lines(), c.warned ? std::vector<std::string>{warning} : std::vector<std::string>{})
            << c.size;
    }
}

// Of several entries for one glyph or one kerning pair the last one counts. A kerning is stored on
// the second glyph under the code of the first, so the pair 65, 66 is read from glyph 66. The pair
// ending in 67 has no glyph to be stored on and is skipped.
TEST_F(BitmapFontTest, LaterGlyphsReplaceEarlierOnesAndKerningsNeedTheirSecondGlyph) {
    auto font = makeFont(fontXml(R"(face="k" size="20")",
                                 R"(<chars><char id="65" xadvance="3"/><char id="65" xadvance="9"/>)"
                                 R"(<char id="66" xadvance="9"/><char id="4294967295" xadvance="1"/></chars>)"
                                 R"(<kernings><kerning first="65" second="66" amount="-1"/>)"
                                 R"(<kerning first="65" second="66" amount="-2"/>)"
                                 R"(<kerning first="66" second="67" amount="-5"/></kernings>)"));
    EXPECT_EQ(font->getChar(65)->xAdvance(), 9);
    EXPECT_EQ(font->getChar(66)->getKerning(65), -2);
    // A pair without an entry has a kerning of 0.
    EXPECT_EQ(font->getChar(66)->getKerning(66), 0);
    EXPECT_EQ(font->getChar(67), nullptr);
    // 4294967295 is 2^32 - 1, which as a signed 32-bit value is -1.
    EXPECT_NE(font->getChar(-1), nullptr) << "ids wrap to 32 bits as integers do";
    EXPECT_TRUE(font->name() == "k" && font->lineHeight() == 20);
}

TEST_F(BitmapFontTest, TextureWithoutDescriptionIsAnEmptyFontAndADescriptionNeedsATexture) {
    // Without a description the font keeps its defaults: no glyphs, and 14 for size, line height
    // and baseline.
    auto empty = host::make<BitmapFont>(prism::textures::Texture::fromColor(8, 8));
    EXPECT_EQ(empty->name(), "unknown");
    EXPECT_EQ(empty->size(), 14);
    EXPECT_EQ(empty->lineHeight(), 14);
    EXPECT_EQ(empty->baseline(), 14);
    EXPECT_EQ(empty->getChar(65), nullptr);

    auto description = host::XmlDocument::parse(blockFontXml(), "block.fnt");
    // The inner catch checks the message and throws again, so the outer macro can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                static_cast<void>(host::make<BitmapFont>(nullptr, description.get()));
            } catch (const host::ArgumentError& error) {
                EXPECT_STREQ(error.what(), "Texture cannot be null");
                throw;
            }
        },
        host::ArgumentError);
}

TEST_F(BitmapFontTest, FillQuadBatchAppendsOneQuadPerVisibleGlyphInTheFontsSmoothing) {
    auto font = blockFont();
    auto batch = host::make<QuadBatch>();
    // Size 16 on the native 8 doubles everything. The space adds no quad, and the second call
    // appends to the batch: two quads and then one.
    font->fillQuadBatch(*batch, 100, 100, "a b", 16, 0xFF0000, "left", "top", false);
    font->fillQuadBatch(*batch, 100, 100, "c", 16, 0xFF0000, "left", "top", false);
    ASSERT_EQ(batch->numQuads(), 3);
    EXPECT_EQ(batch->smoothing(), prism::textures::Smoothing::None);
    EXPECT_EQ(batch->vertexData().getColor(0), 0xFF0000u);
    // 'b' sits at (8, 0) in font units, drawn twice as large.
    host::geom::Point corner;
    // Each quad has four vertices, so 4 and 7 are the top left and bottom right corners of the
    // second quad. The b starts at 5 + 3 = 8, doubled to 16, and its 4 x 6 image ends at (24, 12).
    EXPECT_EQ(batch->vertexData().getPosition(4, corner), (host::geom::Point{16, 0}));
    EXPECT_EQ(batch->vertexData().getPosition(7, corner), (host::geom::Point{24, 12}));

    // Images of a sprite are new images, in their own default smoothing.
    auto sprite = font->createSprite(100, 100, "a");
    EXPECT_EQ(dynamic_cast<prism::display::Image&>(*sprite->getChildAt(0)).smoothing(), "bilinear");
}

TEST_F(BitmapFontTest, FillQuadBatchTakesAtMost8192Glyphs) {
    auto font = blockFont();
    auto batch = host::make<QuadBatch>();
    const std::string longest(BitmapFont::MAX_QUADS, 'a');
    // The box must hold the whole text on one line: 8192 glyphs advance 40960 points, far below
    // the width of a million.
    font->fillQuadBatch(*batch, 1e6, 10, longest, BitmapFont::NATIVE_SIZE, 0xFFFFFF, "left", "top", false);
    EXPECT_EQ(batch->numQuads(), 8192);

    // Emptied so that the count after the refused call shows whether any quad was added before the
    // error.
    batch->reset();
    EXPECT_THROW(
        {
            try {
                // One glyph above the limit refuses the whole text; it is not cut to the first
                // 8192.
                font->fillQuadBatch(*batch, 1e6, 10, longest + "a", BitmapFont::NATIVE_SIZE, 0xFFFFFF, "left",
                                    "top", false);
            } catch (const host::ArgumentError& error) {
                EXPECT_STREQ(error.what(), "Bitmap Font text is limited to 8192 characters.");
                throw;
            }
        },
        host::ArgumentError);
    EXPECT_EQ(batch->numQuads(), 0);
}
