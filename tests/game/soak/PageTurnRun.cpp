/*
 * Opens a game page, swipes back and forth, goes home, and reads the process's resident memory
 * along the way. run() drives it all and calls turn() for each swipe; a page that never arms ends
 * the run early with a line in mFaults. The memory bounds are judged only after the way home, and
 * row() then prints whatever figures were taken, zero where a reading was not reached.
 */
#include "PageTurnRun.h"

#include <iomanip>
#include <sstream>

#include "Census.h"
#include "host/core/System.h"

namespace game::test {

namespace {

constexpr int kColumn = 12;

}  // namespace

PageTurnRun::PageTurnRun(Options options) : mOptions(options) {}

void PageTurnRun::run() {
    // As the game's launcher sets it, before the game starts; the tests after this one get back the
    // setting they would have had without it.
    const auto allocator = host::System::useAllocator(host::System::Allocator::Game);
    // Built after the allocator switch, so the harness allocates under the game's setting. game()
    // dereferences this optional, so it may only be called once run() has got here.
    mGame.emplace(GameHarness::Options{.width = mOptions.width, .device = mOptions.device});
    while (!(mGame->mainMenu() && mGame->mainMenu()->pic()) && mGame->nowMs() < TURN_LIMIT_SECONDS * 1000)
        mGame->frames();
    if (!mGame->openPage(GAME, 1)) {
        mFaults.push_back("page 1 of game " + std::to_string(GAME) + " never took input");
        return;
    }
    for (int number = 1; number <= mOptions.turns; ++number) {
        if (!turn(number)) return;
        if (number == EARLY_TURNS) mEarlyKb = Census::residentKb();
    }
    mLastKb = Census::residentKb();

    mGame->tapOn(mGame->frameButtons()->homeButton());
    mGame->advance(IDLE_SECONDS);
    if (mGame->page()) mFaults.push_back("the game was still open after going home");
    mHomeKb = Census::residentKb();

    // A run of 5 turns never sets mEarlyKb, and against zero any figure would look like growth.
    if (mOptions.turns <= EARLY_TURNS) return;
    // The bound is added rather than the figures subtracted, because the unsigned difference would
    // wrap if memory fell. From 220000 KB early, 260960 KB still passes.
    if (mLastKb > mEarlyKb + GROWTH_KB)
        mFaults.push_back("resident memory grew from " + std::to_string(mEarlyKb) + " KB after " +
                          std::to_string(EARLY_TURNS) + " turns to " + std::to_string(mLastKb) + " KB after " +
                          std::to_string(mOptions.turns) + ", more than " + std::to_string(GROWTH_KB) + " KB");
    if (mHomeKb > mEarlyKb + HOME_SLACK_KB)
        mFaults.push_back("going home kept " + std::to_string(mHomeKb) + " KB, more than the " +
                          std::to_string(mEarlyKb) + " KB after " + std::to_string(EARLY_TURNS) +
                          " turns and " + std::to_string(HOME_SLACK_KB) + " KB");
}

bool PageTurnRun::turn(int number) {
    // Odd turns go on to page 2 (the finger moves left), even ones come back to page 1.
    const double fingerDx = (number % 2 ? -2 : 2) * views::PagedGameScreens::SWIPE_STEP;
    // Taken before the swipe, so loading counts towards the turn: a page armed after 3 s is shown
    // for 7 s more.
    const std::int32_t nextTurnMs = mGame->nowMs() + static_cast<std::int32_t>(TURN_SECONDS * 1000);
    mGame->swipeOnPage(fingerDx);
    if (!mGame->runUntilArmed(TURN_LIMIT_SECONDS)) {
        mFaults.push_back("turn " + std::to_string(number) + " never brought an armed page");
        return false;
    }
    while (mGame->nowMs() < nextTurnMs) mGame->frames();
    // The harness's own logs would show as growth.
    mGame->driver().gpuCalls().clear();
    mGame->driver().sound().clear();
    mGame->clearEvents();
    return true;
}

std::string PageTurnRun::header() {
    std::ostringstream out;
    out << std::left << std::setw(7) << "width" << std::setw(10) << "device" << std::setw(8) << "turns"
        << std::setw(kColumn) << "early KB" << std::setw(kColumn) << "last KB" << std::setw(kColumn) << "home KB";
    return out.str();
}

std::string PageTurnRun::row() const {
    std::ostringstream out;
    out << std::left << std::setw(7) << mOptions.width << std::setw(10)
        << (mOptions.device == host::HeadlessDriver::Device::Gles ? "gles" : "recording") << std::setw(8)
        << mOptions.turns << std::setw(kColumn) << mEarlyKb << std::setw(kColumn) << mLastKb << std::setw(kColumn)
        << mHomeKb;
    return out.str();
}

}  // namespace game::test
