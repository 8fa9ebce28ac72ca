#include "prism/extensions/tavro/FrameworkTextures.h"

namespace prism::extensions::tavro {

// Stand-in until the framework's textures are wired: the decoded picture itself is the entry.
double FrameworkTextures::contentScaleFactor() { return 1.0; }

host::Ref<host::RefCounted> FrameworkTextures::fromBitmapData(host::Ref<host::BitmapData> bitmap) { return bitmap; }

host::Ref<host::RefCounted> FrameworkTextures::atlas(host::Ref<host::RefCounted> texture,
                                                     const host::Ref<host::XmlDocument>&) {
    return texture;
}

void FrameworkTextures::dispose(host::RefCounted& entry) {
    if (auto* bitmap = dynamic_cast<host::BitmapData*>(&entry)) bitmap->dispose();
}

}  // namespace prism::extensions::tavro
