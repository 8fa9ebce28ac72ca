/*
 * Turns a seeded stream of random numbers into player input on the game harness. Each move looks
 * up afresh what can be touched, picks a target or a free point, sends the touches and then lets
 * virtual time pass. All draws come from one generator, so adding, removing or reordering a draw
 * changes the rest of the run for a given seed.
 */
#include "Monkey.h"

#include <algorithm>
#include <utility>

#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/MainMenu.h"
#include "prism/core/Prism.h"
#include "prism/display/Button.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/display/Stage.h"

namespace game::test {

using prism::display::DisplayObject;

namespace {

// True when `hit` is `target` or lies inside it.
bool within(const DisplayObject* hit, const DisplayObject& target) {
    // Climbs from the touched object to its ancestors, because a touch usually lands on a child
    // such as a button's picture. A touch that hit nothing is null and gives false.
    for (const DisplayObject* object = hit; object; object = object->parent())
        if (object == &target) return true;
    return false;
}

}  // namespace

Monkey::Monkey(GameHarness& game, std::uint64_t seed) : mGame(game), mRandom(seed) {}

// One roll picks the move, and each limit is the sum of the shares so far: 25% button taps, 20%
// item taps, 15% drags, 12% swipes, 13% taps anywhere, 5% long presses, 3% trips to the background
// and 7% waiting. A roll of 0.5, for example, is a drag.
void Monkey::act() {
    const double roll = uniform(0, 1);
    if (roll < 0.25) {
        const Point at = aimAtButton();
        mGame.tap(at.x, at.y);
    } else if (roll < 0.45) {
        const Point at = aimAtItem();
        mGame.tap(at.x, at.y);
    } else if (roll < 0.60) {
        const Point from = aimAtItem();
        drag(from, uniform(0, 1) < 0.5 ? aimAtItem() : anywhere());
    } else if (roll < 0.72) {
        swipe();
    } else if (roll < 0.85) {
        const Point at = anywhere();
        mGame.tap(at.x, at.y);
    } else if (roll < 0.90) {
        longPress();
    } else if (roll < 0.93) {
        background();
    } else {
        pause(0.5, 3);  // watching
    }
    pause(0.05, 0.8);
}

void Monkey::tapButton() {
    const Point at = aimAtButton();
    mGame.tap(at.x, at.y);
    pause(0.05, 0.8);
}

std::optional<Monkey::Point> Monkey::reachable(const DisplayObject* object) const {
    // An object that is null or off the stage has no stage to test against and counts as
    // unreachable.
    prism::display::Stage* stage = object ? object->stage() : nullptr;
    if (!stage) return std::nullopt;
    const host::geom::Rectangle bounds = object->getBounds(stage);
    const Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    // Something lying over the centre takes the touch, and then the object does not count even if
    // its edges are free.
    if (!within(stage->hitTest(centre, true), *object)) return std::nullopt;
    return centre;
}

std::vector<std::vector<Monkey::Point>> Monkey::reachableButtons() const {
    std::vector<std::vector<const DisplayObject*>> kinds(1);  // the first: every other button
    if (const views::MainMenu* menu = mGame.mainMenu()) {
        kinds.push_back({menu->gameButton(1), menu->gameButton(2), menu->gameButton(3)});
        kinds.emplace_back();
        for (const auto& thumbnail : menu->thumbnails()) kinds.back().push_back(thumbnail.get());
        kinds.push_back({&menu->frameButtons().homeButton()});
        kinds.push_back({&menu->frameButtons().playSound(), &menu->frameButtons().stopSound()});
    }
    // Finds the menu's own buttons too, so those already listed under a kind are skipped;
    // otherwise they would be drawn from two lists.
    for (const DisplayObject* button : mGame.findAll([](const DisplayObject& object) {
             return dynamic_cast<const prism::display::Button*>(&object) != nullptr;
         }))
        if (std::none_of(kinds.begin() + 1, kinds.end(), [button](const auto& kind) {
                return std::find(kind.begin(), kind.end(), button) != kind.end();
            }))
            kinds.front().push_back(button);

    std::vector<std::vector<Point>> centres;
    for (const auto& kind : kinds) {
        std::vector<Point> points;
        for (const DisplayObject* button : kind)
            if (const std::optional<Point> centre = reachable(button)) points.push_back(*centre);
        // Kinds with nothing to touch are dropped, so a kind picked later has at least one point.
        if (!points.empty()) centres.push_back(std::move(points));
    }
    return centres;
}

std::vector<Monkey::Point> Monkey::reachableItems() const {
    std::vector<Point> points;
    for (const DisplayObject* item : mGame.findAll([](const DisplayObject& object) {
             return dynamic_cast<const itemObject::Item_iPad1_2*>(&object) != nullptr;
         }))
        if (const std::optional<Point> centre = reachable(item)) points.push_back(*centre);
    return points;
}

Monkey::Point Monkey::aimAtButton() {
    const std::vector<std::vector<Point>> kinds = reachableButtons();
    // With three kinds left, each has a chance of one in three, however many buttons it holds.
    return kinds.empty() ? anywhere() : oneOf(kinds[pick(kinds.size())]);
}

Monkey::Point Monkey::aimAtItem() {
    const std::vector<Point> items = reachableItems();
    // Where there are no items (the sub-menus), a tap meant for one would fall mostly on the thumbnails
    // that fill the screen, and the run would hardly ever go home to another game.
    return items.empty() ? aimAtButton() : oneOf(items);
}

Monkey::Point Monkey::oneOf(const std::vector<Point>& points) {
    return points[pick(points.size())];
}

Monkey::Point Monkey::anywhere() {
    prism::display::Stage* stage = mGame.prism() ? mGame.prism()->stage() : nullptr;
    const double width = stage ? stage->stageWidth() : 960;
    const double height = stage ? stage->stageHeight() : 640;
    // The braces fix the order of the two draws, x before y, so a seed gives the same point with
    // any compiler.
    return {uniform(0, width), uniform(0, height)};
}

std::size_t Monkey::pick(std::size_t count) {
    // The count must be at least 1, as 0 - 1 would wrap to the largest value; callers check for
    // empty lists first.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(mRandom);
}

double Monkey::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(mRandom);
}

void Monkey::pause(double low, double high) {
    mGame.advance(uniform(low, high));
}

void Monkey::drag(Point from, Point to) {
    mGame.press(from.x, from.y);
    const int steps = std::uniform_int_distribution<int>(2, 8)(mRandom);
    for (int step = 1; step <= steps; ++step) {
        // Runs up to exactly 1, so the last move is already at the release point. Four steps give
        // 0.25, 0.5, 0.75 and 1.
        const double t = static_cast<double>(step) / steps;
        mGame.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    mGame.release(to.x, to.y);
}

void Monkey::swipe() {
    const Point from = anywhere();
    const double length = uniform(60, 300);
    mGame.swipe(from.x, from.y, uniform(0, 1) < 0.5 ? -length : length, uniform(-20, 20));
}

void Monkey::longPress() {
    const Point at = anywhere();
    mGame.press(at.x, at.y);
    // Frames run while the finger is down, so the game sees a held touch and not a tap.
    pause(0.2, 1.5);
    mGame.release(at.x, at.y);
}

void Monkey::background() {
    mGame.deactivate();
    // Time passes while the game is inactive, and it is active again before the next move is
    // chosen.
    pause(0.2, 5);
    mGame.activate();
}

}  // namespace game::test
