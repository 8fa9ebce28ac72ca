// Game 1's first page on a running framework instance with the generated assets, at both stage widths.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appbus/control/AppEventDispatcher.h"
#include "game/Assets_iPad.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/states/GameStates.h"
#include "game/views/Game1Screens.h"
#include "host/display/ImageDecoder.h"
#include "host/files/File.h"
#include "motion/core/MotionEngine.h"
#include "prism/core/PrismFixture.h"
#include "prism/extensions/tavro/Library.h"

namespace game::views {
namespace {

using host::Ref;

// The parameter is the stage width in points. WithParamInterface is added separately because the
// fixture base is PrismFixture and not TestWithParam.
class Game1FirstPageTest : public prism_test::PrismFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        host::File::setApplicationDirectory(NIMBLE_BINARY_DIR);
        states::GameStates::sW = GetParam();
        states::GameStates::sH = 640;
        // On the wide stage the content moves right by half the extra width: (1136 - 960) / 2 =
        // 88.
        states::GameStates::xDev = GetParam() == 1136 ? 88 : 0;
        makeDriver(GetParam(), 640);
        makePrism().start();
        driver->runFrames(2);
    }
    void TearDown() override {
        // The asset catalogue and the stage sizes are static, so they are reset here or the next
        // test would start with this one's values.
        Assets_iPad::reset();
        states::GameStates::reset();
        PrismFixture::TearDown();
    }
    host::ImageDecoder::InlineForTests inlineDecoding;
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so a product that
    // lands just under a whole number loses no frame.
    void runSeconds(double seconds) { driver->runFrames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_P(Game1FirstPageTest, BuildsThePageAndArmsItAfterTheLastItem) {
    auto view = host::make<Game1Screens>();
    view->setScreenNumber(3);
    int loaded = 0;
    view->addEventListener("assetsLoaded", prism::events::listener([&] { ++loaded; }));
    prism->stage()->addChild(view);
    // 0.9 s lies before the one-second wait for the atlas and the next 0.5 s crosses it, so the
    // two checks bracket the moment of loading.
    runSeconds(0.9);
    EXPECT_FALSE(prism::extensions::tavro::Library::getIntance().textureExist("game1Screen3TextureAtlas"));
    runSeconds(0.5);
    EXPECT_EQ(loaded, 1);
    // Eight items at 0.3 s each need about 2.4 s after loading, so 3 s is enough to arm the page.
    runSeconds(3);
    EXPECT_TRUE(view->armed());
    // Background, item layer, home, play, stop.
    ASSERT_EQ(view->numChildren(), 5);
    auto* items = dynamic_cast<prism::display::Sprite*>(view->getChildAt(1));
    ASSERT_EQ(items->numChildren(), 8);
    const double xDev = states::GameStates::xDev;
    EXPECT_EQ(items->getChildAt(0)->x(), 70 + xDev);
    EXPECT_EQ(items->getChildAt(7)->x(), 130 + xDev);
    EXPECT_EQ(items->getChildAt(7)->y(), 230);
    EXPECT_EQ(view->getChildAt(2)->x(), 20);
    EXPECT_EQ(view->getChildAt(3)->x(), GetParam() - 48 - 20);
    EXPECT_FALSE(view->getChildAt(4)->visible());
    EXPECT_TRUE(driver->errors().empty());
    view->removeGameListeners();
}

TEST_P(Game1FirstPageTest, ASwipeTurnsToTheNextPage) {
    auto view = host::make<Game1Screens>();
    view->setScreenNumber(3);
    prism->stage()->addChild(view);
    runSeconds(4.5);
    ASSERT_TRUE(view->armed());
    // The finger goes from 500 to 449 in a single move, a step of -51, just past the 50 points
    // that a page turn needs.
    driver->press(500, 320);
    driver->runFrames(1);
    driver->move(449, 320);
    driver->runFrames(1);
    driver->release(449, 320);
    driver->runFrames(1);
    EXPECT_EQ(view->screenNumber(), 4);
    EXPECT_FALSE(view->armed());
    // A turn takes 4.0 s up to the first item, then page 4 places seven items 0.3 s apart; the
    // other 0.2 s is slack for frame rounding.
    runSeconds(4.2 + 7 * 0.3);
    EXPECT_TRUE(view->armed());
    EXPECT_FALSE(prism::extensions::tavro::Library::getIntance().textureExist("game1Screen3TextureAtlas"));
    auto* items = dynamic_cast<prism::display::Sprite*>(view->getChildAt(1));
    EXPECT_EQ(items->numChildren(), 7);
    EXPECT_TRUE(driver->errors().empty());
    view->removeGameListeners();
    // Removing the listeners also gives up the atlas of the current page, not only those of pages
    // already left.
    EXPECT_FALSE(prism::extensions::tavro::Library::getIntance().textureExist("game1Screen4TextureAtlas"));
}

INSTANTIATE_TEST_SUITE_P(Widths, Game1FirstPageTest, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::views
