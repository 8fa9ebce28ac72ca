/*
 * Converts the packed pixels to separate bytes and hands them to libpng's simplified write API,
 * turning a failure into an exception.
 */
#include "PngFile.h"

#include <png.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace minifont {

void PngFile::write(const PixelImage& image, const std::filesystem::path& path) {
    std::vector<png_byte> rgba;
    rgba.reserve(image.pixels().size() * 4);
    for (std::uint32_t argb : image.pixels()) {
        // Shifting gives red, green, blue, alpha on any byte order: 0xFF1E2630 becomes 1E 26 30
        // FF.
        for (int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<png_byte>(argb >> shift));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        // Copied out before the png structure is released.
        std::string reason = png.message;
        png_image_free(&png);
        throw std::runtime_error("cannot write " + path.string() + " (" + reason + ")");
    }
}

}  // namespace minifont
