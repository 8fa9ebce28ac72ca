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
    // The page in small with its items, and its theme word under it.
    void thumbnail(int game, int screen) const;

    static std::string_view themeOf(int game, int screen);

private:
    // The page's scene with the 960-wide design at x + offset; `narrow`: as the 960-wide stage shows it.
    void scene(int game, int screen, double offset, bool narrow) const;
    void maze(double offset, double width) const;

    const Canvas& mCanvas;
    const AssetPlan& mPlan;
};

}  // namespace makeassets
