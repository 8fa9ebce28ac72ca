// The home screen and the three sub-menus drawn on the GLES3 device and compared with the goldens under
// tests/golden/game/menu/, which were looked at by a person: regenerate them with NIMBLE_UPDATE_GOLDENS=1
// and look again before committing. The virtual clock makes every frame repeat exactly (the bobbing and
// the ladybug included).
#include <string>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "host/display/GoldenImage.h"

namespace game::test {
namespace {

class MenuGoldenTest : public MenuFixture, public ::testing::TestWithParam<int> {
protected:
    MenuGoldenTest() : MenuFixture(GetParam(), host::HeadlessDriver::Device::Gles) {}

    void expectFrameMatches(const std::string& name) {
        host::testing::expectMatchesGolden(
            *game->driver().capture(), "../game/menu/" + name + "-" + std::to_string(width()) + ".png", 2);
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, MenuGoldenTest, ::testing::Values(960, 1136));

TEST_P(MenuGoldenTest, HomeScreenWithTheLadybugOnItsWay) {
    runTo(4);
    expectFrameMatches("home");
}

TEST_P(MenuGoldenTest, EachSubMenuWithItsThumbnailsAtRest) {
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        runTo(2.5);  // the home screen at rest
        tapOn(*menu().gameButton(number));
        ASSERT_NE(menu().subMenu(), nullptr);
        mark();
        runTo(5);  // the last thumbnail rests at 4.7 s
        ASSERT_EQ(menu().subMenu()->gameNumber(), number);
        ASSERT_EQ(game->frameButtons()->homeButton().x(), 20);
        expectFrameMatches("game" + std::to_string(number));
        tapOn(game->frameButtons()->homeButton());
        runUntil([&] { return menu().pic() != nullptr; });
        mark();
    }
}

}  // namespace
}  // namespace game::test
