#pragma once
// The real game for the budget benchmarks, on the 1136 stage: a GameHarness on the device asked for,
// decoding on the worker thread as the window does. (The harness's default, decoding in the turn that
// asks, would put every picture's decoding on a measured frame.) The walks below run frames until the game reaches their end,
// timing each frame into the FrameTimes given, if any.
//
// Frames run back to back on the virtual clock, as fast as the machine goes. A paced run holds each timed
// frame to the window's pace of 60 a second of wall time instead, so that what the game hands to the
// worker (a background prefetched while the pages slide) has the time it has in the window; otherwise a
// 1 s slide would be over in a few milliseconds and the frame that shows the background would wait for
// the worker's result.
#include <chrono>
#include <string>

#include "FrameTimes.h"
#include "GameHarness.h"
#include "game/views/PagedGameScreens.h"
#include "host/core/ScopeGuard.h"

namespace game::bench {

class GameRun {
public:
    using Device = host::HeadlessDriver::Device;

    enum class Pace { Free, Window };

    explicit GameRun(Device device, Pace pace = Pace::Free);

    test::GameHarness& game() noexcept { return mGame; }
    // The open game's view; null in the menu.
    views::PagedGameScreens* page() const;

    // From the launch until the home screen's title has been drawn once.
    void toHomeScreen(FrameTimes* times = nullptr);
    // Until the home screen's slides have ended.
    void toStillHomeScreen(FrameTimes* times = nullptr);
    // The game button of `gameNumber`, until its last thumbnail has come to rest.
    void openSubMenu(int gameNumber, FrameTimes* times = nullptr);
    // The thumbnail of `page` in the sub-menu shown, until that page is ready (armed, last item at rest).
    void openFromThumbnail(int page, FrameTimes* times = nullptr);
    // A swipe to the next page (back from the last page, on again from the first), until it is ready.
    void turnPage(FrameTimes* times = nullptr);
    void frames(int count, FrameTimes* times = nullptr);

private:
    // Runs frames until `done`; throws, naming `what`, if that takes longer than a minute of wall time.
    template <class Done>
    void runUntil(Done done, const std::string& what, FrameTimes* times);
    void frame(FrameTimes* times);
    void tapOn(const prism::display::DisplayObject& object, FrameTimes* times);
    void untilPageReady(int pageNumber, FrameTimes* times);

    host::ScopeGuard<> mAllocator;
    test::GameHarness mGame;
    Pace mPace;
    std::chrono::steady_clock::time_point mNextFrame;
    int mTurnStep = 1;
};

}  // namespace game::bench
