// Layouts of the block font (FontFixture.h), read back from createSprite: one image per visible glyph,
// so each case lists exactly the glyphs drawn, where, and at which scale.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "prism/display/Image.h"

using prism::text::BitmapFont;

namespace {

// One drawn glyph with the position of its image. Equality compares the doubles exactly, so
// expected positions must be values that binary fractions can hold, such as 3.125.
struct Placed {
    char glyph;
    double x, y;
    bool operator==(const Placed&) const = default;
};

// Lets a failed comparison print glyphs as 'a'@5,0. It has to share the namespace of Placed to be
// found from inside the test library.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "'" << p.glyph << "'@" << p.x << "," << p.y;
}

// The table names its fields with designated initializers, which must follow the order of
// declaration, so moving a field here breaks the cases that name it. Fields left out take the
// defaults: a 100 x 100 box, native size, top left, with kerning.
struct LayoutCase {
    std::string name;
    std::string text;
    double width = 100, height = 100;
    // A positive value is a size in points and a negative one a multiple of the font's own size:
    // -2 gives the block font 16 points. Zero draws nothing.
    double fontSize = BitmapFont::NATIVE_SIZE;
    std::string hAlign = "left", vAlign = "top";
    bool autoScale = false, kerning = true;
    std::vector<Placed> expected;
    // The font size divided by the native 8: 16 gives 2, and the 5 points reached by auto scaling
    // give 0.625.
    double scale = 1;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) {
    return out << c.name;
}

