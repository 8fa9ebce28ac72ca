/*
 * Turns the texture library's host::Error exceptions into damage reports, so a view can carry on.
 * A view describes the library first, then prepares an atlas, and takes it once the callback has
 * run.
 */
#include "game/gameControl/AtlasLoading.h"

#include "game/Assets_iPad.h"
#include "host/core/Error.h"
#include "prism/extensions/tavro/AssetsLibrary.h"

namespace game::gameControl {

using prism::extensions::tavro::AssetsLibrary;

bool AtlasLoading::describe(std::string_view path) {
    try {
        AssetsLibrary::initLibrary(path);
        return true;
    } catch (const host::Error& unreadable) {
        Assets_iPad::reportDamage(unreadable.what());
        return false;
    }
}

void AtlasLoading::prepare(const std::string& name, host::Callback then) {
    try {
        // `then` is passed without being moved, because the handler below must still be able to
        // call it.
        AssetsLibrary::prepareTextures({name}, then);
    } catch (const host::Error& refused) {
        Assets_iPad::reportDamage(refused.what());
        then();
    }
}

host::Ref<prism::textures::TextureAtlas> AtlasLoading::take(std::string_view name) {
    return host::ref_cast<prism::textures::TextureAtlas>(AssetsLibrary::getTexture(name));
}

}  // namespace game::gameControl
