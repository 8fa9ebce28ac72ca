// Feeds arbitrary bytes to the texture-description reader under each content scale factor the game
// runs at, and looks up the images a screen would ask for. Anything but a clean host::Error (a crash,
// a sanitizer report, a hang) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/core/Error.h"
#include "prism/extensions/tavro/TextureDescription.h"

namespace {
// Keeps the optimiser from dropping reads whose results are otherwise unused.
volatile std::size_t gSink;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using prism::extensions::tavro::TextureDescription;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (double scale : {1.0, 2.0, 1.5}) {
        try {
            TextureDescription description = TextureDescription::parse(text, "fuzz.xml", scale);
            gSink = gSink + description.folder().size();
            for (std::string_view name : {"elementsTextureAtlas", "page1", "", "a"})
                if (const TextureDescription::Image* image = description.image(name))
                    gSink = gSink + image->path.size() + image->atlasPath.size() + image->isAtlas();
        } catch (const host::Error&) {
        }
    }
    return 0;
}
