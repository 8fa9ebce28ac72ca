// Every page of game 1 drawn on the GLES3 device at both widths, compared with the goldens under
// tests/golden/game/game1/ (regenerate with NIMBLE_UPDATE_GOLDENS=1 and look at each before committing).
#include <string>

#include <gtest/gtest.h>

#include "PageFixture.h"
#include "host/display/GoldenImage.h"

namespace game::views {
namespace {

class Game1Golden : public test::PageFixture {
protected:
    Game1Golden() : PageFixture(1, {.device = host::HeadlessDriver::Device::Gles}) {}
};

TEST_P(Game1Golden, EveryPageAtRest) {
    open(1);
    for (int page = 1; page <= 9; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        host::testing::expectMatchesGolden(
            *game.driver().capture(),
            "../game/game1/page" + std::to_string(page) + "-" + std::to_string(GetParam()) + ".png", 2);
        if (page < 9) turnPage(-60);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, Game1Golden, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::views
