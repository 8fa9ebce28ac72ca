#pragma once

#include "AssetPlan.h"
#include "Canvas.h"

namespace makeassets {

// Page backgrounds and sub-menu thumbnails. A background is drawn for the 960-wide design frame; on a
// wider canvas the design is shifted right by the extra width's half-band (88 on 1136) and the bands
// carry the scenery's backdrop.
class ScenePainter {
public:
    ScenePainter(const Canvas& canvas, const AssetPlan& plan) : mCanvas(canvas), mPlan(plan) {}

    void background(int game, int screen) const;
    // A quarter-size miniature of the page with its items, and the theme word.
    void thumbnail(int game, int screen) const;

    static std::string_view themeOf(int game, int screen);

private:
    void design(int game, int screen, double offset) const;
    void maze(double offset) const;

    const Canvas& mCanvas;
    const AssetPlan& mPlan;
};

}  // namespace makeassets
