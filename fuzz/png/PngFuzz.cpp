// Feeds arbitrary bytes to the PNG decoder: it must either refuse them with PlatformError or yield a
// bitmap whose premultiplied pixels survive an encode/decode round trip.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "host/core/Error.h"
#include "host/display/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::Ref<host::BitmapData> bitmap;
    try {
        bitmap = host::PngCodec::decode(std::span(data, size), "fuzz.png");
    } catch (const host::PlatformError&) {
        return 0;
    }
    auto again = host::PngCodec::decode(host::PngCodec::encode(*bitmap), "round-trip.png");
    auto a = bitmap->premultipliedPixels(), b = again->premultipliedPixels();
    if (a.size() != b.size()) std::abort();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) std::abort();
    return 0;
}