class BitmapFontLayout : public text_test::FontFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Expected positions follow from the block font's numbers. Right alignment of "ab" in a box of 20:
// the last image ends at 5 + 4 = 9, so the line shifts by 11, to 11 and 16. Centering "a" at 16
// points in a box of 22: the box is 11 font units wide, (11 - 4) / 2 truncates to 3, and scaling
// by 2 gives 6.
TEST_P(BitmapFontLayout, PlacesTheVisibleGlyphs) {
    const LayoutCase& c = GetParam();
    auto font = blockFont();
    auto sprite = font->createSprite(c.width, c.height, c.text, c.fontSize, 0xFFFFFF, c.hAlign, c.vAlign,
                                     c.autoScale, c.kerning);
    std::vector<Placed> placed;
    // Spaces, tabs and missing characters leave no child, so the children are the visible glyphs
    // in text order.
    for (std::int32_t i = 0; i < sprite->numChildren(); ++i) {
        // The cast to a reference throws if a child is not an image, which fails the test.
        auto& image = dynamic_cast<prism::display::Image&>(*sprite->getChildAt(i));
        // Stays '?' if the image's texture belongs to none of the letters, and the comparison
        // below then fails.
        char glyph = '?';
        // A glyph is recognized by the address of its texture, which the image shares with the
        // font's character.
        for (char code = 'a'; code <= 'z'; ++code)
            if (&font->getChar(code)->texture() == &image.texture()) glyph = code;
        // The position already contains offset and kerning: in "kv" the v lands at 5 - 2 = 3, and
        // in "ax" the x lands at 5 + 2 = 7.
        placed.push_back({glyph, image.x(), image.y()});
        EXPECT_DOUBLE_EQ(image.scaleX(), c.scale) << placed.back();
        EXPECT_DOUBLE_EQ(image.scaleY(), c.scale) << placed.back();
    }
    // Comparing whole vectors also catches glyphs that are missing or drawn in excess.
    EXPECT_EQ(placed, c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BitmapFontLayout, ::testing::Values(
    LayoutCase{.name = "OneLine", .text = "ab", .expected = {{'a', 0, 0}, {'b', 5, 0}}},
    LayoutCase{.name = "SpaceAdvancesButIsNotDrawn", .text = "a b", .expected = {{'a', 0, 0}, {'b', 8, 0}}},
    LayoutCase{.name = "TabAdvancesButIsNotDrawn", .text = "a\tb", .expected = {{'a', 0, 0}, {'b', 11, 0}}},
    LayoutCase{.name = "LineFeedStartsALine", .text = "a\nb", .expected = {{'a', 0, 0}, {'b', 0, 8}}},
    LayoutCase{.name = "CarriageReturnLineFeedLeavesAnEmptyLine", .text = "a\r\nb", .expected = {{'a', 0, 0}, {'b', 0, 16}}},
    LayoutCase{.name = "TrailingLineFeedAddsNoLine", .text = "a\n", .vAlign = "bottom", .expected = {{'a', 0, 92}}},
    LayoutCase{.name = "WordThatDoesNotFitMovesWhole", .text = "aa bb", .width = 12,
               .expected = {{'a', 0, 0}, {'a', 5, 0}, {'b', 0, 8}, {'b', 5, 8}}},
    LayoutCase{.name = "WordWiderThanTheBoxBreaksBeforeTheCrossingGlyph", .text = "aaaa", .width = 12,
               .expected = {{'a', 0, 0}, {'a', 5, 0}, {'a', 0, 8}, {'a', 5, 8}}},
    LayoutCase{.name = "MissingCharactersInAnOverflowingWordStayOnTheirLine", .text = "b ????c", .width = 8,
               .expected = {{'b', 0, 0}, {'c', 0, 8}}},
    LayoutCase{.name = "GlyphWiderThanTheBoxEndsThePassBeforeIt", .text = "aw", .width = 10,
               .expected = {{'a', 0, 0}}},
    LayoutCase{.name = "Kerning", .text = "kv", .expected = {{'k', 0, 0}, {'v', 3, 0}}},
    LayoutCase{.name = "KerningOff", .text = "kv", .kerning = false, .expected = {{'k', 0, 0}, {'v', 5, 0}}},
    LayoutCase{.name = "NoKerningAcrossLines", .text = "k\nv", .expected = {{'k', 0, 0}, {'v', 0, 8}}},
    LayoutCase{.name = "FirstGlyphOfALineStartsAtTheEdge", .text = "xa\nax",
               .expected = {{'x', 0, 0}, {'a', 3, 0}, {'a', 0, 8}, {'x', 7, 8}}},
    LayoutCase{.name = "CenterTruncatesTheShift", .text = "a", .width = 11, .hAlign = "center",
               .expected = {{'a', 3, 0}}},
    LayoutCase{.name = "RightUsesTheImageEdgeOfTheLastGlyph", .text = "ab", .width = 20, .hAlign = "right",
               .expected = {{'a', 11, 0}, {'b', 16, 0}}},
    LayoutCase{.name = "RightIgnoresTheSpaceThatEndedALine", .text = "ab cd", .width = 12, .hAlign = "right",
               .expected = {{'a', 3, 0}, {'b', 8, 0}, {'c', 3, 8}, {'d', 8, 8}}},
    LayoutCase{.name = "UnknownAlignmentsLayOutTopLeft", .text = "a", .hAlign = "Right", .vAlign = "middle",
               .expected = {{'a', 0, 0}}},
    LayoutCase{.name = "Bottom", .text = "a", .height = 20, .vAlign = "bottom", .expected = {{'a', 0, 12}}},
    LayoutCase{.name = "VerticalCenterTruncatesTheShift", .text = "a\nb", .height = 21, .vAlign = "center",
               .expected = {{'a', 0, 2}, {'b', 0, 10}}},
    LayoutCase{.name = "TwiceTheNativeSize", .text = "ab", .fontSize = 16,
               .expected = {{'a', 0, 0}, {'b', 10, 0}}, .scale = 2},
    LayoutCase{.name = "NegativeSizeIsAMultipleOfTheNativeSize", .text = "a\nb", .fontSize = -2,
               .expected = {{'a', 0, 0}, {'b', 0, 16}}, .scale = 2},
    LayoutCase{.name = "ScaledAlignmentShiftsInFontUnits", .text = "a", .width = 22, .fontSize = 16,
               .hAlign = "center", .expected = {{'a', 6, 0}}, .scale = 2},
    LayoutCase{.name = "WithoutAutoScaleOnlyTheLinesThatFitAreShown", .text = "a\nb\nc", .height = 17,
               .expected = {{'a', 0, 0}, {'b', 0, 8}}},
    // 8 pt needs two lines in a box one line high; 7 and 6 pt still do; 5 pt (scale 0.625) fits.
    LayoutCase{.name = "AutoScaleShrinksOnePointAtATime", .text = "aaaa", .width = 12, .height = 8,
               .autoScale = true, .expected = {{'a', 0, 0}, {'a', 3.125, 0}, {'a', 6.25, 0}, {'a', 9.375, 0}},
               .scale = 0.625},
    LayoutCase{.name = "AutoScaleStopsAtOnePointWhenNothingFits", .text = "ab", .width = 100, .height = 0,
               .autoScale = true, .expected = {}},
    // Sizes whose single line is taller than the box are skipped at once, not a point per pass.
    LayoutCase{.name = "AutoScaleFromAnAbsurdSizeEndsAtTheLargestLineThatFits", .text = "ab", .height = 8,
               .fontSize = 1e12, .autoScale = true, .expected = {{'a', 0, 0}, {'b', 5, 0}}},
    LayoutCase{.name = "AutoScaleLeavesTextThatFits", .text = "ab", .autoScale = true,
               .expected = {{'a', 0, 0}, {'b', 5, 0}}},
    LayoutCase{.name = "EmptyText", .text = "", .expected = {}},
    LayoutCase{.name = "ZeroSizeShowsNothing", .text = "ab", .fontSize = 0, .expected = {}}
), [](const auto& info) { return info.param.name; });
// clang-format on

using BitmapFontTrace = text_test::FontFixture;

}  // namespace

// A missing character is reported each time the layout meets it, so a text that auto scaling lays
// out several times repeats its messages.
TEST_F(BitmapFontTrace, MissingCharactersAreTracedPerOccurrenceAndPass) {
    auto font = blockFont();
    static_cast<void>(font->createSprite(100, 100, "a?b?", BitmapFont::NATIVE_SIZE, 0, "left", "top", false));
    const std::string missing = "[Prism] Missing character: 63";
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{missing, missing}));

    // The passes at 8, 7 and 6 pt end on the overflowing line, the one at 5 pt fits.
    trace.clear();
    // "aaaa" is 3 * 5 + 4 = 19 units wide. At 6 points the box offers 12 / 0.75 = 16 units and one
    // line, at 5 points 12 / 0.625 = 19.2. That makes four passes, from 8 down to 5 points, each
    // meeting the '?' once.
    static_cast<void>(font->createSprite(12, 8, "?aaaa", BitmapFont::NATIVE_SIZE, 0, "left", "top", true));
    EXPECT_EQ(trace.lines(), (std::vector<std::string>(4, missing)));
}
