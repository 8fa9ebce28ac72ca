/*
 * Translates between the library's untyped entries and the framework's concrete texture classes,
 * so that the loader and the library need not know those classes.
 */
#include "prism/extensions/tavro/FrameworkTextures.h"

#include "host/core/ScopeGuard.h"
#include "prism/core/CurrentInstance.h"
#include "prism/textures/Texture.h"
#include "prism/textures/TextureAtlas.h"

namespace prism::extensions::tavro {

double FrameworkTextures::contentScaleFactor() { return core::CurrentInstance::contentScaleFactor(); }

host::Ref<host::RefCounted> FrameworkTextures::fromBitmapData(host::Ref<host::BitmapData> bitmap) {
    return textures::Texture::fromBitmapData(std::move(bitmap), true, false, contentScaleFactor());
}

host::Ref<host::RefCounted> FrameworkTextures::atlas(host::Ref<host::RefCounted> texture,
                                                     const host::Ref<host::XmlDocument>& atlasXml) {
    host::Ref<textures::Texture> atlasTexture = host::ref_cast<textures::Texture>(texture);
    // Until the atlas exists nobody else would free the texture, so an exception while it is built
    // disposes it; after dismiss() that duty passes to the atlas.
    host::ScopeGuard disposeOnFailure([&] { atlasTexture->dispose(); });
    host::Ref<host::RefCounted> atlas = host::make<textures::TextureAtlas>(atlasTexture, atlasXml.get());
    disposeOnFailure.dismiss();
    return atlas;
}

// The concrete type is found at run time, and an entry of neither type is left untouched.
void FrameworkTextures::dispose(host::RefCounted& entry) {
    if (auto* atlas = dynamic_cast<textures::TextureAtlas*>(&entry))
        atlas->dispose();
    else if (auto* texture = dynamic_cast<textures::Texture*>(&entry))
        texture->dispose();
}

}  // namespace prism::extensions::tavro
