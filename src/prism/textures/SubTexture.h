#pragma once
#include <optional>

#include "host/core/Ref.h"
#include "host/geom/Rectangle.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/Texture.h"

namespace prism::textures {

// A rectangular region of another texture. It has no device texture of its own: it reports its
// parent's (and, through the chain, its root's) properties, and maps texture coordinates into its
// region of the root, composed once at construction however deep the chain.
class SubTexture final : public Texture {
public:
    // `region` in the parent's points; none for the whole parent. Values outside the parent pass.
    SubTexture(host::Ref<Texture> parent, const std::optional<host::geom::Rectangle>& region = std::nullopt,
               bool ownsParent = false, std::optional<host::geom::Rectangle> frame = std::nullopt);

    // Disposes the parent only when this region owns it.
    void dispose() override;
    // The frame adjustment of every texture, then the texture coordinates mapped into the root region.
    void adjustVertexData(core::VertexData& vertexData, std::int32_t vertexID, std::int32_t count) const override;

    Texture& parent() const noexcept { return *mParent; }
    bool ownsParent() const noexcept { return mOwnsParent; }
    // The region in the parent's texture coordinates (0..1).
    const host::geom::Rectangle& clipping() const noexcept { return mClipping; }
    // The same region in the root's texture coordinates.
    const host::geom::Rectangle& rootClipping() const noexcept { return mRootClipping; }

    double width() const override { return mParent->width() * mClipping.width; }
    double height() const override { return mParent->height() * mClipping.height; }
    double nativeWidth() const override { return mParent->nativeWidth() * mClipping.width; }
    double nativeHeight() const override { return mParent->nativeHeight() * mClipping.height; }
    double scale() const override { return mParent->scale(); }
    host::GpuTexture* base() const override { return mParent->base(); }
    ConcreteTexture* root() const override { return mParent->root(); }
    host::GpuTextureFormat format() const override { return mParent->format(); }
    bool mipMapping() const override { return mParent->mipMapping(); }
    bool premultipliedAlpha() const override { return mParent->premultipliedAlpha(); }

private:
    host::Ref<Texture> mParent;
    host::geom::Rectangle mClipping;
    host::geom::Rectangle mRootClipping;
    bool mOwnsParent;
};

}  // namespace prism::textures
