/*
 * Hands a picture's bytes to the asynchronous decoder and funnels success and failure into one
 * method, which stores the outcome and then calls back.
 */
#include "prism/extensions/tavro/LoaderTexture.h"

#include <utility>

#include "host/display/ImageDecoder.h"

namespace prism::extensions::tavro {

LoaderTexture::LoaderTexture(std::string textureName, std::string path, host::Ref<host::XmlDocument> atlasXml)
    : mTextureName(std::move(textureName)), mPath(std::move(path)), mAtlasXml(std::move(atlasXml)) {}

void LoaderTexture::loadBytes(std::vector<std::uint8_t> bytes, CallBack callBack) {
    mCallBack = std::move(callBack);
    host::Ref<LoaderTexture> self(this);
    host::ImageDecoder::decodeAsync(
        std::move(bytes), mPath,
        [self](host::Ref<host::BitmapData> bitmap) { self->loaded(std::move(bitmap), {}); },
        [self](const host::PlatformError& error) { self->loaded(nullptr, error.what()); });
}

// A decoded picture comes with an empty error, a failure with a null bitmap. Both are stored first
// because the callback reads them through the accessors.
void LoaderTexture::loaded(host::Ref<host::BitmapData> bitmap, std::string error) {
    mBitmap = std::move(bitmap);
    mError = std::move(error);
    // Released before the call, so the request goes once its last picture is handled.
    CallBack callBack = std::exchange(mCallBack, nullptr);
    callBack(*this);
}

}  // namespace prism::extensions::tavro
