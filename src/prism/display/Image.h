#pragma once
#include <cstdint>
#include <string_view>

#include "host/core/Ref.h"
#include "host/display/Bitmap.h"
#include "host/geom/Point.h"
#include "host/geom/Rectangle.h"
#include "prism/core/VertexData.h"
#include "prism/display/Quad.h"
#include "prism/textures/Texture.h"
#include "prism/textures/TextureSmoothing.h"

namespace prism::display {

// A quad that shows a texture, at the texture's size (its frame's size when it has a frame). The image
// keeps a copy of its vertices as the texture adjusts them for drawing (frame offsets, region
// coordinates) and rebuilds it only after a change, so a frame costs one copy of four vertices.
// An image never disposes its texture.
class Image : public Quad {
public:
    // ArgumentError "Texture cannot be null" for a null texture.
    explicit Image(host::Ref<textures::Texture> texture);
    [[nodiscard]] static host::Ref<Image> fromBitmap(const host::Bitmap& bitmap, bool generateMipMaps = true,
                                                     double scale = 1);

    // Takes the size of the current texture; texture coordinates and colours stay.
    void readjustSize();
    void setTexCoords(std::int32_t vertexID, const host::geom::Point& coords);
    host::geom::Point getTexCoords(std::int32_t vertexID) const;
    host::geom::Point& getTexCoords(std::int32_t vertexID, host::geom::Point& resultPoint) const;

    textures::Texture& texture() const noexcept { return *mTexture; }
    // ArgumentError "Texture cannot be null" for null. Another texture converts the stored colours to
    // its alpha kind; the size stays until readjustSize.
    void setTexture(host::Ref<textures::Texture> value);
    std::string_view smoothing() const noexcept { return textures::TextureSmoothing::name(mSmoothing); }
    textures::Smoothing smoothingMode() const noexcept { return mSmoothing; }
    // ArgumentError "Invalid smoothing mode: <value>" for anything but the three smoothing names.
    void setSmoothing(std::string_view value);

    void render(core::RenderSupport& support, double parentAlpha) override;

protected:
    void rebuildDrawnVertexData() const override;

private:
    // The size is read before anything is built, so a null texture is refused first.
    Image(const host::geom::Rectangle& frame, const host::Ref<textures::Texture>& texture);

    host::Ref<textures::Texture> mTexture;
    textures::Smoothing mSmoothing = textures::Smoothing::Bilinear;
    // The vertices as drawn.
    mutable core::VertexData mVertexDataCache;
};

}  // namespace prism::display
