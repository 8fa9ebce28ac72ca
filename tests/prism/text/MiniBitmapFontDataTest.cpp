/*
 * Checks the embedded mini font from three sides: its compressed image, its XML description, and
 * the agreement of the two. The stream is rebuilt from words, inflated and read next to the rows
 * parsed from the XML, once, into a single object that the tests share and only read. One group of
 * tests pins exact values, another tests rules over all rows, such as order, spacing and overlap,
 * and the last walks the pixels to prove that ink and regions match.
 */
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/files/ByteArray.h"
#include "host/xml/XmlDocument.h"
#include "prism/text/MiniBitmapFontData.h"

using prism::text::MiniBitmapFontData;

namespace {

struct CharRow {
    int id, x, y, width, height, xoffset, yoffset, xadvance;
    // Compares all eight fields, so a single wrong metric fails the exact-row test.
    bool operator==(const CharRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CharRow& r) {
    return out << "{id " << r.id << ": " << r.x << "," << r.y << " " << r.width << "x" << r.height << " offset "
               << r.xoffset << "," << r.yoffset << " advance " << r.xadvance << "}";
}

constexpr int kWidth = MiniBitmapFontData::kBitmapWidth;
constexpr int kHeight = MiniBitmapFontData::kBitmapHeight;

// The font as a program reads it: the stream written word by word, most significant byte first, and
// cut to its own length.
host::ByteArray compressedImage() {
    host::ByteArray bytes;
    for (std::uint32_t word : MiniBitmapFontData::kBitmapData) bytes.writeUnsignedInt(word);
    // Words come in fours of bytes but the stream need not, so up to three trailing bytes are
    // dropped here.
    bytes.setLength(MiniBitmapFontData::kBitmapByteLength);
    return bytes;
}

struct MiniFont {
    host::ByteArray pixels;  // ARGB, rows from the top
    host::Ref<host::XmlDocument> description;
    std::vector<CharRow> chars;  // in the order listed

    MiniFont() : pixels(compressedImage()) {
        // Inflates in place: from here on the compressed bytes are gone, which is why the stream
        // test calls compressedImage() for a copy of its own.
        pixels.uncompress();
        description = host::XmlDocument::parse(MiniBitmapFontData::kXml, "MiniBitmapFontData");
        for (host::XmlElement c : description->root().child("chars").children("char"))
            chars.push_back({c.intAttribute("id"), c.intAttribute("x"), c.intAttribute("y"), c.intAttribute("width"),
                             c.intAttribute("height"), c.intAttribute("xoffset"), c.intAttribute("yoffset"),
                             c.intAttribute("xadvance")});
    }

