#pragma once

#include <span>
#include <string_view>

#include "Canvas.h"

namespace makeassets {

// A picture drawn with vector shapes, for things no emoji shows (a submarine, a kennel, a jar of jam, the
// truck's parts). Drawn in the calm, flat style of the emoji set: rounded shapes, a few flat colours with
// one lighter or darker shade, a soft outline of a darker tone of the fill, no text.
//
// `draw` paints into the box (0, 0, width, height) of the canvas's current transform, where
// width / height == aspect (or any box, when a picture stretches it). One function may serve several entries:
// `variant` tells it which
// ("sparrow" for "bird-sparrow"), and is empty when there is one.
struct Drawing {
    std::string_view name;
    double aspect;
    void (*draw)(const Canvas& canvas, double width, double height, std::string_view variant);
    std::string_view variant = {};
};

struct Drawings {
    Drawings() = delete;

    static std::span<const Drawing> all();
    // Throws naming the drawing when there is none of that name.
    static const Drawing& find(std::string_view name);
};

}  // namespace makeassets
