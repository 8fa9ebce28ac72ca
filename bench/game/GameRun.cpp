#include "GameRun.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "host/core/System.h"
#include "prism/display/Stage.h"

namespace game::bench {

namespace {

constexpr double HOME_SCREEN_SLIDES = 2.5;  // the title, the caterpillar and the game buttons
constexpr double LAST_ITEM_SLIDE = 0.5;     // a page is armed as its last item starts sliding in
constexpr double SUB_MENU_SEQUENCE = 5.0;   // the thumbnails and the prompt
constexpr auto WALK_LIMIT = std::chrono::minutes(1);
constexpr auto WINDOW_FRAME = std::chrono::microseconds(16667);

}  // namespace

GameRun::GameRun(Device device, Pace pace)
    // The allocator as the game's launcher sets it, before the game starts.
    : mAllocator(host::System::useAllocator(host::System::Allocator::Game)),
      mGame({.device = device, .threadedDecoding = true}),
      mPace(pace) {}

views::PagedGameScreens* GameRun::page() const {
    views::MainView* root = mGame.mainView();
    return root ? dynamic_cast<views::PagedGameScreens*>(root->gameScreens()) : nullptr;
}

template <class Done>
void GameRun::runUntil(Done done, const std::string& what, FrameTimes* times) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > WALK_LIMIT)
            throw std::runtime_error("the game never reached " + what);
        frame(times);
    }
}

void GameRun::frame(FrameTimes* times) {
    if (!times) {
        mGame.frames(1);
    } else {
        if (mPace == Pace::Window) {
            std::this_thread::sleep_until(mNextFrame);
            mNextFrame = std::chrono::steady_clock::now() + WINDOW_FRAME;
        }
        times->measure([this] { mGame.frames(1); });
    }
    // The recording device logs every call; kept, the log would grow through the run and its
    // reallocations land on a measured frame.
    mGame.driver().gpuCalls().clear();
}

void GameRun::frames(int count, FrameTimes* times) {
    for (int i = 0; i < count; ++i) frame(times);
}

void GameRun::tapOn(const prism::display::DisplayObject& object, FrameTimes* times) {
    const auto bounds = object.getBounds(object.stage());
    mGame.driver().tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    frame(times);
}

void GameRun::toHomeScreen(FrameTimes* times) {
    runUntil([this] { return mGame.mainMenu() && mGame.mainMenu()->pic(); }, "the home screen", times);
    frame(times);
}

void GameRun::toStillHomeScreen(FrameTimes* times) {
    toHomeScreen(times);
    frames(static_cast<int>(HOME_SCREEN_SLIDES * 60), times);
}

void GameRun::openSubMenu(int gameNumber, FrameTimes* times) {
    tapOn(*mGame.mainMenu()->gameButton(gameNumber), times);
    frames(static_cast<int>(SUB_MENU_SEQUENCE * 60), times);
}

void GameRun::openFromThumbnail(int pageNumber, FrameTimes* times) {
    tapOn(*mGame.mainMenu()->thumbnails().at(static_cast<std::size_t>(pageNumber - 1)), times);
    untilPageReady(pageNumber, times);
}

void GameRun::turnPage(FrameTimes* times) {
    const views::PagedGameScreens& view = *page();
    int next = view.screenNumber() + mTurnStep;
    if (next < 1 || next > view.screensNumber()) {
        mTurnStep = -mTurnStep;
        next = view.screenNumber() + mTurnStep;
    }
    // One move step well past the swipe threshold, low on the page where no item lies.
    const double fingerDx = -mTurnStep * 2 * views::PagedGameScreens::SWIPE_STEP;
    const double x = mGame.prism()->stage()->stageWidth() / 2.0 - fingerDx / 2;
    const double y = mGame.prism()->stage()->stageHeight() - 8;
    mGame.driver().press(x, y);
    frame(times);
    mGame.driver().move(x + fingerDx, y);
    frame(times);
    mGame.driver().release(x + fingerDx, y);
    frame(times);
    untilPageReady(next, times);
}

void GameRun::untilPageReady(int pageNumber, FrameTimes* times) {
    runUntil([this, pageNumber] { return page() && page()->screenNumber() == pageNumber && page()->armed(); },
             "page " + std::to_string(pageNumber) + " ready", times);
    frames(static_cast<int>(LAST_ITEM_SLIDE * 60), times);
}

}  // namespace game::bench
