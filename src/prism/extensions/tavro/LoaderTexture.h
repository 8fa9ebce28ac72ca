#pragma once
// One picture of a request on its way through the asynchronous decoder. The pending decode keeps this
// object alive, and its callback keeps the request alive, so a request needs no other owner while its
// pictures decode.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "host/display/BitmapData.h"
#include "host/xml/XmlDocument.h"

namespace prism::extensions::tavro {

class LoaderTexture : public host::RefCounted {
public:
    using CallBack = std::function<void(LoaderTexture&)>;

    // `path` names the picture in messages; `atlasXml` is null for a single texture.
    LoaderTexture(std::string textureName, std::string path, host::Ref<host::XmlDocument> atlasXml);

    // Starts decoding. `callBack` follows on the main thread in a later turn, also when the picture
    // cannot be decoded (bitmap() is then null and error() says why, naming the picture's path).
    void loadBytes(std::vector<std::uint8_t> bytes, CallBack callBack);

    const std::string& textureName() const { return mTextureName; }
    const std::string& path() const { return mPath; }
    const host::Ref<host::XmlDocument>& atlasXml() const { return mAtlasXml; }
    const host::Ref<host::BitmapData>& bitmap() const { return mBitmap; }
    const std::string& error() const { return mError; }

private:
    void loaded(host::Ref<host::BitmapData> bitmap, std::string error);

    std::string mTextureName;
    std::string mPath;
    host::Ref<host::XmlDocument> mAtlasXml;
    host::Ref<host::BitmapData> mBitmap;
    std::string mError;
    CallBack mCallBack;
};

}  // namespace prism::extensions::tavro
