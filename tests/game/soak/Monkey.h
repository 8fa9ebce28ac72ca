#pragma once
// A seeded player that never tires: it taps, presses, drags, swipes, pauses and sends the application to
// the background and back, at random stage points, on the harness's virtual clock.
//
// A uniform tap rarely lands on a small button, and a run that never leaves the home screen proves
// little; so part of its moves aim at what the player can touch now (a button or an item whose centre
// the stage's touch test gives back), and the rest fall anywhere on the stage. An aimed tap first picks a
// kind of button, each as likely as the others: the menu's game buttons, its thumbnails, its home button,
// its music switch, and every other button (a game's home and music buttons, game 3's question). So nine
// thumbnails do not crowd out the one home button that leads to the other games, and a run goes round
// all three games many times an hour.
//
// Its choices come from its own generator, never from the game's host::Random, so the same seed gives
// the same run whatever the game draws.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "GameHarness.h"
#include "host/geom/Point.h"
#include "prism/display/DisplayObject.h"

namespace game::test {

class Monkey {
public:
    Monkey(GameHarness& game, std::uint64_t seed);

    // One move followed by a short pause; runs the frames both take.
    void act();
    // A tap on a reachable button (anywhere when there is none), then a pause.
    void tapButton();

private:
    using Point = host::geom::Point;

    // The centre of `object` when a touch there reaches it now.
    std::optional<Point> reachable(const prism::display::DisplayObject* object) const;
    // The centres of the reachable buttons, one list per kind (kinds with none left out).
    std::vector<std::vector<Point>> reachableButtons() const;
    std::vector<Point> reachableItems() const;
    // A reachable button (a kind first, then one of that kind), or a uniform point when there is none.
    // A reachable item, or else a button.
    Point aimAtButton();
    Point aimAtItem();
    Point oneOf(const std::vector<Point>& points);
    Point anywhere();
    // 0 to count - 1.
    std::size_t pick(std::size_t count);
    double uniform(double low, double high);
    void pause(double low, double high);

    void drag(Point from, Point to);
    void swipe();
    void longPress();
    void background();

    GameHarness& mGame;
    std::mt19937_64 mRandom;
};

}  // namespace game::test
