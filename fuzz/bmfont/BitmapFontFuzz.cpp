// Feeds arbitrary bytes to the bitmap-font reader over a texture at the two content scale factors the
// game runs at, then lays a text of every printable character out with the font into a quad batch,
// at the font's own size and shrinking from 12 pt. Anything but a clean host::Error (a crash, a
// sanitizer report, a hang) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/Error.h"
#include "host/core/Trace.h"
#include "host/xml/XmlDocument.h"
#include "prism/display/QuadBatch.h"
#include "prism/text/BitmapFont.h"
#include "prism/textures/ConcreteTexture.h"

namespace {

// Printable ASCII, Latin-1, the euro sign and the line breaks, in UTF-8.
const std::string& everyCharacter() {
    static const std::string text = [] {
        std::string all;
        for (char c = 32; c < 127; ++c) all += c;
        all += "\n\r\n\t\u00A0\u00E9\u00FF\u20AC\U0001F600";
        return all;
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace prism;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const host::ScopedTraceCapture quiet;
    for (double scale : {1.0, 2.0}) {
        try {
            auto document = host::XmlDocument::parse(text, "fuzz.fnt");
            // Glyph regions and quads need no device: a texture without one is enough.
            auto texture = host::make<textures::ConcreteTexture>(nullptr, host::GpuTextureFormat::Bgra, 256,
                                                                 128, false, true, false, scale);
            auto font = host::make<text::BitmapFont>(texture, document.get());
            auto batch = host::make<display::QuadBatch>();
            font->fillQuadBatch(*batch, 200, 100, everyCharacter(), text::BitmapFont::NATIVE_SIZE, 0xFFFFFF,
                                "center", "center", false);
            font->fillQuadBatch(*batch, 120, 40, everyCharacter(), 12, 0xFF0000, "right", "bottom", true);
        } catch (const host::Error&) {
        }
    }
    return 0;
}
