#pragma once
// The library's one contact with the framework's textures: creating a texture or an atlas from a
// decoded picture, disposing either, and the content scale factor that picks folders and texture scale.
// Library entries are untyped (a texture or an atlas), as callers expect of getTexture.
#include "host/core/Ref.h"
#include "host/display/BitmapData.h"
#include "host/xml/XmlDocument.h"

namespace prism::extensions::tavro {

struct FrameworkTextures {
    FrameworkTextures() = delete;

    // The current framework instance's factor; 1 without one.
    static double contentScaleFactor();
    // A mipmapped texture of the picture at the current content scale factor.
    [[nodiscard]] static host::Ref<host::RefCounted> fromBitmapData(host::Ref<host::BitmapData> bitmap);
    // An atlas owning `texture`, with the regions of `atlasXml`; the texture is disposed if that fails.
    static host::Ref<host::RefCounted> atlas(host::Ref<host::RefCounted> texture, const host::Ref<host::XmlDocument>& atlasXml);
    // Frees a library entry's GPU memory (an atlas frees its texture and with it every region).
    static void dispose(host::RefCounted& entry);
};

}  // namespace prism::extensions::tavro
