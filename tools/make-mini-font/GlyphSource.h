#pragma once
// The hand-drawn glyph file (tools/make-mini-font/glyphs.txt; its header explains the notation) read
// into glyphs, composed characters already put together from their base and accent.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Glyph.h"

namespace minifont {

class GlyphSource {
public:
    // Problems raise std::runtime_error "<name>:<line>: <problem>".
    GlyphSource(std::string_view text, std::string name);

    // The characters in file order.
    const std::vector<Glyph>& glyphs() const { return mGlyphs; }

private:
    class Tokens;
    struct Mark {
        PixelImage image;
        bool below = false;
        int gap = 1;
        bool leansLeft = false;
    };
    // A header whose pixel rows follow it; it is complete when the next header (or the end) comes.
    struct Drawing {
        enum class Kind { Character, Base, Mark } kind;
        int line;  // of the header
        Glyph glyph;  // the metrics of a character or base
        std::string name;  // of a base or mark
        Mark mark;
        std::vector<std::string> rows;
    };

    void readLine(std::string_view line);
    void readShade(Tokens& tokens);
    void readCharacter(Tokens& tokens);
    void readMetrics(Glyph& glyph, Tokens& tokens);
    void readBase(Tokens& tokens);
    void readMark(Tokens& tokens);
    void readComposition(Glyph glyph, Tokens& tokens);
    void readRow(std::string_view row);
    void finishDrawing();
    void addCharacter(Glyph glyph);
    const Glyph& base(std::string_view reference) const;

    std::string mName;
    int mLine = 0;  // the line being read
    std::map<char, std::uint32_t> mShades;
    std::map<std::string, Glyph, std::less<>> mBases;
    std::map<std::string, Mark, std::less<>> mMarks;
    std::optional<Drawing> mDrawing;
    std::vector<Glyph> mGlyphs;
};

}  // namespace minifont
