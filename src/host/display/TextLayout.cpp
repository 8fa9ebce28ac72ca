/*
 * Turns a string into positioned glyph lines for one font and paints them through cairo. The
 * constructor does all the measuring: it creates the scaled font, decodes the text, cuts it into
 * paragraphs and has each one appended to mLines. Painting reads those stored results and only
 * shifts copies of them for alignment, so one layout can be painted repeatedly and into boxes of
 * different widths. A layout whose constructor returned early has no font and no lines, and paints
 * nothing.
 */
#include "host/display/TextLayout.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "host/display/Canvas.h"
#include "host/display/FontLibrary.h"

namespace host {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8; every malformed sequence becomes U+FFFD, so any byte string (a file name inside an
// error message) can be shown.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // A stray continuation byte, or a sequence cut off by the end of the text, costs one
        // replacement and one byte; decoding resumes at the very next byte. E2 82 at the end gives
        // two U+FFFD.
        if (extra < 0 || s.size() - i <= static_cast<std::size_t>(extra)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shifted mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // more bytes. C3 A9 starts as 3 and becomes 3 << 6 | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms are refused along with surrogates: C0 80 decodes to 0, below the 0x80 a
        // two-byte sequence must reach.
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string encodeUtf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

struct Glyph {
    unsigned long index;
    double advance;
};

// One glyph per character, looked up once per character and layout.
class GlyphTable {
public:
    explicit GlyphTable(cairo_scaled_font_t* font) : mFont(font) {}
    Glyph operator()(char32_t cp) {
        if (cp == U'\t') cp = U' ';
        // try_emplace reports whether the character is new, so a failed lookup is cached too and
        // not tried again.
        auto [it, added] = mCache.try_emplace(cp);
        if (added) it->second = lookUp(cp);
        return it->second;
    }

private:
    Glyph lookUp(char32_t cp) const {
        std::string utf8 = encodeUtf8(cp);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        // Stays at index 0 with no width when cairo fails or does not map the character to exactly
        // one glyph.
        Glyph g{0, 0};
        if (cairo_scaled_font_text_to_glyphs(mFont, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count,
                                             nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            count == 1) {
            cairo_text_extents_t extents;
            cairo_scaled_font_glyph_extents(mFont, glyphs, 1, &extents);
            g = {glyphs[0].index, extents.x_advance};
        }
        cairo_glyph_free(glyphs);
        return g;
    }
    cairo_scaled_font_t* mFont;
    std::unordered_map<char32_t, Glyph> mCache;
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, double wrapWidth, bool fontsAvailable)
    : mFormat(format) {
    // Written as a negation so that a NaN size is refused as well. Leaving here keeps mFont null
    // and mLines empty, which the destructor and paint check for.
    if (!fontsAvailable || text.empty() || !(format.size > 0)) return;
    cairo_matrix_t fontMatrix, identity;
    cairo_matrix_init_scale(&fontMatrix, format.size, format.size);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);  // whole-pixel advances: crisp lines
    mFont = cairo_scaled_font_create(FontLibrary::instance().face(format.font, format.bold, format.italic),
                                     &fontMatrix, &identity, options);
    cairo_font_options_destroy(options);

    cairo_font_extents_t extents;
    cairo_scaled_font_extents(mFont, &extents);
    mAscent = std::ceil(extents.ascent);
    mLineHeight = mAscent + std::ceil(extents.descent);
    if (format.underline) readUnderlineMetrics();

    std::u32string all = decodeUtf8(text);
    std::u32string_view rest(all);
    for (;;) {
        std::size_t end = rest.find_first_of(U"\r\n");
        layoutParagraph(rest.substr(0, end), wrapWidth);
        if (end == std::u32string_view::npos) break;
        // CR LF counts as one break: in "a\r\nb" end is 1 and the rest starts at 3. Text that ends
        // in a break leaves an empty rest, which is still laid out and adds an empty line.
        std::size_t next = end + (rest[end] == U'\r' && end + 1 < rest.size() && rest[end + 1] == U'\n' ? 2 : 1);
        rest = rest.substr(next);
    }
}

TextLayout::~TextLayout() {
    if (mFont) cairo_scaled_font_destroy(mFont);
}

double TextLayout::kerning(unsigned long left, unsigned long right) const {
    FT_Face face = cairo_ft_scaled_font_lock_face(mFont);
    if (!face) return 0;
    FT_Vector delta{0, 0};
    // The face is set to this font's pixel size while locked: the pair comes grid-fitted, in 26.6 pixels.
    if (FT_HAS_KERNING(face))
        FT_Get_Kerning(face, static_cast<FT_UInt>(left), static_cast<FT_UInt>(right), FT_KERNING_DEFAULT, &delta);
    cairo_ft_scaled_font_unlock_face(mFont);
    return static_cast<double>(delta.x) / 64.0;
}

void TextLayout::readUnderlineMetrics() {
    FT_Face face = cairo_ft_scaled_font_lock_face(mFont);
    if (!face) return;
    // Font units to pixels at this size; a face without the metrics gets a tenth of the size, 1 px thick.
    const double perUnit = face->units_per_EM > 0 ? mFormat.size / face->units_per_EM : 0;
    // FreeType counts upwards from the baseline while cairo's y grows downwards, hence the sign
    // change.
    const double position = face->underline_position ? -face->underline_position * perUnit : mFormat.size / 10;
    const double thickness = face->underline_thickness * perUnit;
    cairo_ft_scaled_font_unlock_face(mFont);
    mUnderlineThickness = std::max(1.0, std::round(thickness));
    // The position is the middle of the stroke, so half the thickness comes off to reach its top
    // edge. At size 20 with 1000 units per em, position -100 and thickness 50 give 2 px and 1 px,
    // and the offset is round(1.5) = 2.
    mUnderlineOffset = std::max(1.0, std::round(position - mUnderlineThickness / 2));
}

// Appends at least one line to mLines, even for an empty paragraph, so blank lines keep their
// height.
void TextLayout::layoutParagraph(std::u32string_view paragraph, double wrapWidth) {
    GlyphTable table(mFont);
    std::vector<Glyph> glyphs;
    glyphs.reserve(paragraph.size());
    for (char32_t c : paragraph) glyphs.push_back(table(c));
    // The pair of a glyph and the next is folded into the first one's advance, so measuring and
    // wrapping see the kerned widths; a line that ends at the glyph drops it again.
    std::vector<double> kerned(glyphs.size(), 0);
    if (mFormat.kerning)
        for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
            kerned[i] = kerning(glyphs[i].index, glyphs[i + 1].index);
            glyphs[i].advance += kerned[i];
        }

    // Emits [from, to) as a line; trailing blanks take no width (they do not count for alignment).
    auto emit = [&](std::size_t from, std::size_t to) {
        Line line{{}, 0};
        double x = 0;
        std::size_t visibleEnd = to;
        while (visibleEnd > from && isSpace(paragraph[visibleEnd - 1])) --visibleEnd;
        for (std::size_t i = from; i < visibleEnd; ++i) {
            line.glyphs.push_back({glyphs[i].index, x, 0});
            x += glyphs[i].advance;
        }
        if (visibleEnd > from) x -= kerned[visibleEnd - 1];
        line.width = x;
        mTextWidth = std::max(mTextWidth, x);
        mLines.push_back(std::move(line));
    };

    const bool wraps = wrapWidth > 0;
    std::size_t start = 0;
    std::size_t breakAt = std::u32string_view::npos;  // index of the first blank after the last word
    double width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (isSpace(paragraph[i])) {
            // Only the first blank of a run is recorded, so the line ends right after the word;
            // blanks at the start of a line offer no break.
            if (i > start && !isSpace(paragraph[i - 1])) breakAt = i;
            width += glyphs[i].advance;
            continue;
        }
        // Blanks never get here, so they never force a wrap. With `i > start` a glyph wider than
        // the wrap width does not emit an empty line before itself. For 10 px glyphs and a wrap
        // width of 35, "ab cd" wraps at c, as 30 + 10 > 35, and the first line ends at index 2.
        if (wraps && width + glyphs[i].advance > wrapWidth && i > start) {
            std::size_t end = breakAt != std::u32string_view::npos ? breakAt : i;
            emit(start, end);
            start = end;
            while (start < i && isSpace(paragraph[start])) ++start;
            breakAt = std::u32string_view::npos;
            width = 0;
            // The part of the word already walked moves to the new line, so its width is counted
            // again; the glyph at i is added below.
            for (std::size_t k = start; k < i; ++k) width += glyphs[k].advance;
        }
        width += glyphs[i].advance;
    }
    emit(start, paragraph.size());
}

void TextLayout::paint(Canvas& canvas, double boxWidth, double gutter) const {
    if (mLines.empty()) return;
    cairo_t* cr = canvas.context();
    cairo_set_scaled_font(cr, mFont);
    canvas.setColor(mFormat.color, 1.0);
    const double inner = boxWidth - 2 * gutter;
    std::vector<cairo_glyph_t> placed;
    for (std::size_t i = 0; i < mLines.size(); ++i) {
        const Line& line = mLines[i];
        double x = gutter;
        // Rounded so that an odd remainder does not put the line on a half pixel. A line wider
        // than the inner box gets a negative shift and sticks out on both sides.
        if (mFormat.align == TextFormatAlign::Center) x += std::round((inner - line.width) / 2);
        if (mFormat.align == TextFormatAlign::Right) x += inner - line.width;
        double baseline = gutter + mAscent + mLineHeight * static_cast<double>(i);
        placed.assign(line.glyphs.begin(), line.glyphs.end());
        for (auto& g : placed) g.x += x, g.y = baseline;
        cairo_show_glyphs(cr, placed.data(), static_cast<int>(placed.size()));
        // A thickness of 0 means no underline was asked for or the face could not be read. The
        // width leaves out trailing blanks, so they are not underlined.
        if (mUnderlineThickness > 0 && line.width > 0) {
            cairo_rectangle(cr, x, baseline + mUnderlineOffset, line.width, mUnderlineThickness);
            cairo_fill(cr);
        }
    }
}

}  // namespace host
