#include "Game2Fixture.h"

#include <cmath>

#include "game/Assets_iPad.h"
#include "game/data/DataArraysGame2.h"
#include "game/soundControl/SoundTags.h"
#include "game/states/GameStates.h"
#include "game/views/sub/Game2GetSoundLink.h"
#include "host/files/File.h"
#include "host/stage/Random.h"
#include "prism/display/Stage.h"

namespace game::views::test {

using itemObject::Item_iPad1_2;
using prism::display::DisplayObject;
using prism::display::Sprite;

void Game2Fixture::SetUp() {
    host::File::setApplicationDirectory(NIMBLE_BINARY_DIR);
    states::GameStates::sW = GetParam();
    states::GameStates::sH = 640;
    states::GameStates::xDev = GetParam() == 1136 ? 88 : 0;
    sub::Game2GetSoundLink::resetCounters();
    host::Random::seed(22);
    makeDriver(GetParam(), 640);
    makePrism().start();
    driver->runFrames(2);
}

void Game2Fixture::TearDown() {
    if (mView) leave();
    EXPECT_TRUE(driver->errors().empty()) << ::testing::PrintToString(driver->errors());
    Assets_iPad::reset();
    states::GameStates::reset();
    sub::Game2GetSoundLink::resetCounters();
    PrismFixture::TearDown();
}

Game2Screens& Game2Fixture::open(int page) {
    mView = host::make<Game2Screens>();
    view = mView.get();
    view->setScreenNumber(page);
    prism->stage()->addChild(mView);
    // The background's wait, then the page fills.
    runSeconds(1.0 + fillTime(page));
    EXPECT_TRUE(view->armed());
    return *view;
}

double Game2Fixture::fillTime(int page) {
    const auto index = static_cast<std::size_t>(page - 1);
    const bool dragPage = page == 3 || page == 7 || page == 9;
    const auto placements = data::DataArraysGame2::ItemsArrays[index].size() * (dragPage ? 2 : 1);
    // One pacing step per item and one more that arms the page, and the last item's slide.
    return 0.3 * static_cast<double>(placements + 1) + 0.6;
}

void Game2Fixture::turnPage(double step) {
    swipe(step);
    // The slide, the new background's wait, the later page's wait, then the page fills.
    runSeconds(1.0 + 1.0 + 2.0 + fillTime(view->screenNumber()));
    EXPECT_TRUE(view->armed());
}

void Game2Fixture::leave() {
    mView->removeGameListeners();
    mView->removeFromParent();
    mView = nullptr;
    view = nullptr;
}

void Game2Fixture::runSeconds(double seconds) { driver->runFrames(static_cast<int>(std::lround(seconds * 60))); }

Sprite& Game2Fixture::items() const { return dynamic_cast<Sprite&>(*view->getChildAt(1)); }

Item_iPad1_2* Game2Fixture::item(std::string_view prefix) const {
    for (int i = 0; i < items().numChildren(); ++i) {
        auto* found = dynamic_cast<Item_iPad1_2*>(items().getChildAt(i));
        if (found && found->itemFace == prefix) return found;
    }
    return nullptr;
}

Sprite& Game2Fixture::largePictureLayer() const { return dynamic_cast<Sprite&>(*items().getChildAt(0)); }

Item_iPad1_2* Game2Fixture::largePicture() const {
    Sprite& layer = largePictureLayer();
    return layer.numChildren() > 0 ? dynamic_cast<Item_iPad1_2*>(layer.getChildAt(0)) : nullptr;
}

host::geom::Point Game2Fixture::middle(const DisplayObject& object) const {
    const host::geom::Rectangle bounds = object.getBounds(prism->stage());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

void Game2Fixture::tap(const DisplayObject& object) {
    const host::geom::Point at = middle(object);
    driver->press(at.x, at.y);
    driver->runFrames(1);
    driver->release(at.x, at.y);
    driver->runFrames(1);
}

void Game2Fixture::drag(const DisplayObject& piece, double x, double y, bool release) {
    host::geom::Point at = middle(piece);
    const host::geom::Point end{x + piece.width() / 2, y + piece.height() / 2};
    driver->press(at.x, at.y);
    driver->runFrames(1);
    const double distance = std::hypot(end.x - at.x, end.y - at.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(distance / 40)));
    const host::geom::Point start = at;
    for (int i = 1; i <= steps; ++i) {
        at = {start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps};
        driver->move(at.x, at.y);
        driver->runFrames(1);
    }
    if (!release) return;
    driver->release(at.x, at.y);
    driver->runFrames(1);
}

void Game2Fixture::swipe(double step) {
    // Page 3's background between the top shapes and the pieces, where no picture lies on any page.
    const double x = GetParam() / 2.0 + 120, y = 300;
    driver->press(x, y);
    driver->runFrames(1);
    driver->move(x - step, y);
    driver->runFrames(1);
    driver->release(x - step, y);
    driver->runFrames(1);
}

std::vector<std::string> Game2Fixture::voices() {
    std::vector<std::string> heard;
    const auto& entries = driver->sound().entries();
    for (; mVoicesRead < entries.size(); ++mVoicesRead) {
        const auto& entry = entries[mVoicesRead];
        if (entry.change == host::SoundSink::Change::Play && entry.tag == soundControl::SoundTags::ITEM)
            heard.push_back(entry.url);
    }
    return heard;
}

}  // namespace game::views::test
