#pragma once
// Growing a painted area: the smallest rectangle holding both; an empty operand adds nothing.
#include <algorithm>

#include "host/geom/Rectangle.h"

namespace host {

inline geom::Rectangle united(const geom::Rectangle& a, const geom::Rectangle& b) {
    if (b.isEmpty()) return a;
    if (a.isEmpty()) return b;
    const double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

}  // namespace host
