#pragma once
// The one-line helpers through which the views let go of memory.
#include <string_view>

namespace game::gameControl {

struct ClearUnUsed {
    ClearUnUsed() = delete;

    // Asks the platform for a garbage collection now (host::System::gc).
    static void callGC();
    // Drops the named entry of the bitmap catalogue's cache; the texture lives on while something
    // shows it. A name the cache does not hold changes nothing.
    static void removeFromDictionary(std::string_view name);
    // Disposes the named texture or atlas of the texture library. A name it does not hold changes
    // nothing.
    static void disposeTexture(std::string_view name);
};

}  // namespace game::gameControl
