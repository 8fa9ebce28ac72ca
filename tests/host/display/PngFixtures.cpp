/*
 * Encodes pixels with libpng's simplified API in two passes, one to measure the output and one to
 * fill a buffer of that size; a failure in either throws libpng's own message.
 */
#include "PngFixtures.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace host::testing {

std::vector<std::uint8_t> straightRgbaPng(int width, int height, const std::vector<std::uint32_t>& argb) {
    std::vector<std::uint8_t> rgba;
    // PNG_FORMAT_RGBA wants alpha last in memory: 0x80FF0000 becomes FF 00 00 80.
    for (std::uint32_t p : argb)
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                 static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr)) throw std::runtime_error(image.message);
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    // The write sets size to the bytes really used, so any spare tail is dropped.
    out.resize(size);
    return out;
}

}  // namespace host::testing
