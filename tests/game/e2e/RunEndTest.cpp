// The end of a run at any moment of it.
//
// The program ends a run through host::Launcher::endRun, with the game's shutDown as the application's
// part, and then the process destroys its statics. Whatever of the run is still alive then goes in that
// destruction, in an order nobody chose: a screen released after the tween engine has gone ends its scope
// into the destroyed engine, and the program crashes on its way out. So a run is ended here, in this one
// process, through the program's own endRun at every 25th frame of a route through the home screen, a
// sub-menu, the maze page with a drag of the mouse, a page turn, a page with items, home again and a
// second game, and afterwards nothing of the run may be alive: no display object, texture or tween.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>

#include "GameHarness.h"
#include "host/app/InputScript.h"
#include "host/core/LiveCount.h"
#include "motion/MotionTween.h"
#include "motion/core/MotionEngine.h"
#include "prism/display/DisplayObject.h"
#include "prism/textures/Texture.h"

namespace game::test {
namespace {

using Phase = views::MainMenu::Phase;

// At 1136x640; the comments in the file say where each step goes (TheRouteGoesWhereItSays checks it).
const std::filesystem::path kRoute = NIMBLE_SOURCE_DIR "/tests/game/e2e/route-through-the-game.txt";
constexpr int kRouteFrames = 4000;

// What a run leaves of itself in the process.
struct Alive {
    std::size_t displayObjects = host::LiveCount<prism::display::DisplayObject>::live();
    std::size_t textures = host::LiveCount<prism::textures::Texture>::live();
    std::size_t tweens = host::LiveCount<motion::MotionTween>::live();

    bool operator==(const Alive&) const = default;
    friend void PrintTo(const Alive& alive, std::ostream* out) {
        *out << alive.displayObjects << " display objects, " << alive.textures << " textures, " << alive.tweens
             << " tweens";
    }
};

class RunEndTest : public ::testing::TestWithParam<int> {
protected:
    static void followRoute(GameHarness& game) { game.driver().schedule(host::InputScript::load(kRoute)); }
};

TEST_P(RunEndTest, LeavesNothingOfTheRunAlive) {
    const Alive before;
    GameHarness game;
    followRoute(game);
    game.frames(GetParam());
    game.endRun();
    EXPECT_EQ(Alive(), before);
    EXPECT_FALSE(motion::core::MotionEngine::instance().started());
    EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

INSTANTIATE_TEST_SUITE_P(EveryTwentyFifthFrame, RunEndTest, ::testing::Range(25, kRouteFrames + 1, 25),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Frame" + std::to_string(info.param);
                         });

// The moments above are only worth as much as the route: it goes where its comments say.
TEST_F(RunEndTest, TheRouteGoesWhereItSays) {
    GameHarness game;
    followRoute(game);
    auto at = [&](int frame) {
        game.frames(frame - game.driver().frame());
        return game.page();
    };
    at(699);
    ASSERT_EQ(game.mainMenu()->phase(), Phase::subMenu);
    views::PagedGameScreens* maze = at(999);
    ASSERT_TRUE(maze && maze->armed());
    ASSERT_EQ(maze->gameNumber(), 3);
    ASSERT_EQ(maze->screenNumber(), 4);
    const itemObject::Item_iPad1_2* mouse = game.item("mSmall_");
    ASSERT_NE(mouse, nullptr);
    const double mouseX = mouse->x();
    at(1014);
    EXPECT_NE(mouse->x(), mouseX) << "the drag did not take the mouse";
    EXPECT_TRUE(at(1749)->armed());
    EXPECT_EQ(game.page()->screenNumber(), 5);
    EXPECT_TRUE(at(2249)->armed());
    EXPECT_EQ(game.page()->screenNumber(), 4);
    EXPECT_EQ(at(2549), nullptr);
    EXPECT_EQ(game.mainMenu()->phase(), Phase::subMenu);
    EXPECT_TRUE(at(2949)->armed());
    EXPECT_EQ(game.page()->screenNumber(), 3);
    EXPECT_EQ(at(3249), nullptr);
    EXPECT_EQ(game.mainMenu()->phase(), Phase::subMenu);
    at(3549);
    EXPECT_EQ(game.mainMenu()->phase(), Phase::home);
    at(3879);
    EXPECT_EQ(game.mainMenu()->phase(), Phase::subMenu);
    views::PagedGameScreens* last = at(kRouteFrames);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->gameNumber(), 2);
    EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

}  // namespace
}  // namespace game::test
