// Every page of game 3 as the child sees it once the page is set up, drawn on the GLES3 device at both
// stage widths. The goldens under tests/golden/game/game3/ were looked at by a person: regenerate them
// with NIMBLE_UPDATE_GOLDENS=1 and look again before committing.
#include <gtest/gtest.h>

#include <string>

#include "PageFixture.h"
#include "host/display/GoldenImage.h"

namespace game::views {
namespace {

class Game3Golden : public test::PageFixture {
protected:
    Game3Golden() : PageFixture(3, {.device = host::HeadlessDriver::Device::Gles}) {}
};

TEST_P(Game3Golden, EveryPageOnceSetUp) {
    open(1);
    for (int page = 1; page <= 7; ++page) {
        ASSERT_EQ(view().screenNumber(), page);
        host::testing::expectMatchesGolden(
            *game.driver().capture(),
            "../game/game3/page" + std::to_string(page) + "-" + std::to_string(GetParam()) + ".png", 2);
        if (page < 7) turnPage(-120);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, Game3Golden, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::views
