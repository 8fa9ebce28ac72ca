#pragma once
// Finding game 3's view in a harness run, waiting for its page to be set up and taking its pieces, for
// the scenario, golden and playthrough tests.
#include <functional>
#include <stdexcept>

#include "GameHarness.h"
#include "game/views/Game3Screens.h"
#include "prism/display/Button.h"

namespace game::views::test3 {

// The open game 3 view, or null.
inline Game3Screens* game3View(const game::test::GameHarness& game) {
    const auto found = game.findAll([](const prism::display::DisplayObject& object) {
        return dynamic_cast<const Game3Screens*>(&object);
    });
    return found.empty() ? nullptr : static_cast<Game3Screens*>(found.front());
}

// Where a finger takes a piece: its centre, unless the home button (above every item, at (20, 20) on
// both stages) covers that; then near the piece's right edge.
inline host::geom::Point grip(const game::test::GameHarness& game,
                              const prism::display::DisplayObject& piece) {
    const host::geom::Point middle = game::test::GameHarness::centre(piece);
    const auto home = game.findAll([](const prism::display::DisplayObject& object) {
        return dynamic_cast<const prism::display::Button*>(&object) && object.x() == 20 && object.y() == 20;
    });
    if (home.empty() || !home.front()->getBounds(home.front()->stage()).containsPoint(middle)) return middle;
    const auto bounds = piece.getBounds(piece.stage());
    return {bounds.right() - 8, middle.y};
}

// Runs frames until the view's page is armed (`eachFrame` sees the view after every frame), then half a
// second more, so that the last item has finished sliding in.
inline Game3Screens& untilSetUp(game::test::GameHarness& game,
                                const std::function<void(Game3Screens&)>& eachFrame = {}) {
    for (int frame = 0; frame < 20 * 60; ++frame) {
        game.frames();
        Game3Screens* view = game3View(game);
        if (view && eachFrame) eachFrame(*view);
        if (view && view->armed()) {
            game.advance(0.5);
            return *view;
        }
    }
    throw std::runtime_error("the page was never armed");
}

}  // namespace game::views::test3
