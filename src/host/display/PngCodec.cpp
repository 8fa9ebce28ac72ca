/*
 * Turns PNG bytes into premultiplied pixels and back. Decoding checks the signature, reads the
 * header, applies the size limits and only then allocates and reads the pixels; its failures go
 * through one helper that puts the image's name in front. Encoding undoes the premultiplication,
 * measures the output and then writes it.
 */
#include "host/display/PngCodec.h"

#include <png.h>

#include <bit>
#include <cstring>
#include <string>

#include "host/core/Error.h"
#include "host/display/Argb.h"

namespace host {
namespace {

// Our 0xAARRGGBB words, as libpng names their byte order in memory.
constexpr png_uint_32 kWordFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

[[noreturn]] void fail(std::string_view name, const std::string& problem) {
    throw PlatformError(std::string(name) + ": " + problem);
}

// libpng reports running out of input in a few wordings; everything else is damage.
bool isTruncation(std::string_view message) {
    for (std::string_view marker : {"end of data", "Read Error", "Not enough image data", "unexpected end"})
        if (message.find(marker) != std::string_view::npos) return true;
    return false;
}

// The text is copied into the exception before the caller's image goes out of scope.
[[noreturn]] void failDecode(std::string_view name, const png_image& image) {
    std::string_view message = image.message;
    if (isTruncation(message)) fail(name, "truncated PNG data");
    fail(name, "corrupt PNG data (" + std::string(message) + ")");
}

// Frees libpng's read state on every path out of the decoder.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

}  // namespace

PixelBuffer PngCodec::decodePixels(std::span<const std::uint8_t> bytes, std::string_view name) {
    if (bytes.empty()) fail(name, "empty file");
    // The length is tested first because the signature check reads eight bytes; a shorter file
    // therefore counts as not a PNG, not as truncated.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) fail(name, "not a PNG image");

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Set up before the first libpng read, so that the throws below release its state too.
    ImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) failDecode(name, image);
    if (!BitmapData::fitsLimits(image.width, image.height))
        fail(name, "PNG image too large (" + std::to_string(image.width) + "x" + std::to_string(image.height) +
                       " pixels)");

    // Set after the header read, which fills in the file's own format; the final read converts to
    // the one given here.
    image.format = kWordFormat;
    PixelBuffer out{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    out.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // A row stride of 0 means rows without gaps, as PixelBuffer holds them. No background is
    // passed because the output format keeps its alpha.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) failDecode(name, image);
    for (auto& p : out.pixels) p = argb::premultiply(p);
    return out;
}

Ref<BitmapData> PngCodec::decode(std::span<const std::uint8_t> bytes, std::string_view name) {
    return make<BitmapData>(decodePixels(bytes, name));
}

std::vector<std::uint8_t> PngCodec::encode(const BitmapData& bitmap) {
    std::span<const std::uint32_t> stored = bitmap.premultipliedPixels();
    std::vector<std::uint32_t> straight(stored.size());
    // PNG stores straight alpha, so the pixels are converted in a copy and the bitmap stays as it
    // is.
    for (std::size_t i = 0; i < stored.size(); ++i) straight[i] = argb::unpremultiply(stored[i]);

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = kWordFormat;
    png_alloc_size_t size = 0;
    // A libpng macro that takes the addresses itself, hence no & here. It fills in only the byte
    // count.
    if (!png_image_write_get_memory_size(image, size, 0, straight.data(), 0, nullptr))
        throw PlatformError(std::string("PNG encoding failed: ") + image.message);
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, straight.data(), 0, nullptr))
        throw PlatformError(std::string("PNG encoding failed: ") + image.message);
    // The write stores the number of bytes it produced in size, and the buffer is cut to that.
    out.resize(size);
    return out;
}

}  // namespace host
