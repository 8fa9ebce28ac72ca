#pragma once
// Vector drawing commands of a Shape, replayed anti-aliased with cairo whenever the shape is painted.
//
// As on the platform: a circle drawn while a fill is open belongs to that fill, and the fill is
// painted (even-odd, so overlapping circles of one fill cut holes) when the fill ends; every circle
// drawn while a line style is set is stroked with that style, above the fill. A stroke is centred on
// the outline; thickness 0 draws a hairline. Colours are 0xRRGGBB with a separate alpha from 0 to 1.
#include <cstdint>
#include <optional>
#include <vector>

#include "host/geom/Rectangle.h"

namespace host {

class Canvas;

class Graphics {
public:
    // Sets the style of the lines drawn from now on; NaN thickness switches lines off.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1.0);
    void beginFill(std::uint32_t color, double alpha = 1.0);
    void drawCircle(double x, double y, double radius);
    void endFill();
    // Forgets every command and style.
    void clear();

    // Grows with every command, so the owning shape knows when to repaint.
    std::uint64_t version() const { return mVersion; }
    // The area painted, strokes included.
    geom::Rectangle bounds() const;
    void paint(Canvas& canvas) const;

private:
    struct Paint {
        std::uint32_t color;
        double alpha;
    };
    struct Line {
        double thickness;
        Paint paint;
    };
    struct Circle {
        double x, y, radius;
        std::optional<Line> line;
    };
    // Circles under one fill (or none), in drawing order.
    struct Group {
        std::optional<Paint> fill;
        std::vector<Circle> circles;
    };

    Group& openGroup();

    std::vector<Group> mGroups;
    std::optional<Line> mLine;
    bool mFillOpen = false;
    std::uint64_t mVersion = 0;
};

}  // namespace host
