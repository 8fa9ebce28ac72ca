/*
 * Fills two sets of vertices for a textured quad: the inherited mVertexData holds the plain values
 * callers set, and mVertexDataCache holds the same vertices after the texture adjusted them. A
 * change goes to the first set and marks the second stale; the next drawnVertexData() call then
 * refills it through rebuildDrawnVertexData.
 */
#include "prism/display/Image.h"

#include <string>

#include "host/core/Error.h"
#include "host/geom/Rectangle.h"
#include "prism/core/RenderSupport.h"
#include "prism/display/Messages.h"

namespace prism::display {

using host::geom::Rectangle;

namespace {

const textures::Texture& requireTexture(const host::Ref<textures::Texture>& texture) {
    if (!texture) throw host::ArgumentError(std::string(messages::TEXTURE_NULL));
    return *texture;
}

}  // namespace

// requireTexture runs while the arguments are evaluated, before the delegated constructor
// dereferences the texture in its initialisers.
Image::Image(host::Ref<textures::Texture> texture) : Image(requireTexture(texture).frame(), texture) {}

Image::Image(const Rectangle& frame, const host::Ref<textures::Texture>& texture)
    : Quad(frame.width, frame.height, 0xFFFFFF, texture->premultipliedAlpha()),
      mTexture(texture),
      mVertexDataCache(4, texture->premultipliedAlpha()) {
    mVertexData.setTexCoords(1, 1, 0);
    mVertexData.setTexCoords(2, 0, 1);
    mVertexData.setTexCoords(3, 1, 1);
    // Makes the base class hand out the cache instead of mVertexData, and marks it stale so that
    // its first use fills it.
    drawVerticesFrom(mVertexDataCache);
}

host::Ref<Image> Image::fromBitmap(const host::Bitmap& bitmap, bool generateMipMaps, double scale) {
    return host::make<Image>(textures::Texture::fromBitmap(bitmap, generateMipMaps, false, scale));
}

void Image::readjustSize() {
    const Rectangle frame = mTexture->frame();
    mVertexData.setPosition(0, 0, 0);
    mVertexData.setPosition(1, frame.width, 0);
    mVertexData.setPosition(2, 0, frame.height);
    mVertexData.setPosition(3, frame.width, frame.height);
    onVertexDataChanged();
}

// Stores the coordinates before the texture's adjustment, so getTexCoords gives back what was set
// here and not what is drawn.
void Image::setTexCoords(std::int32_t vertexID, const host::geom::Point& coords) {
    mVertexData.setTexCoords(vertexID, coords.x, coords.y);
    onVertexDataChanged();
}

host::geom::Point Image::getTexCoords(std::int32_t vertexID) const {
    host::geom::Point result;
    return getTexCoords(vertexID, result);
}

host::geom::Point& Image::getTexCoords(std::int32_t vertexID, host::geom::Point& resultPoint) const {
    return mVertexData.getTexCoords(vertexID, resultPoint);
}

// Starts from a fresh copy each time because the texture adjusts the vertices in place; adjusting
// the old result again would add up the changes.
void Image::rebuildDrawnVertexData() const {
    mVertexData.copyTo(mVertexDataCache);
    mTexture->adjustVertexData(mVertexDataCache, 0, 4);
}

void Image::setTexture(host::Ref<textures::Texture> value) {
    requireTexture(value);
    // Showing the same texture again costs no rebuild; movie clips come through here for each
    // frame they show.
    if (value == mTexture) return;
    mTexture = std::move(value);
    mVertexData.setPremultipliedAlpha(mTexture->premultipliedAlpha(), true);
    onVertexDataChanged();
}

void Image::setSmoothing(std::string_view value) {
    const textures::Smoothing smoothing = textures::TextureSmoothing::parse(value);
    if (smoothing == mSmoothing) return;
    // The vertices do not depend on the smoothing, so the cache stays valid and only the display
    // object is marked as changed.
    mSmoothing = smoothing;
    markChanged();
}

void Image::render(core::RenderSupport& support, double parentAlpha) {
    support.batchQuad(*this, parentAlpha, mTexture.get(), mSmoothing);
}

}  // namespace prism::display
