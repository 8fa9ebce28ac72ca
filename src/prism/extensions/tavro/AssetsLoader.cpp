/*
 * Carries one request from names to finished textures. startLoadTexture reads all files first and
 * then starts the decodes; each decode ends in onloadimageComplete, which stores the result and
 * adds to a running count. When the count equals the number of requested names, the "complete"
 * event goes out, and its listener collects the results. A texture failure instead marks the
 * request failed and empties it.
 */
#include "prism/extensions/tavro/AssetsLoader.h"

#include <algorithm>
#include <utility>

#include "host/core/Error.h"
#include "host/core/ScopeGuard.h"
#include "host/files/File.h"
#include "host/files/FileStream.h"
#include "host/gpu/GpuContext.h"
#include "host/xml/XmlDocument.h"
#include "prism/extensions/tavro/FrameworkTextures.h"
#include "prism/extensions/tavro/Library.h"
#include "prism/extensions/tavro/LoaderTexture.h"
#include "prism/extensions/tavro/Messages.h"
#include "prism/textures/DamageReport.h"

namespace prism::extensions::tavro {
namespace {

// A picture read and ready to decode.
struct PendingImage {
    std::string name;
    std::string path;
    // Null for a plain picture, which is how store() later tells a texture from an atlas.
    host::Ref<host::XmlDocument> atlasXml;
    std::vector<std::uint8_t> bytes;
};

// Paths come from description files, so they go through the file layer's checked resolution.
std::vector<std::uint8_t> readFile(std::string_view path) {
    // The bytes are copied out, so the result does not depend on the file layer's buffer.
    host::ByteArray bytes = host::FileStream::readAll(host::File::applicationDirectory().resolvePath(path));
    return {bytes.bytes().begin(), bytes.bytes().end()};
}

PendingImage readImage(const std::string& name, const TextureDescription::Image& image) {
    PendingImage pending{name, image.path, nullptr, readFile(image.path)};
    if (image.isAtlas()) {
        std::vector<std::uint8_t> xml = readFile(image.atlasPath);
        pending.atlasXml = host::XmlDocument::parse(
            std::string_view(reinterpret_cast<const char*>(xml.data()), xml.size()), image.atlasPath);
    }
    return pending;
}

}  // namespace

AssetsLoader::AssetsLoader(std::vector<std::string> textureName, host::Callback callBack)
    : mCallBack(std::move(callBack)), mTextureName(std::move(textureName)) {}

// The count compares names, not pictures. For a, a, b with a already held, held is 2, only b is
// read, and its arrival brings the count to 3 of 3.
void AssetsLoader::startLoadTexture() {
    const Library& library = Library::getIntance();
    const TextureDescription* description = library.description();
    std::size_t held = 0;
    std::vector<PendingImage> pending;
    for (const std::string& name : mTextureName) {
        if (library.textureExist(name)) {
            ++held;
            continue;
        }
        // A repeated name is not added to held; count() adds all its occurrences once its picture
        // arrives.
        if (std::any_of(pending.begin(), pending.end(),
                        [&](const PendingImage& p) { return p.name == name; }))
            continue;
        const TextureDescription::Image* image = description ? description->image(name) : nullptr;
        if (!image) throw host::Error(messages::notFound(name));
        pending.push_back(readImage(name, *image));
    }

    // Must be set before any decode starts, because each arriving picture adds to it.
    mLoadCount = held;
    if (mLoadCount == mTextureName.size()) {
        loadFinish();
        return;
    }
    // Each callback copies this reference, which keeps the loader alive until the last picture has
    // reported back, even if the requester has let go of it.
    host::Ref<AssetsLoader> self(this);
    for (PendingImage& image : pending) {
        auto loaderTexture =
            host::make<LoaderTexture>(std::move(image.name), std::move(image.path), image.atlasXml);
        loaderTexture->loadBytes(std::move(image.bytes),
                                 [self](LoaderTexture& done) { self->onloadimageComplete(done); });
    }
}

void AssetsLoader::onloadimageComplete(LoaderTexture& loaderTexture) {
    if (mFailed) return;  // nothing is created for a request that can no longer complete
    if (!loaderTexture.bitmap()) {
        textures::DamageReport::report(loaderTexture.error());  // the decoder's "<image path>: <reason>"
    } else {
        try {
            store(loaderTexture);
        } catch (const host::GpuContextLostError&) {
            // The request has failed (store). The lost context is the one fault, and the framework tells of
            // it: a picture that arrives after the loss, even once a new context has come, adds nothing.
            return;
        }
    }
    // Reached for undecodable pictures too, so they count towards completion. A name listed twice
    // adds 2.
    count(std::count(mTextureName.begin(), mTextureName.end(), loaderTexture.textureName()));
}

void AssetsLoader::store(LoaderTexture& loaderTexture) {
    // Any exception before dismiss() runs fail() and then travels on to the caller.
    host::ScopeGuard failOnFailure([this] { fail(); });
    host::Ref<host::RefCounted> texture = FrameworkTextures::fromBitmapData(loaderTexture.bitmap());
    // The right side is evaluated before the subscript, so an atlas that throws leaves no null
    // entry behind for fail() to dereference.
    mTextures[loaderTexture.textureName()] =
        loaderTexture.atlasXml() ? FrameworkTextures::atlas(std::move(texture), loaderTexture.atlasXml())
                                 : texture;
    failOnFailure.dismiss();
}

void AssetsLoader::count(std::size_t names) {
    mLoadCount += names;
    if (mLoadCount == mTextureName.size()) loadFinish();
}

void AssetsLoader::loadFinish() {
    host::Event complete{std::string(COMPLETE)};
    dispatchEvent(complete);
}

// Clearing the callback also releases whatever it captured, as it will never be called.
void AssetsLoader::fail() {
    mFailed = true;
    for (auto& [name, texture] : mTextures) FrameworkTextures::dispose(*texture);
    mTextures.clear();
    mCallBack = nullptr;
}

}  // namespace prism::extensions::tavro
