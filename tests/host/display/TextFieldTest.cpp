/*
 * Tests TextField through its measurements and through the pixels it draws. The pixel tests render
 * a field into a transparent bitmap and look for white glyphs on the dark red background, either
 * as a bounding box or row by row. The other tests compare widths and heights between fields that
 * differ in one setting, so they need no fixed glyph sizes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/display/BitmapData.h"
#include "host/display/TextField.h"

using namespace host;

namespace {

const std::string kLongMessage = "Fatal error: The application lost the device context!";

// The box around the white glyph pixels of a rendered field (anti-aliased edges blended into the
// dark background count when they are more white than not).
struct Ink {
    // The starting values lie outside any bitmap, so the first white pixel replaces all four;
    // right stays -1 when there is none.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool any() const { return right >= 0; }
};

Ink whiteInk(const BitmapData& b) {
    Ink ink;
    // Green alone is tested because the background 0x440000 has none of it: a white edge pixel's
    // green is then its share of white, and a value above 0x80 means more than half.
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (((b.getPixel32(x, y) >> 8) & 0xFF) > 0x80) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// The bitmap starts fully transparent, so a pixel the field does not paint reads back as 0.
Ref<BitmapData> render(const TextField& field, int width, int height) {
    auto bitmap = make<BitmapData>(width, height, true, 0);
    bitmap->draw(field);
    return bitmap;
}

// The banner's settings: white 12-pixel centred text, wrapped in a fixed width, on dark red.
Ref<TextField> banner(double width, const std::string& text) {
    auto field = make<TextField>();
    TextFormat format;
    format.font = "Verdana";
    format.size = 12;
    format.color = 0xFFFFFF;
    format.align = TextFormatAlign::Center;
    field->setDefaultTextFormat(format);
    field->setWordWrap(true);
    field->setWidth(width);
    // With word wrap on, auto size leaves the width as set and fits only the height to the wrapped
    // text.
    field->setAutoSize(TextFieldAutoSize::Center);
    field->setText(text);
    field->setBackground(true);
    field->setBackgroundColor(0x440000);
    return field;
}

}  // namespace

TEST(TextField, WrappedCentredFieldGrowsInHeightKeepsItsWidthAndFillsItsBackground) {
    auto shortField = banner(120, "Lost");
    auto longField = banner(120, kLongMessage);
    for (auto* field : {shortField.get(), longField.get()}) {
        EXPECT_DOUBLE_EQ(field->boxWidth(), 120);
        // The 4 is a two-pixel gutter on both sides, which also leaves 120 - 4 = 116 pixels for
        // the text.
        EXPECT_DOUBLE_EQ(field->boxHeight(), field->textHeight() + 4);
        EXPECT_LE(field->textWidth(), 116);
    }
    EXPECT_GE(longField->textHeight(), 3 * shortField->textHeight());  // wrapped into three lines or more

    const int w = 120, h = static_cast<int>(longField->boxHeight());
    // Ten spare pixels each way give room to look just outside the box for background that spilled
    // over.
    auto pixels = render(*longField, w + 10, h + 10);
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        EXPECT_EQ(pixels->getPixel32(x, y), 0xFF440000u) << x << "," << y;
    EXPECT_EQ(pixels->getPixel32(w, 0), 0u);  // nothing outside the box
    EXPECT_EQ(pixels->getPixel32(0, h), 0u);
    Ink ink = whiteInk(*pixels);
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.left, 2);
    // Columns 118 and 119 are the right gutter, so ink may reach column 117 at most.
    EXPECT_LE(ink.right, w - 3);
    // Ink taller than two lines shows that the wrapped lines were drawn, not just counted in the
    // height.
    EXPECT_GT(ink.bottom - ink.top, 2 * static_cast<int>(shortField->textHeight()));
}

TEST(TextField, AlignmentPlacesEachLineInsideTheGutters) {
    for (auto align : {TextFormatAlign::Left, TextFormatAlign::Center, TextFormatAlign::Right}) {
        auto field = banner(200, "Mm");
        TextFormat format = field->defaultTextFormat();
        format.align = align;
        // Applies the changed alignment to text that is already set.
        field->setTextFormat(format);
        Ink ink = whiteInk(*render(*field, 200, static_cast<int>(field->boxHeight())));
        ASSERT_TRUE(ink.any());
        // Both gaps count empty columns; the last column of the 200-pixel bitmap is 199. The limit
        // of 4 below is the gutter plus a little room for the blank edge of the glyph itself.
        const int leftGap = ink.left, rightGap = 199 - ink.right;
        switch (align) {
            case TextFormatAlign::Left: EXPECT_LE(leftGap, 4); break;
            case TextFormatAlign::Right: EXPECT_LE(rightGap, 4); break;
            case TextFormatAlign::Center: EXPECT_NEAR(leftGap, rightGap, 2); break;
        }
    }
}

TEST(TextField, AutoSizeWithoutWrapFitsTheWidthAroundTheChosenEdge) {
    struct Case {
        TextFieldAutoSize mode;
        // The edge named by the mode stays put. If 300 shrinks to 40, Left keeps x at 50, Center
        // moves it to 180 so the middle stays at 200, and Right moves it to 310 so the right edge
        // stays at 350.
        double expectedX(double oldWidth, double newWidth) const {
            switch (mode) {
                case TextFieldAutoSize::Center: return 50 + (oldWidth - newWidth) / 2;
                case TextFieldAutoSize::Right: return 50 + oldWidth - newWidth;
                default: return 50;
            }
        }
    };
    for (Case c : {Case{TextFieldAutoSize::Left}, Case{TextFieldAutoSize::Center}, Case{TextFieldAutoSize::Right}}) {
        auto field = make<TextField>();
        field->setX(50);
        field->setWidth(300);
        field->setText("Hello");
        // Set after the text and the width, so the box has its old width of 300 to shrink from.
        field->setAutoSize(c.mode);
        EXPECT_DOUBLE_EQ(field->boxWidth(), field->textWidth() + 4);
        EXPECT_DOUBLE_EQ(field->boxHeight(), field->textHeight() + 4);
        EXPECT_DOUBLE_EQ(field->x(), c.expectedX(300, field->boxWidth()));
    }
}

TEST(TextField, EmbeddedFontsOnlyLaysOutNothingUntilSystemFontsAreAllowed) {
    auto field = make<TextField>();
    field->setText("Text");
    const double systemWidth = field->textWidth();
    EXPECT_GT(systemWidth, 0);
    // No embedded font is supplied here, so there is no face to lay the text out with and both
    // sizes drop to 0.
    field->setEmbedFonts(true);
    EXPECT_EQ(field->textWidth(), 0);
    EXPECT_EQ(field->textHeight(), 0);
    field->setEmbedFonts(false);
    EXPECT_EQ(field->textWidth(), systemWidth);
}

TEST(TextField, NewlinesBreakLinesAndMalformedTextStillLaysOut) {
    auto one = make<TextField>(), three = make<TextField>(), broken = make<TextField>();
    one->setText("a");
    three->setText("a\nb\r\nc");
    // Three lines, not four: "\r\n" counts as a single break.
    EXPECT_DOUBLE_EQ(three->textHeight(), 3 * one->textHeight());
    // The 12 bytes hold a 0xFF, a 0xC3 not followed by a continuation byte, and at the end the
    // lead byte of a longer sequence. The explicit length leaves out the literal's last byte.
    broken->setText(std::string("file\xff\xc3(name\xe2\x82", 12));  // invalid UTF-8, from a file name
    EXPECT_GT(broken->textWidth(), 0);
    EXPECT_DOUBLE_EQ(broken->textHeight(), one->textHeight());
}

TEST(TextField, UnknownFontNamesFallBackToTheSansFace) {
    // The width of a fixed sentence stands in for the face: equal widths are taken to mean the
    // same font.
    auto measure = [](const std::string& font) {
        auto field = make<TextField>();
        TextFormat format;
        format.font = font;
        field->setDefaultTextFormat(format);
        field->setText("The quick brown fox");
        return field->textWidth();
    };
    EXPECT_EQ(measure("Verdana"), measure("DejaVu Sans"));
    EXPECT_EQ(measure("No Such Font"), measure("dejavu sans"));
    // Guards the two checks above, which would also pass if every name gave the same face.
    EXPECT_NE(measure("DejaVu Sans Mono"), measure("DejaVu Sans"));
}

TEST(TextField, KerningPullsThePairsOfTheFaceTogetherAndWrappingMeasuresIt) {
    // "AV", "VA" and "To" are kerned pairs of the sans face; "HH" is not.
    auto field = [](const std::string& text, bool kerning) {
        auto made = make<TextField>();
        TextFormat format;
        format.size = 40;
        format.kerning = kerning;
        made->setDefaultTextFormat(format);
        made->setText(text);
        return made;
    };
    const double kerned = field("AVAVAV To", true)->textWidth();
    // At size 40 the kerned pairs must save more than six pixels in total, well beyond rounding.
    EXPECT_LT(kerned, field("AVAVAV To", false)->textWidth() - 6);
    EXPECT_EQ(field("HHH", true)->textWidth(), field("HHH", false)->textWidth());

    // A box just wide enough for the kerned word: one line with kerning, two without.
    auto linesIn = [&](bool kerning) {
        auto wrapped = field("AVAVAV", kerning);
        // Measured before wrapping is turned on, so it is the height of one line in either case.
        const double oneLine = wrapped->textHeight();
        wrapped->setWordWrap(true);
        // The kerned width plus both gutters and one pixel of slack. The unkerned word does not
        // fit, and as it has no space it has to break between letters.
        wrapped->setWidth(field("AVAVAV", true)->textWidth() + 2 * TextField::kGutter + 1);
        return wrapped->textHeight() / oneLine;
    };
    EXPECT_EQ(linesIn(true), 1);
    EXPECT_EQ(linesIn(false), 2);
}

TEST(TextField, UnderlineDrawsALineUnderEveryLineOfText) {
    auto field = banner(200, "Hi\nthere");
    const int height = static_cast<int>(field->boxHeight());
    const auto plain = render(*field, 200, height);
    TextFormat format = field->defaultTextFormat();
    format.underline = true;
    field->setTextFormat(format);
    const auto underlined = render(*field, 200, height);
    // Rows without ink in the plain text and with a run of it under the underlined text: one per line.
    int underlineRows = 0;
    for (int y = 0; y < height; ++y) {
        int plainInk = 0, lineInk = 0;
        for (int x = 0; x < 200; ++x) {
            plainInk += ((plain->getPixel32(x, y) >> 8) & 0xFF) > 0x80;
            lineInk += ((underlined->getPixel32(x, y) >> 8) & 0xFF) > 0x80;
        }
        // Rows with glyph ink are left out, and neither "Hi" nor "there" reaches below the
        // baseline, so the underline stands in rows of its own. Ten white pixels rule out stray
        // specks.
        if (plainInk == 0 && lineInk >= 10) ++underlineRows;
    }
    EXPECT_EQ(underlineRows, 2);
}
