/*
 * Lays a preview out in font pixels and enlarges it only while drawing. Chart rows and sample
 * texts are first collected as lines with their vertical positions, then all are measured to size
 * the picture, then drawn, with the packed image below them. The typesetter finds glyphs by code
 * and moves a pen by their advances, the same way for measuring as for drawing.
 */
#include "FontPreview.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "Utf8.h"

namespace minifont {

namespace {

constexpr int kScale = 4;
constexpr int kMargin = 6;           // font pixels
constexpr int kChartColumns = 16;
constexpr int kChartSpacing = 3;     // extra pixels between glyphs of the chart
constexpr int kChartLineHeight = 13; // room for accents above capitals and for descenders
constexpr int kSampleLineHeight = 10;
constexpr std::uint32_t kBackground = 0xFF1E2630;
constexpr std::uint32_t kImageBackground = 0xFF3A2E48;

// Some literals are split because a hex escape takes in every hex digit after it: without the
// break after \x9f, the e of "en" would join the number.
constexpr std::string_view kSamples[] = {
    "The quick brown fox jumps over the lazy dog. 0123456789",
    "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG! (42 + 17 = 59)",
    "Wir sa\xc3\x9f" "en am Ufer, \xc3\xa0 la fa\xc3\xa7" "ade: \xc2\xbfQu\xc3\xa9? \xc2\xa1S\xc3\xad! "
    "12,50 \xe2\x82\xac",
    "\xc3\x86r\xc3\xb8sk\xc3\xb8" "bing, na\xc3\xafve, \xc3\x85" "ngstr\xc3\xb6m, S\xc3\xa3o Jo\xc3\xa3o, "
    "\xc3\x91" "and\xc3\xba, \xc3\x8e" "le, \xc3\x9c" "ber",
    "Score: 1,250 pts  Level 3/10  [OK]  {a|b}  ~50% @ 5\xc2\xb0" "C  \xc2\xa9 \xc2\xae \xc2\xa7 \xc2\xb6",
};

struct Line {
    std::u32string codes;
    int top = 0;      // font pixels
    int spacing = 0;  // extra pixels after each advance
};

class Typesetter {
public:
    // Keeps pointers into the atlas's glyphs, so the atlas must outlive this object.
    explicit Typesetter(const FontAtlas& atlas) {
        for (const PlacedGlyph& placed : atlas.glyphs()) mGlyphs.emplace(placed.glyph.code, &placed.glyph);
    }

    // How far the pen moves over the line, in font pixels.
    int advance(const Line& line) const {
        // A code without a glyph adds nothing here and is skipped in set() as well, so the
        // measured and drawn widths agree.
        int x = 0;
        for (char32_t code : line.codes)
            if (const Glyph* glyph = find(code)) x += glyph->xAdvance + line.spacing;
        return x;
    }

    void set(const Line& line, PixelImage& picture) const {
        int x = kMargin;
        for (char32_t code : line.codes) {
            const Glyph* glyph = find(code);
            if (!glyph) continue;
            picture.drawScaled(glyph->image, (x + glyph->xOffset) * kScale, (line.top + glyph->yOffset) * kScale, kScale);
            x += glyph->xAdvance + line.spacing;
        }
    }

private:
    const Glyph* find(char32_t code) const {
        auto found = mGlyphs.find(static_cast<int>(code));
        return found == mGlyphs.end() ? nullptr : found->second;
    }

    std::map<int, const Glyph*> mGlyphs;
};

}  // namespace

PixelImage FontPreview::render(const FontAtlas& atlas) {
    std::u32string codes;
    for (const PlacedGlyph& placed : atlas.glyphs()) codes.push_back(static_cast<char32_t>(placed.glyph.code));
    std::sort(codes.begin(), codes.end());

    std::vector<Line> lines;
    int top = kMargin + 2;  // accents reach above the line
    for (std::size_t first = 0; first < codes.size(); first += kChartColumns) {
        lines.push_back({codes.substr(first, kChartColumns), top, kChartSpacing});
        top += kChartLineHeight;
    }
    top += kMargin;
    for (std::string_view sample : kSamples) {
        lines.push_back({decodeUtf8(sample), top, 0});
        top += kSampleLineHeight;
    }
    // With 191 glyphs the chart has 12 rows and moves top from 8 to 164; the margin makes it 170,
    // the five samples 220, and the image starts at 226.
    int imageTop = top + kMargin;

    Typesetter typesetter(atlas);
    int width = FontAtlas::kWidth;
    for (const Line& line : lines) width = std::max(width, typesetter.advance(line));
    PixelImage picture((width + 2 * kMargin) * kScale, (imageTop + FontAtlas::kHeight + kMargin) * kScale, kBackground);
    for (const Line& line : lines) typesetter.set(line, picture);

    // Drawn before the image so that its transparent pixels show this colour and its full extent
    // stands out from the page.
    PixelImage backdrop(FontAtlas::kWidth, FontAtlas::kHeight, kImageBackground);
    picture.drawScaled(backdrop, kMargin * kScale, imageTop * kScale, kScale);
    picture.drawScaled(atlas.image(), kMargin * kScale, imageTop * kScale, kScale);
    return picture;
}

}  // namespace minifont
