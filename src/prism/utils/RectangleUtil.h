#pragma once
#include <string_view>

#include "host/geom/Rectangle.h"
#include "prism/utils/ScaleMode.h"

namespace prism::utils {

struct RectangleUtil {
    RectangleUtil() = delete;

    // The overlap of two rectangles. Rectangles that only touch give a result of width or height 0 at
    // the shared edge; rectangles apart give (0, 0, 0, 0).
    static host::geom::Rectangle intersect(const host::geom::Rectangle& rect1,
                                           const host::geom::Rectangle& rect2);
    static host::geom::Rectangle& intersect(const host::geom::Rectangle& rect1,
                                            const host::geom::Rectangle& rect2,
                                            host::geom::Rectangle& resultRect);

    // `rectangle` scaled by the scale mode and centred in `into`. With `pixelPerfect` the factor is
    // moved to a whole number or the reciprocal of one (downwards for "showAll", upwards for
    // "noBorder"). Raises ArgumentError for an unknown scale mode.
    static host::geom::Rectangle fit(const host::geom::Rectangle& rectangle,
                                     const host::geom::Rectangle& into,
                                     std::string_view scaleMode = ScaleMode::SHOW_ALL,
                                     bool pixelPerfect = false);
    static host::geom::Rectangle& fit(const host::geom::Rectangle& rectangle,
                                      const host::geom::Rectangle& into, std::string_view scaleMode,
                                      bool pixelPerfect, host::geom::Rectangle& resultRect);

private:
    static double nextSuitableScaleFactor(double factor, bool up);
};

}  // namespace prism::utils
