/*
 * Passes each request to let go of memory to whoever holds it: the platform's collector, the
 * bitmap catalogue or the texture library.
 */
#include "game/gameControl/ClearUnUsed.h"

#include <string>

#include "game/Assets_iPad.h"
#include "host/core/System.h"
#include "prism/extensions/tavro/AssetsLibrary.h"

namespace game::gameControl {

void ClearUnUsed::callGC() { host::System::gc(); }

void ClearUnUsed::removeFromDictionary(std::string_view name) { Assets_iPad::removeFromDictionary(name); }

// The library takes a list, so the name is copied into a one-element one.
void ClearUnUsed::disposeTexture(std::string_view name) {
    prism::extensions::tavro::AssetsLibrary::disposeTextures({std::string(name)});
}

}  // namespace game::gameControl
