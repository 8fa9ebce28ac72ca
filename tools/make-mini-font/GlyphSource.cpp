/*
 * Parses the glyph text line by line into finished glyphs. A header line either takes effect at
 * once (a shade or a composed character) or opens a drawing that collects the pixel rows after it.
 * The next header, or the end of the text, closes that drawing and files it as a character, a base
 * or a mark. Because compositions look up their parts immediately, shades, bases and marks must be
 * declared before they are used. Helpers throw bare messages, and the constructor adds the name
 * and line.
 */
#include "GlyphSource.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "Utf8.h"

namespace minifont {

namespace {

std::runtime_error problem(const std::string& text) { return std::runtime_error(text); }

bool isComment(std::string_view line) { return line.starts_with("//"); }

// Plain division rounds toward zero, which would shift marks wider than their base unevenly: -3
// gives -2 here, not -1.
int halfRoundedDown(int value) { return value >= 0 ? value / 2 : (value - 1) / 2; }

// Stripping the carriage return as well lets files with CRLF line ends parse the same. Leading
// blanks go too, so pixel rows may be indented.
std::string_view trimmed(std::string_view line) {
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

}  // namespace

// The white-space separated words of one header line, read front to back.
class GlyphSource::Tokens {
public:
    // The words are views into the line, so they hold only as long as the text behind it.
    explicit Tokens(std::string_view line) {
        for (std::size_t at = 0; (at = line.find_first_not_of(" \t", at)) != std::string_view::npos;) {
            std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
            mWords.push_back(line.substr(at, end - at));
            at = end;
        }
    }

    bool done() const { return mNext == mWords.size(); }
    // Gives an empty view at the end, so callers can compare it with a keyword without asking
    // done() first.
    std::string_view peek() const { return done() ? std::string_view() : mWords[mNext]; }

    std::string_view word(std::string_view what) {
        if (done()) throw problem("missing " + std::string(what));
        return mWords[mNext++];
    }
    void expect(std::string_view keyword) {
        if (word(keyword) != keyword) throw problem("expected \"" + std::string(keyword) + "\"");
    }
    int integer(std::string_view what) {
        std::string_view text = word(what);
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end check refuses trailing characters: "3x" parses as 3 but stops before the x.
        if (error != std::errc() || end != text.data() + text.size())
            throw problem(std::string(what) + " is not an integer: \"" + std::string(text) + "\"");
        return value;
    }
    void finish() const {
        if (!done()) throw problem("unexpected \"" + std::string(peek()) + "\"");
    }

private:
    std::vector<std::string_view> mWords;
    std::size_t mNext = 0;
};

GlyphSource::GlyphSource(std::string_view text, std::string name) : mName(std::move(name)) {
    auto located = [&](int line, const std::exception& error) {
        return std::runtime_error(mName + ":" + std::to_string(line) + ": " + error.what());
    };
    while (!text.empty()) {
        std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; end is then the size of the text, and the limit keeps
        // the removal within it.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++mLine;
        try {
            readLine(line);
        } catch (const std::exception& error) {
            throw located(mLine, error);
        }
    }
    // The last glyph's rows end with the file; a problem with them belongs to its header.
    int header = mDrawing ? mDrawing->line : mLine;
    try {
        finishDrawing();
    } catch (const std::exception& error) {
        throw located(header, error);
    }
}

void GlyphSource::readLine(std::string_view line) {
    line = trimmed(line);
    // Blank lines and comments do not end a drawing, so they may stand between its rows.
    if (line.empty() || isComment(line)) return;
    Tokens tokens(line);
    std::string_view keyword = tokens.peek();
    // Anything that does not begin with a keyword counts as a pixel row.
    if (keyword != "shade" && keyword != "char" && keyword != "glyph" && keyword != "mark") {
        readRow(line);
        return;
    }
    // Closes the previous drawing first, so that a composition on this line can already refer to
    // it and the characters stay in file order.
    finishDrawing();
    tokens.word("keyword");
    if (keyword == "shade") readShade(tokens);
    else if (keyword == "char") readCharacter(tokens);
    else if (keyword == "glyph") readBase(tokens);
    else readMark(tokens);
}

void GlyphSource::readShade(Tokens& tokens) {
    std::string_view symbol = tokens.word("shade symbol");
    std::string_view hex = tokens.word("shade colour");
    tokens.finish();
    std::uint32_t argb = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), argb, 16);
    // Eight digits fill exactly 32 bits, so the value cannot overflow. The symbol must be a single
    // byte, since rows are matched byte by byte.
    if (symbol.size() != 1 || hex.size() != 8 || error != std::errc() || end != hex.data() + hex.size())
        throw problem("a shade is one symbol and an AARRGGBB colour");
    if (mShades.contains(symbol[0])) throw problem("shade '" + std::string(symbol) + "' is declared twice");
    mShades[symbol[0]] = argb;
}

