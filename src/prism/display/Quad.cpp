/*
 * Keeps the quad's size and vertex colours in mVertexData alone and answers bounds from there.
 * Each colour or alpha setter stores its value first and then calls updateTinted, which reads the
 * stored state. Drawing only hands the quad to the render support's batch.
 */
#include "prism/display/Quad.h"

#include "host/geom/Matrix.h"
#include "host/geom/Point.h"
#include "prism/core/RenderSupport.h"
#include "prism/display/DisplayObjectContainer.h"

namespace prism::display {

using host::geom::Rectangle;

namespace {
constexpr std::uint32_t WHITE = 0xFFFFFF;
}

Quad::Quad(double width, double height, std::uint32_t color, bool premultipliedAlpha)
    : mVertexData(4, premultipliedAlpha), mTinted(color != WHITE) {
    mVertexData.setPosition(1, width, 0);
    mVertexData.setPosition(2, 0, height);
    mVertexData.setPosition(3, width, height);
    mVertexData.setUniformColor(color);
}

void Quad::setVertexColor(std::int32_t vertexID, std::uint32_t color) {
    mVertexData.setColor(vertexID, color);
    onVertexDataChanged();
    // A colour other than white settles the flag at once; white does not, as another vertex or the
    // quad's alpha may still need tinting, so updateTinted then looks at those.
    updateTinted(color != WHITE);
}

void Quad::setVertexAlpha(std::int32_t vertexID, double alpha) {
    mVertexData.setAlpha(vertexID, alpha);
    onVertexDataChanged();
    updateTinted(alpha != 1);
}

void Quad::setColor(std::uint32_t color) {
    mVertexData.setUniformColor(color);
    onVertexDataChanged();
    updateTinted(color != WHITE);
}

void Quad::setAlpha(double value) {
    DisplayObject::setAlpha(value);
    updateTinted(value < 1);
}

Rectangle& Quad::getBounds(const DisplayObject* targetSpace, Rectangle& resultRect) const {
    host::geom::Point corner;
    // Vertex 3 is the corner opposite the origin, so its position is the width and height.
    mVertexData.getPosition(3, corner);
    if (targetSpace == this) {
        resultRect.setTo(0, 0, corner.x, corner.y);
    } else if (targetSpace == parent() && rotation() == 0 && skewX() == 0 && skewY() == 0) {
        const double sx = scaleX(), sy = scaleY();
        resultRect.setTo(x() - pivotX() * sx, y() - pivotY() * sy, corner.x * sx, corner.y * sy);
        // A negative scale mirrors the quad to the other side of its origin. Width 10, scale -2, x
        // 50 and pivot 0 give x 50 and width -20, turned here into width 20 and x 30.
        if (sx < 0) {
            resultRect.width = -resultRect.width;
            resultRect.x -= resultRect.width;
        }
        if (sy < 0) {
            resultRect.height = -resultRect.height;
            resultRect.y -= resultRect.height;
        }
    } else {
        host::geom::Matrix matrix;
        getTransformationMatrix(targetSpace, matrix);
        mVertexData.getBounds(&matrix, 0, 4, resultRect);
    }
    return resultRect;
}

void Quad::render(core::RenderSupport& support, double parentAlpha) {
    support.batchQuad(*this, parentAlpha);
}

}  // namespace prism::display
