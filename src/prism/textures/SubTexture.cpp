#include "prism/textures/SubTexture.h"

#include "host/geom/Point.h"

namespace prism::textures {

SubTexture::SubTexture(host::Ref<Texture> parent, const std::optional<host::geom::Rectangle>& region,
                       bool ownsParent, std::optional<host::geom::Rectangle> frame)
    : Texture(frame), mParent(std::move(parent)), mOwnsParent(ownsParent) {
    if (region) {
        const double width = mParent->width(), height = mParent->height();
        mClipping = {region->x / width, region->y / height, region->width / width, region->height / height};
    } else {
        mClipping = {0, 0, 1, 1};
    }
    mRootClipping = mClipping;
    for (const auto* link = dynamic_cast<const SubTexture*>(mParent.get()); link;
         link = dynamic_cast<const SubTexture*>(link->mParent.get())) {
        const host::geom::Rectangle& p = link->mClipping;
        mRootClipping = {p.x + mRootClipping.x * p.width, p.y + mRootClipping.y * p.height,
                         mRootClipping.width * p.width, mRootClipping.height * p.height};
    }
}

void SubTexture::dispose() {
    if (mOwnsParent) mParent->dispose();
}

void SubTexture::adjustVertexData(core::VertexData& vertexData, std::int32_t vertexID, std::int32_t count) const {
    Texture::adjustVertexData(vertexData, vertexID, count);
    host::geom::Point texCoords;
    for (std::int32_t i = vertexID; i < vertexID + count; ++i) {
        vertexData.getTexCoords(i, texCoords);
        vertexData.setTexCoords(i, mRootClipping.x + texCoords.x * mRootClipping.width,
                                mRootClipping.y + texCoords.y * mRootClipping.height);
    }
}

}  // namespace prism::textures