void GlyphSource::readCharacter(Tokens& tokens) {
    Glyph glyph;
    glyph.code = tokens.integer("character code");
    std::string_view label = tokens.word("character label");
    std::u32string labelCodes = decodeUtf8(label);
    // Only a label of one code point is checked: "char 66 A" fails, while a longer label such as a
    // word passes with any code.
    if (labelCodes.size() == 1 && labelCodes[0] != static_cast<char32_t>(glyph.code))
        throw problem("label \"" + std::string(label) + "\" is not character " + std::to_string(glyph.code));
    // The label is already consumed, so the equals sign can itself be a label without being taken
    // for a composition.
    if (tokens.peek() == "=") {
        readComposition(std::move(glyph), tokens);
        return;
    }
    readMetrics(glyph, tokens);
    if (!tokens.done()) {
        tokens.expect("at");
        // Braces guarantee left-to-right evaluation, so x is read before y; constructor
        // parentheses would not.
        glyph.pinned = Spot{tokens.integer("x"), tokens.integer("y")};
    }
    tokens.finish();
    mDrawing = Drawing{Drawing::Kind::Character, mLine, std::move(glyph), {}, {}, {}};
}

void GlyphSource::readMetrics(Glyph& glyph, Tokens& tokens) {
    tokens.expect("xoffset");
    glyph.xOffset = tokens.integer("xoffset");
    tokens.expect("yoffset");
    glyph.yOffset = tokens.integer("yoffset");
    tokens.expect("xadvance");
    glyph.xAdvance = tokens.integer("xadvance");
}

void GlyphSource::readBase(Tokens& tokens) {
    std::string name(tokens.word("glyph name"));
    Glyph glyph;
    readMetrics(glyph, tokens);
    tokens.finish();
    // Checked at the header, because the emplace in finishDrawing() would silently keep the
    // earlier entry.
    if (mBases.contains(name)) throw problem("glyph \"" + name + "\" is declared twice");
    mDrawing = Drawing{Drawing::Kind::Base, mLine, std::move(glyph), std::move(name), {}, {}};
}

void GlyphSource::readMark(Tokens& tokens) {
    std::string name(tokens.word("mark name"));
    Mark mark;
    std::string_view side = tokens.word("above or below");
    if (side != "above" && side != "below") throw problem("a mark goes above or below");
    mark.below = side == "below";
    while (!tokens.done()) {
        std::string_view option = tokens.word("option");
        if (option == "gap") {
            mark.gap = tokens.integer("gap");
        } else if (option == "lean") {
            tokens.expect("left");
            mark.leansLeft = true;
        } else {
            throw problem("unknown mark option \"" + std::string(option) + "\"");
        }
    }
    if (mark.gap < 0) throw problem("a mark's gap cannot be negative");
    if (mMarks.contains(name)) throw problem("mark \"" + name + "\" is declared twice");
    mDrawing = Drawing{Drawing::Kind::Mark, mLine, {}, std::move(name), std::move(mark), {}};
}

