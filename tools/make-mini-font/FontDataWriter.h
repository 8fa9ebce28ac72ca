#pragma once
// Writes the packed font as the framework's compiled-in data: src/prism/text/MiniBitmapFontData.h and
// .cpp, holding the image as a zlib stream in big-endian 32-bit words and the font description in the
// BMFont XML layout.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FontAtlas.h"

namespace minifont {

struct FontDataWriter {
    FontDataWriter() = delete;

    // Writes both files into `directory`; throws std::runtime_error when one cannot be written.
    static void write(const FontAtlas& atlas, const std::filesystem::path& directory);

    // The description: name "mini", size 8, line height 8, base 7, the glyphs in packing order.
    static std::string describe(const FontAtlas& atlas);
    // The image's pixels, alpha first and rows from the top, as a zlib stream at best compression.
    static std::vector<std::uint8_t> compress(const PixelImage& image);
};

}  // namespace minifont