    std::uint32_t pixel(int x, int y) const {
        // Four bytes per pixel, row after row: at a width of 128, pixel (3, 2) starts at byte (2 *
        // 128 + 3) * 4 = 1036.
        auto at = pixels.bytes().subspan((static_cast<std::size_t>(y) * kWidth + x) * 4, 4);
        // The bytes are widened to unsigned 32 bits before the shift; a byte promoted to plain int
        // would be shifted into the sign bit.
        return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
    }
    const CharRow& row(int id) const {
        auto found = std::find_if(chars.begin(), chars.end(), [id](const CharRow& r) { return r.id == id; });
        // Throwing names the missing id in the test's failure, where dereferencing end() would be
        // undefined.
        if (found == chars.end()) throw std::out_of_range("no char " + std::to_string(id));
        return *found;
    }
};

const MiniFont& font() {
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid across tests.
    static const MiniFont parsed;
    return parsed;
}

}  // namespace

TEST(MiniBitmapFontDataTest, ImageIsAZlibStreamOfTheWholeImageInPaddedWords) {
    host::ByteArray stream = compressedImage();
    // Fatal, because the next lines index the first two bytes.
    ASSERT_GE(stream.length(), 2u);
    EXPECT_EQ(stream.bytes()[0], 0x78);  // zlib at best compression
    EXPECT_EQ(stream.bytes()[1], 0xDA);
    std::size_t padding = MiniBitmapFontData::kBitmapWordCount * 4 - MiniBitmapFontData::kBitmapByteLength;
    EXPECT_LT(padding, 4u);
    // Masks the low bytes of the last word, the ones written last: with 2 bytes of padding the
    // mask is (1 << 16) - 1 = 0xFFFF, and with none it is 0.
    EXPECT_EQ(MiniBitmapFontData::kBitmapData.back() & ((std::uint64_t{1} << (8 * padding)) - 1), 0u)
        << "the last word is padded with zero bytes";

    // 128 * 64 pixels of 4 bytes each.
    EXPECT_EQ(font().pixels.length(), 32768u);
    EXPECT_EQ(font().pixel(0, 0), 0x00000000u);
}

TEST(MiniBitmapFontDataTest, DescriptionNamesTheEightPixelFontWithOnePageAndNoKernings) {
    host::XmlElement root = font().description->root();
    host::XmlElement info = root.child("info");
    EXPECT_EQ(info.attributeText("face"), "mini");
    EXPECT_EQ(info.attributeText("size"), "8");
    EXPECT_EQ(info.attributeText("bold"), "0");
    EXPECT_EQ(info.attributeText("italic"), "0");
    EXPECT_EQ(info.attributeText("smooth"), "0");
    host::XmlElement common = root.child("common");
    EXPECT_EQ(common.attributeText("lineHeight"), "8");
    EXPECT_EQ(common.attributeText("base"), "7");
    EXPECT_EQ(common.attributeText("scaleW"), "128");
    EXPECT_EQ(common.attributeText("scaleH"), "64");
    EXPECT_EQ(common.attributeText("pages"), "1");
    EXPECT_EQ(common.attributeText("packed"), "0");
    EXPECT_EQ(root.child("chars").attributeText("count"), "191");
    // The declared count and the rows really parsed are checked apart, since either could drift:
    // 95 ASCII, 95 Latin-1 and the euro sign make 191.
    EXPECT_EQ(font().chars.size(), 191u);
    EXPECT_FALSE(root.child("kernings"));
}

TEST(MiniBitmapFontDataTest, CoversPrintableAsciiLatin1AndTheEuroSignOnce) {
    // A multiset keeps repeats, so an id listed twice fails; a set would hide it.
    std::multiset<int> listed;
    for (const CharRow& row : font().chars) listed.insert(row.id);
    std::multiset<int> expected;
    for (int id = 32; id <= 126; ++id) expected.insert(id);
    for (int id = 161; id <= 255; ++id) expected.insert(id);
    expected.insert(8364);
    EXPECT_EQ(listed, expected);
}

TEST(MiniBitmapFontDataTest, TellingRowsAreExact) {
    // The space has no region but still advances by 3. Row 195 starts 2 above the line's top and
    // is 9 high, so it ends at 7, the same baseline as the capitals (2 + 5).
    const CharRow expected[] = {
        {32, 6, 56, 0, 0, 0, 127, 3},   {46, 97, 51, 1, 1, 0, 6, 2},  {48, 115, 33, 5, 5, 0, 2, 6},
        {65, 72, 27, 5, 5, 0, 2, 6},    {87, 20, 27, 7, 5, 0, 2, 8},  {97, 67, 45, 4, 4, 0, 3, 5},
        {103, 54, 19, 4, 6, 0, 3, 5},   {105, 33, 45, 1, 5, 0, 2, 2}, {195, 1, 1, 5, 9, 0, -2, 6},
        {8364, 65, 27, 6, 5, 0, 2, 7},
    };
    for (const CharRow& row : expected) EXPECT_EQ(font().row(row.id), row);
}

// A layout lines glyphs up by these metrics, so a glyph drawn a row too high or a letter given the wrong
// class shows here rather than as a ragged line of text.
TEST(MiniBitmapFontDataTest, MetricsFollowTheLinesRows) {
    struct Class {
        std::string members;
        int height, yoffset;
    };
    // The sum of yoffset and height is the bottom of the glyph: 7 for capitals, small letters and
    // bdhkl, which is the font's base, 8 for Q, and 9 for gpqy and j. The letters f, i and t
    // belong to no class, so only the advance limits below cover them here.
    const Class classes[] = {
        {"0123456789ABCDEFGHIJKLMNOPRSTUVWXYZ", 5, 2},
        {"Q", 6, 2},
        {"acemnorsuvwxz", 4, 3},
        {"bdhkl", 5, 2},
        {"gpqy", 6, 3},
        {"j", 7, 2},
    };
    for (const Class& c : classes) {
        for (char member : c.members) {
            const CharRow& row = font().row(member);
            EXPECT_EQ(row.height, c.height) << "'" << member << "'";
            EXPECT_EQ(row.yoffset, c.yoffset) << "'" << member << "'";
        }
    }
    for (const CharRow& row : font().chars) {
        EXPECT_GE(row.xadvance, 2) << row;
        EXPECT_LE(row.xadvance, 10) << row;
    }
}

TEST(MiniBitmapFontDataTest, GlyphsAreListedTallestFirst) {
    const auto& chars = font().chars;
    // Must be a strict comparison: glyphs of equal height may then stand in any order, while >=
    // would break what is_sorted requires.
    auto taller = [](const CharRow& a, const CharRow& b) { return a.height > b.height; };
    EXPECT_TRUE(std::is_sorted(chars.begin(), chars.end(), taller));
}

TEST(MiniBitmapFontDataTest, RegionsLieInsideTheImageWithoutOverlap) {
    const auto& chars = font().chars;
    for (const CharRow& row : chars) {
        EXPECT_GE(row.x, 1) << row;
        EXPECT_GE(row.y, 1) << row;
        // The right edge is exclusive, so 127 leaves the last column free, as the checks on x and
        // y leave column 0 and row 0 free.
        EXPECT_LE(row.x + row.width, 127) << row;
        EXPECT_LE(row.y + row.height, 56) << row;
    }
    for (std::size_t i = 0; i < chars.size(); ++i) {
        for (std::size_t j = i + 1; j < chars.size(); ++j) {
            const CharRow& a = chars[i];
            const CharRow& b = chars[j];
            // Regions are half-open, so touching edges do not count. The euro sign covers x 65 to
            // 70 (65 + 6 = 71) and the A starts at 72, so they are apart.
            bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            EXPECT_FALSE(overlap) << a << " overlaps " << b;
        }
    }
}

// Every glyph is drawn white inside its own region and nowhere else, and fills its region to the edges:
// a glyph copied to the wrong spot, cut short or tinted before it reaches the image fails here.
TEST(MiniBitmapFontDataTest, GlyphPixelsAreWhiteAndFillTheirRegionsOnly) {
    std::vector<bool> inRegion(kWidth * kHeight, false);
    for (const CharRow& row : font().chars) {
        if (row.width == 0 || row.height == 0) continue;
        // Starts beyond both ends, so a region without ink keeps inkLeft at its width and inkRight
        // at -1 and fails the edge checks.
        int inkLeft = row.width, inkRight = -1, inkTop = row.height, inkBottom = -1;
        for (int y = 0; y < row.height; ++y) {
            for (int x = 0; x < row.width; ++x) {
                inRegion[(row.y + y) * kWidth + row.x + x] = true;
                std::uint32_t argb = font().pixel(row.x + x, row.y + y);
                // Only a pixel of all zeros counts as empty; one with zero alpha but a tint goes
                // on to the colour check. Alpha itself is not checked, only that the colour is
                // white.
                if (argb == 0) continue;
                EXPECT_EQ(argb & 0x00FFFFFFu, 0x00FFFFFFu) << row << " at " << x << "," << y;
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
        EXPECT_EQ(inkLeft, 0) << row;
        EXPECT_EQ(inkRight, row.width - 1) << row;
        EXPECT_EQ(inkTop, 0) << row;
        EXPECT_EQ(inkBottom, row.height - 1) << row;
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!inRegion[y * kWidth + x]) {
                EXPECT_EQ(font().pixel(x, y), 0u) << "outside every region at " << x << "," << y;
            }
        }
    }
}
