// Every page of game 2 drawn on the GLES3 device at both screen widths, once it is armed and at rest, and
// compared with the goldens under tests/golden/game/game2/. They were looked at by a person: regenerate
// them with NIMBLE_UPDATE_GOLDENS=1 and look again before committing.
#include <string>

#include <gtest/gtest.h>

#include "PageFixture.h"
#include "host/display/GoldenImage.h"

namespace game::views {
namespace {

class Game2Golden : public test::PageFixture {
protected:
    Game2Golden() : PageFixture(2, {.device = host::HeadlessDriver::Device::Gles, .seed = 22}) {}
};

INSTANTIATE_TEST_SUITE_P(Widths, Game2Golden, ::testing::Values(960, 1136));

TEST_P(Game2Golden, EveryPageAtRest) {
    for (int page = 1; page <= 9; ++page) {
        SCOPED_TRACE(page);
        open(page);
        // Screen 8's large picture has peeked in by then.
        if (page == 8) game.advance(1.0);
        host::testing::expectMatchesGolden(
            *game.driver().capture(),
            "../game/game2/screen" + std::to_string(page) + "-" + std::to_string(GetParam()) + ".png", 2);
        goHome();
    }
}

}  // namespace
}  // namespace game::views
