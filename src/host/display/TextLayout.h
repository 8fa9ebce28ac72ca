#pragma once
// Lines and glyph positions of a native text field: paragraphs split at "\n", "\r" or "\r\n",
// greedy word wrap inside the wrap width (a word wider than the width is broken between letters),
// the face's kerning pairs when the format asks for kerning, and an underline when it asks for one.
// Internal to the native text field.
#include <cairo.h>

#include <string_view>
#include <vector>

#include "host/display/TextFormat.h"

namespace host {

class Canvas;

class TextLayout {
public:
    // wrapWidth <= 0 means no wrapping. Without `fontsAvailable` nothing is laid out (no lines).
    TextLayout(std::string_view text, const TextFormat& format, double wrapWidth, bool fontsAvailable);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    double textWidth() const { return mTextWidth; }
    double textHeight() const { return mLineHeight * static_cast<double>(mLines.size()); }

    // Paints the lines in a box of `boxWidth`, starting at (gutter, gutter).
    void paint(Canvas& canvas, double boxWidth, double gutter) const;

private:
    struct Line {
        std::vector<cairo_glyph_t> glyphs;  // x relative to the line's start, y 0
        double width;
    };
    void layoutParagraph(std::u32string_view paragraph, double wrapWidth);
    // The pixels to add between two glyphs by the face's kerning pairs (0 when it has none).
    double kerning(unsigned long left, unsigned long right) const;
    void readUnderlineMetrics();

    TextFormat mFormat;
    cairo_scaled_font_t* mFont = nullptr;
    std::vector<Line> mLines;
    double mAscent = 0;
    double mLineHeight = 0;
    double mTextWidth = 0;
    // Below the baseline, in whole pixels.
    double mUnderlineOffset = 0;
    double mUnderlineThickness = 0;
};

}  // namespace host
