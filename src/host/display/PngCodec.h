#pragma once
// PNG decoding and encoding with libpng's simplified API (libpng keeps its error jumps inside its own
// frames). Decoded pixels are premultiplied, ready for BitmapData and the GPU.
//
// Decoding failures raise PlatformError "<name>: <problem>", the problem being one of:
//   "empty file", "not a PNG image", "truncated PNG data", "corrupt PNG data (<libpng's reason>)",
//   "PNG image too large (<w>x<h> pixels)".
// Images above BitmapData's limits are refused from the header, before any pixel memory is allocated.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "host/display/BitmapData.h"
#include "host/display/PixelBuffer.h"

namespace host {

struct PngCodec {
    PngCodec() = delete;

    // Thread-safe: touches no reference-counted object, so decoder workers call it.
    static PixelBuffer decodePixels(std::span<const std::uint8_t> bytes, std::string_view name);
    // Main thread: the decoded picture as a transparent BitmapData.
    [[nodiscard]] static Ref<BitmapData> decode(std::span<const std::uint8_t> bytes, std::string_view name);

    // A straight-alpha RGBA PNG of the bitmap (opaque bitmaps encode with alpha 255).
    static std::vector<std::uint8_t> encode(const BitmapData& bitmap);
};

}  // namespace host
