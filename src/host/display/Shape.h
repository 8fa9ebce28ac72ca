/*
 * Joins a Graphics to the display list: bounds and painting are passed straight on to it, and its
 * version number tells when it was drawn into.
 */
#pragma once
// A native display object that shows vector drawing (see Graphics).
#include <cstdint>

#include "host/display/Graphics.h"
#include "host/display/NativeDisplayObject.h"

namespace host {

class Shape : public NativeDisplayObject {
public:
    Shape() = default;

    Graphics& graphics() { return mGraphics; }
    const Graphics& graphics() const { return mGraphics; }

    geom::Rectangle bounds() const override { return mGraphics.bounds(); }
    bool changed() const override;
    void clearChanged() override;

private:
    void paint(Canvas& canvas) const override { mGraphics.paint(canvas); }

    Graphics mGraphics;
    // The version at the last clearChanged(); any other one counts as a change.
    std::uint64_t mPaintedVersion = 0;
};

}  // namespace host