// The composed region is the union of the base's and the mark's rectangles, so the metrics are the
// base's moved by how far the mark reaches left of or above it.
void GlyphSource::readComposition(Glyph glyph, Tokens& tokens) {
    tokens.expect("=");
    // May refer to an element of mGlyphs, which addCharacter() can reallocate, so everything
    // needed from the base is read before that final call.
    const Glyph& base = this->base(tokens.word("base"));
    const Mark* mark = nullptr;
    if (tokens.peek() == "+") {
        tokens.word("+");
        std::string_view name = tokens.word("mark");
        auto found = mMarks.find(name);
        if (found == mMarks.end()) throw problem("unknown mark \"" + std::string(name) + "\"");
        mark = &found->second;
    }
    // The advance stays the base's even when the mark is wider, unless an option replaces it.
    glyph.xAdvance = base.xAdvance;
    while (!tokens.done()) {
        std::string_view option = tokens.word("option");
        if (option == "xadvance") {
            glyph.xAdvance = tokens.integer("xadvance");
        } else if (option == "at") {
            glyph.pinned = Spot{tokens.integer("x"), tokens.integer("y")};
        } else {
            throw problem("unknown option \"" + std::string(option) + "\"");
        }
    }
    int markX = 0;
    int markY = 0;
    int markWidth = 0;
    int markHeight = 0;
    if (mark) {
        markWidth = mark->image.width();
        markHeight = mark->image.height();
        int room = base.image.width() - markWidth;
        // The extra 1 matters only when the spare width is odd: a 3 wide mark on a 4 wide base
        // starts at column 1, or at 0 when it leans left.
        markX = halfRoundedDown(room + (mark->leansLeft ? 0 : 1));
        // Coordinates are relative to the base's top-left corner, so a mark above has a negative
        // y: height 2 with gap 1 gives -3.
        markY = mark->below ? base.image.height() + mark->gap : -mark->gap - markHeight;
    }
    // For a 5x5 base and that 3x2 mark, top is -3 and bottom 5, giving a 5x8 image with the base
    // at row 3 and yOffset reduced by 3.
    int left = std::min(0, markX);
    int top = std::min(0, markY);
    int right = std::max(base.image.width(), markX + markWidth);
    int bottom = std::max(base.image.height(), markY + markHeight);
    glyph.image = PixelImage(right - left, bottom - top);
    glyph.image.copy(base.image, -left, -top);
    // A gap is never negative, so the two rectangles cannot overlap and this exact copy erases
    // nothing of the base.
    if (mark) glyph.image.copy(mark->image, markX - left, markY - top);
    glyph.xOffset = base.xOffset + left;
    glyph.yOffset = base.yOffset + top;
    addCharacter(std::move(glyph));
}

const Glyph& GlyphSource::base(std::string_view reference) const {
    // Names win over character codes. Characters composed earlier are in mGlyphs too, so they can
    // serve as bases in turn.
    if (auto named = mBases.find(reference); named != mBases.end()) return named->second;
    int code = -1;
    std::from_chars(reference.data(), reference.data() + reference.size(), code);
    for (const Glyph& glyph : mGlyphs)
        if (glyph.code == code) return glyph;
    throw problem("unknown base \"" + std::string(reference) + "\" (bases must come first)");
}

void GlyphSource::readRow(std::string_view row) {
    // Compositions and shades leave no open drawing, so a row after one of them ends up here.
    if (!mDrawing) throw problem("pixel row outside a glyph");
    for (char symbol : row)
        if (!mShades.contains(symbol)) throw problem(std::string("unknown shade '") + symbol + "'");
    if (!mDrawing->rows.empty() && mDrawing->rows.front().size() != row.size())
        throw problem("rows of one glyph differ in width");
    mDrawing->rows.emplace_back(row);
}

void GlyphSource::finishDrawing() {
    if (!mDrawing) return;
    Drawing drawing = std::move(*mDrawing);
    mDrawing.reset();
    // A character or base without rows gets an empty 0x0 image and keeps its metrics, as a blank
    // needs; a mark without rows is refused below.
    int width = drawing.rows.empty() ? 0 : static_cast<int>(drawing.rows.front().size());
    PixelImage image(width, static_cast<int>(drawing.rows.size()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, mShades.at(drawing.rows[y][x]));
    switch (drawing.kind) {
    case Drawing::Kind::Character:
        drawing.glyph.image = std::move(image);
        addCharacter(std::move(drawing.glyph));
        break;
    case Drawing::Kind::Base:
        drawing.glyph.image = std::move(image);
        mBases.emplace(std::move(drawing.name), std::move(drawing.glyph));
        break;
    case Drawing::Kind::Mark:
        if (image.width() == 0) throw problem("mark \"" + drawing.name + "\" has no rows");
        drawing.mark.image = std::move(image);
        mMarks.emplace(std::move(drawing.name), std::move(drawing.mark));
        break;
    }
}

void GlyphSource::addCharacter(Glyph glyph) {
    // Drawn and composed characters both pass through here, so a code stays unique whichever way
    // it was made.
    for (const Glyph& other : mGlyphs)
        if (other.code == glyph.code) throw problem("character " + std::to_string(glyph.code) + " is drawn twice");
    mGlyphs.push_back(std::move(glyph));
}

}  // namespace minifont
