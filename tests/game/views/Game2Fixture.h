#pragma once
// Game 2's view on a running framework instance with the generated assets, at the stage width given as
// the test parameter (960 or 1136): open a page, find its pictures by prefix, touch and drag them at
// stage coordinates, and read the item voices that sounded.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/Game2Screens.h"
#include "host/display/ImageDecoder.h"
#include "host/media/DecodeWorker.h"
#include "prism/core/PrismFixture.h"
#include "prism/display/Sprite.h"

namespace game::views::test {

class Game2Fixture : public prism_test::PrismFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new view opened at `page`, run until the page is armed and its last item has come to rest.
    Game2Screens& open(int page);
    // Leaves the game as the main view does once the view has faded out.
    void leave();
    void runSeconds(double seconds);

    // The item layer, and the picture, target or piece of the page with this prefix (null if none).
    prism::display::Sprite& items() const;
    itemObject::Item_iPad1_2* item(std::string_view prefix) const;
    // Screen 8's large picture, if one is shown, and the layer that carries it.
    itemObject::Item_iPad1_2* largePicture() const;
    prism::display::Sprite& largePictureLayer() const;

    // A press and release on the middle of `object`, one frame apart.
    void tap(const prism::display::DisplayObject& object);
    // Presses on the middle of `piece` and moves it, in steps short of a swipe, until its top-left corner
    // lies at (x, y) in stage coordinates; releases only when `release` is set.
    void drag(const prism::display::DisplayObject& piece, double x, double y, bool release = true);
    // One move step of `step` points to the left (positive) or right, on an empty spot of the page.
    void swipe(double step);
    // A swipe that turns the page, run until the new page is armed and at rest.
    void turnPage(double step);

    // The item voices that sounded since the last call, in order.
    std::vector<std::string> voices();

    Game2Screens* view = nullptr;

private:
    // From the first item placed to the page at rest.
    static double fillTime(int page);
    host::geom::Point middle(const prism::display::DisplayObject& object) const;

    host::Ref<Game2Screens> mView;
    std::size_t mVoicesRead = 0;
    host::ImageDecoder::InlineForTests mInlineImages;
    host::DecodeWorker::InlineForTests mInlineSounds;
};

}  // namespace game::views::test
