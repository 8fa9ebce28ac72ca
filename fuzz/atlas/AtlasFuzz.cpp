// Feeds arbitrary bytes to the atlas reader over a texture at the two content scale factors the game
// runs at, then cuts every region it found into a texture and lays it over a quad. Anything but a
// clean host::Error (a crash, a sanitizer report, a hang) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/core/Error.h"
#include "host/xml/XmlDocument.h"
#include "prism/core/VertexData.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/TextureAtlas.h"

namespace {
// Keeps the optimiser from dropping reads whose results are otherwise unused.
volatile double gSink;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace prism::textures;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (double scale : {1.0, 2.0}) {
        try {
            auto document = host::XmlDocument::parse(text, "fuzz.xml");
            // Regions need no device: a texture without one is enough to cut and lay out.
            auto texture = host::make<ConcreteTexture>(nullptr, host::GpuTextureFormat::Bgra, 256, 128, false, true,
                                                       false, scale);
            auto atlas = host::make<TextureAtlas>(texture, document.get());
            prism::core::VertexData quad(4);
            for (const host::Ref<Texture>& region : atlas->getTextures()) {
                region->adjustVertexData(quad, 0, 4);
                gSink = gSink + region->width() + region->frame().height;
            }
        } catch (const host::Error&) {
        }
    }
    return 0;
}
