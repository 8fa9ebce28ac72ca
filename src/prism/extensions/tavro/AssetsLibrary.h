/*
 * Forwards each call to the one Library instance, so callers need no instance of their own; all
 * state lives there.
 */
#pragma once
// The static face of the texture library that screens call.
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Callback.h"
#include "host/core/Ref.h"
#include "prism/extensions/tavro/Library.h"

namespace prism::extensions::tavro {

// The deleted constructor leaves only the static calls usable.
struct AssetsLibrary {
    AssetsLibrary() = delete;

    static void initLibrary(std::string_view xmlLibrary) { Library::getIntance().initLibrary(xmlLibrary); }
    // List and callback are taken by value and moved on, so a caller passing temporaries pays for
    // no copy.
    static void prepareTextures(std::vector<std::string> textureList, host::Callback onComplete) {
        Library::getIntance().prepareTextures(std::move(textureList), std::move(onComplete));
    }
    // Null when nothing is held under the name.
    [[nodiscard]] static host::Ref<host::RefCounted> getTexture(std::string_view textureName) {
        return Library::getIntance().getTexture(textureName);
    }
    static void disposeTextures(const std::vector<std::string>& textureList) {
        Library::getIntance().disposeTextures(textureList);
    }
};

}  // namespace prism::extensions::tavro
