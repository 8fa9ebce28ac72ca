#pragma once
// Resident memory over page turns, the figure a child paging back and forth for an afternoon moves:
// game 2's first page, then a swipe to the next page and back again every TURN_SECONDS (the new page
// armed well before), then home and a while on the menu. The census's resident
// figure is taken after the early turns, after the last turn and after the idle time on the menu.
//
// The run has the launcher's allocator setting (System::Allocator::Game), and gives back the one it
// found when it ends: memory that the allocator keeps or hands back is exactly what this figure is about.
// Pictures, textures and the driver's storage are freed and made again on every turn, so memory that
// grows with the turns past the early ones is kept for nothing; it is bounded by GROWTH_KB, and going
// home hands back the pages' memory (the menu's figure stays within HOME_SLACK_KB of the early turns').
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "GameHarness.h"

namespace game::test {

class PageTurnRun {
public:
    struct Options {
        int turns = 150;
        int width = 1136;
        host::HeadlessDriver::Device device = host::HeadlessDriver::Device::Gles;
    };
    static constexpr int GAME = 2;
    // Past the first visits of both pages and the caches that fill once (programs, the driver's code).
    static constexpr int EARLY_TURNS = 10;
    static constexpr std::size_t GROWTH_KB = 40 * 1024;
    // The menu holds far less than a page (after 150 turns: 158 MB on the menu, 220 MB after 10 turns);
    // a heap that kept the game's memory stood 11 MB above the early figure after 60 turns. Resident
    // memory differs by a few hundred KB between runs of the same turns (where the driver's threads and
    // the heap's blocks land), which the slack absorbs.
    static constexpr std::size_t HOME_SLACK_KB = 2 * 1024;
    // A swipe every 600 frames: the memory kept for nothing grew with the frames shown as much as with
    // the turns (a turn a second grew it far less than a turn every ten).
    static constexpr double TURN_SECONDS = 10;
    // Ample for the page to load and fill after the swipe.
    static constexpr double TURN_LIMIT_SECONDS = 20;
    // The game fades out and the menu comes back, then stands still for a while.
    static constexpr double IDLE_SECONDS = 20;

    explicit PageTurnRun(Options options);

    void run();

    // Resident KB after EARLY_TURNS, after the last turn, and on the menu after going home.
    std::size_t earlyKb() const { return mEarlyKb; }
    std::size_t lastKb() const { return mLastKb; }
    std::size_t homeKb() const { return mHomeKb; }
    // What went wrong: a page that never came, or memory past its bound; one line each.
    const std::vector<std::string>& faults() const { return mFaults; }
    const GameHarness& game() const { return *mGame; }

    static std::string header();
    std::string row() const;

private:
    bool turn(int number);

    Options mOptions;
    std::optional<GameHarness> mGame;  // launched by run(), under the launcher's allocator settings
    std::size_t mEarlyKb = 0;
    std::size_t mLastKb = 0;
    std::size_t mHomeKb = 0;
    std::vector<std::string> mFaults;
};

}  // namespace game::test
