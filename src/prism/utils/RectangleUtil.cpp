#include "prism/utils/RectangleUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/core/Error.h"
#include "prism/utils/Messages.h"

namespace prism::utils {

using host::geom::Rectangle;

namespace {
// The smallest integer d >= first with 1/d <= factor (factor > 0). Computed from 1/factor rather than
// by counting up, so that a tiny factor cannot stall the caller; the estimate can be one off either way
// through rounding, which the two corrections settle against the defining test.
double smallestDivisor(double factor, double first) {
    double d = std::max(first, std::ceil(1 / factor));
    if (d > first && 1 / (d - 1) <= factor) --d;
    if (1 / d > factor) ++d;
    return d;
}
}  // namespace

Rectangle RectangleUtil::intersect(const Rectangle& rect1, const Rectangle& rect2) {
    Rectangle result;
    return intersect(rect1, rect2, result);
}

Rectangle& RectangleUtil::intersect(const Rectangle& rect1, const Rectangle& rect2, Rectangle& resultRect) {
    const double left = std::max(rect1.x, rect2.x);
    const double right = std::min(rect1.x + rect1.width, rect2.x + rect2.width);
    const double top = std::max(rect1.y, rect2.y);
    const double bottom = std::min(rect1.y + rect1.height, rect2.y + rect2.height);
    if (left > right || top > bottom)
        resultRect.setEmpty();
    else
        resultRect.setTo(left, top, right - left, bottom - top);
    return resultRect;
}

Rectangle RectangleUtil::fit(const Rectangle& rectangle, const Rectangle& into, std::string_view scaleMode,
                             bool pixelPerfect) {
    Rectangle result;
    return fit(rectangle, into, scaleMode, pixelPerfect, result);
}

Rectangle& RectangleUtil::fit(const Rectangle& rectangle, const Rectangle& into, std::string_view scaleMode,
                              bool pixelPerfect, Rectangle& resultRect) {
    if (!ScaleMode::isValid(scaleMode))
        throw host::ArgumentError(std::string(messages::INVALID_SCALE_MODE) + std::string(scaleMode));

    const double width = rectangle.width;
    const double height = rectangle.height;
    const double factorX = into.width / width;
    const double factorY = into.height / height;
    double factor = 1;
    if (scaleMode == ScaleMode::SHOW_ALL) {
        factor = factorX < factorY ? factorX : factorY;
        if (pixelPerfect) factor = nextSuitableScaleFactor(factor, false);
    } else if (scaleMode == ScaleMode::NO_BORDER) {
        factor = factorX > factorY ? factorX : factorY;
        if (pixelPerfect) factor = nextSuitableScaleFactor(factor, true);
    }
    // Every input is read before the result is written: resultRect may be one of the inputs.
    resultRect.setTo(into.x + (into.width - width * factor) / 2, into.y + (into.height - height * factor) / 2,
                     width * factor, height * factor);
    return resultRect;
}

double RectangleUtil::nextSuitableScaleFactor(double factor, bool up) {
    if (std::isnan(factor)) return 1;
    // No whole-pixel factor exists for an empty or inverted target; leave the factor as it is.
    if (factor <= 0 || std::isinf(factor)) return factor;
    if (up) return factor >= 0.5 ? std::ceil(factor) : 1 / (smallestDivisor(factor, 3) - 1);
    return factor >= 1 ? std::floor(factor) : 1 / smallestDivisor(factor, 2);
}

}  // namespace prism::utils
