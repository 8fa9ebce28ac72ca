#pragma once
#include <cstdint>

#include "host/geom/Rectangle.h"
#include "prism/core/VertexData.h"
#include "prism/display/DisplayObject.h"

namespace prism::display {

// An axis-aligned rectangle of four coloured vertices: 0 top left, 1 top right, 2 bottom left,
// 3 bottom right. It draws nothing by itself: rendering adds it to the render support's current quad
// batch, which draws many quads with one call.
//
// tinted() tells the batch whether the quad's vertex colours and alphas must reach the GPU. It is kept
// up to date by every colour and alpha change rather than recomputed per frame: true while any vertex
// is not opaque white or the quad's own alpha is below 1.
class Quad : public DisplayObject {
public:
    using DisplayObject::getBounds;

    Quad(double width, double height, std::uint32_t color = 0xFFFFFF, bool premultipliedAlpha = true);

    std::uint32_t getVertexColor(std::int32_t vertexID) const { return mVertexData.getColor(vertexID); }
    void setVertexColor(std::int32_t vertexID, std::uint32_t color);
    double getVertexAlpha(std::int32_t vertexID) const { return mVertexData.getAlpha(vertexID); }
    void setVertexAlpha(std::int32_t vertexID, double alpha);

    // The colour of vertex 0; setting it colours all four vertices.
    std::uint32_t color() const { return mVertexData.getColor(0); }
    void setColor(std::uint32_t color);
    void setAlpha(double value) override;

    // Copies the four vertices as drawn from targetVertexID on.
    void copyVertexDataTo(core::VertexData& targetData, std::int32_t targetVertexID = 0) const {
        drawnVertexData().copyTo(targetData, targetVertexID, 0, -1);
    }
    // The four vertices as drawn (an image: adjusted to its texture). Inline, as every frame asks it of
    // every quad: they are rebuilt only when asked for after a change.
    const core::VertexData& drawnVertexData() const {
        if (mDrawnVertexDataStale) {
            mDrawnVertexDataStale = false;
            rebuildDrawnVertexData();
        }
        return *mDrawnVertexData;
    }
    bool tinted() const noexcept { return mTinted; }
    // Whether the vertex colours are stored multiplied by their alpha.
    bool premultipliedAlpha() const noexcept { return mVertexData.premultipliedAlpha(); }

    // Own space and parent space without rotation or skew are answered without matrix arithmetic.
    host::geom::Rectangle& getBounds(const DisplayObject* targetSpace,
                                     host::geom::Rectangle& resultRect) const override;
    void render(core::RenderSupport& support, double parentAlpha) override;

protected:
    // Called after every change of mVertexData.
    void onVertexDataChanged() noexcept {
        mDrawnVertexDataStale = true;
        markChanged();
    }
    // For a subclass that draws other vertices than mVertexData: they live in `drawn`, which
    // rebuildDrawnVertexData fills from mVertexData.
    void drawVerticesFrom(const core::VertexData& drawn) noexcept {
        mDrawnVertexData = &drawn;
        mDrawnVertexDataStale = true;
    }
    virtual void rebuildDrawnVertexData() const {}

    core::VertexData mVertexData;

private:
    void updateTinted(bool known) { mTinted = known || alpha() < 1 || mVertexData.tinted(); }

    bool mTinted;
    const core::VertexData* mDrawnVertexData = &mVertexData;
    mutable bool mDrawnVertexDataStale = false;
};

}  // namespace prism::display
