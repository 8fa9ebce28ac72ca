/*
 * Gives tests a leaf of fixed size whose bounds follow its place in the tree. getBounds maps the
 * corners into the target space, and render draws nothing: it copies the support's current state
 * into the caller's log.
 */
#pragma once
// A concrete display-tree leaf for tests and benchmarks: a rectangle (0, 0, width, height) in its own
// space, like a quad, that notes every render call in an optional log.
#include <algorithm>
#include <string>
#include <vector>

#include "host/geom/Matrix.h"
#include "host/geom/Rectangle.h"
#include "prism/core/RenderSupport.h"
#include "prism/display/DisplayObject.h"
#include "prism/utils/MatrixUtil.h"

namespace test_support {

struct RenderCall {
    std::string name;
    double parentAlpha;
    host::geom::Matrix modelView;
    std::string blendMode;
};

class TestLeaf : public prism::display::DisplayObject {
public:
    using DisplayObject::getBounds;

    // The log is borrowed and must outlive the leaf's render calls; null turns logging off.
    TestLeaf(double width = 10, double height = 10, std::vector<RenderCall>* log = nullptr)
        : mWidth(width), mHeight(height), mLog(log) {}

    host::geom::Rectangle& getBounds(const DisplayObject* targetSpace,
                                     host::geom::Rectangle& resultRect) const override {
        const host::geom::Matrix toTarget = getTransformationMatrix(targetSpace);
        const double xs[] = {0, mWidth, 0, mWidth};
        const double ys[] = {0, 0, mHeight, mHeight};
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        // Corner 0 seeds the extremes, so the origin is not drawn into the box: a 10 x 10 leaf
        // moved by (20, 5) spans x 20 to 30, not 0 to 30. Under rotation or a negative scale a
        // different corner can be the extreme, hence the full loop.
        for (int i = 0; i < 4; ++i) {
            const auto p = prism::utils::MatrixUtil::transformCoords(toTarget, xs[i], ys[i]);
            minX = i ? std::min(minX, p.x) : p.x;
            maxX = i ? std::max(maxX, p.x) : p.x;
            minY = i ? std::min(minY, p.y) : p.y;
            maxY = i ? std::max(maxY, p.y) : p.y;
        }
        resultRect.setTo(minX, minY, maxX - minX, maxY - minY);
        return resultRect;
    }

    void render(prism::core::RenderSupport& support, double parentAlpha) override {
        if (mLog)
            mLog->push_back({name().value_or(""), parentAlpha, support.modelViewMatrix(),
                             std::string(support.blendMode().name())});
    }

private:
    double mWidth;
    double mHeight;
    std::vector<RenderCall>* mLog;
};

}  // namespace test_support
