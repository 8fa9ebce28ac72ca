/*
 * Plays the game through a tour and then random moves, and checks a census at each settled return
 * to the menu. Both phases meet in onReturn(): a game's first census becomes its baseline, and
 * later ones are counted and compared with it. The tour must therefore fill all three baselines
 * before step() hands over the monkey's returns. row() prints the highest and last figures
 * gathered on the way.
 */
#include "SoakRun.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "prism/display/Button.h"
#include "support/Sanitizer.h"

namespace game::test {

namespace {

// The sanitizer's quarantine holds freed memory back on purpose: resident memory says nothing there.
constexpr bool kResidentMemoryMeans = !test_support::kAddressSanitizer;

constexpr int kColumn = 20;

}  // namespace

// The harness is declared before the monkey, so it is already built when the monkey is constructed
// from it. Both get the same seed.
SoakRun::SoakRun(Options options)
    : mOptions(options),
      mGame({.width = options.width, .device = options.device, .seed = options.seed}),
      mMonkey(mGame, options.seed) {}

void SoakRun::run() {
    tour();
    if (!mFaults.empty()) return;  // without its first visits the run would compare nothing
    // The clock has been running since the harness started, so the tour uses up part of the time:
    // 3 minutes end at 180000 ms, tour included.
    const auto endMs = static_cast<std::int32_t>(mOptions.minutes * 60000);
    while (mGame.nowMs() < endMs) step([this] { mMonkey.act(); });

    // returns() moves only for a return that came to rest, so one that went straight on to another
    // game keeps this loop tapping.
    const int before = returns();
    const std::int32_t giveUpMs = mGame.nowMs() + 600000;
    while (returns() == before && mGame.nowMs() < giveUpMs) step([this] { mMonkey.tapButton(); });
    if (returns() == before) mFaults.push_back("no return to the menu in ten minutes of tapping buttons");
}

void SoakRun::tour() {
    while (!(mGame.mainMenu() && mGame.mainMenu()->pic()) && mGame.nowMs() < 10000) mGame.frames();
    // The wait ends on either condition, so the menu is tested again; the rest of the tour
    // dereferences it.
    if (!(mGame.mainMenu() && mGame.mainMenu()->pic())) {
        mFaults.push_back("the home screen did not come up");
        return;
    }
    for (int gameNumber = 1; gameNumber <= 3; ++gameNumber) {
        enterSubMenu(gameNumber);
        leaveSubMenu();
    }
    for (int gameNumber = 1; gameNumber <= 3; ++gameNumber) {
        enterSubMenu(gameNumber);
        visitGame(gameNumber);
        leaveSubMenu();
    }
}

void SoakRun::enterSubMenu(int gameNumber) {
    mGame.advance(HOME_SCREEN_SECONDS);
    if (const prism::display::Button* button = mGame.mainMenu()->gameButton(gameNumber)) tapOn(*button);
    mGame.advance(SUB_MENU_SECONDS);
    const views::sub::SubMenuLayout* shown = mGame.mainMenu()->subMenu();
    if (!shown || shown->gameNumber() != gameNumber)
        mFaults.push_back("game button " + std::to_string(gameNumber) + " did not bring its sub-menu");
}

void SoakRun::leaveSubMenu() {
    tapOn(mGame.frameButtons()->homeButton());
    mGame.advance(HOME_SECONDS);
}

void SoakRun::visitGame(int gameNumber) {
    if (!mGame.mainMenu()->thumbnails().empty()) tapOn(*mGame.mainMenu()->thumbnails().front());
    if (mGame.runUntilArmed(PAGE_LIMIT_SECONDS)) {
        tapOn(mGame.frameButtons()->homeButton());
        if (runUntil([this] { return !gameOpen(); })) onReturn(gameNumber);
    }
    // One check for whatever went wrong above: no thumbnail to tap, a page that never armed, a
    // game that stayed open, or a return that onReturn() turned down as not at rest.
    if (!mFirstVisits[static_cast<std::size_t>(gameNumber - 1)])
        mFaults.push_back("the tour found no first visit of game " + std::to_string(gameNumber));
}

void SoakRun::tapOn(const prism::display::DisplayObject& object) {
    // Bounds are taken in the stage's coordinates and the tap goes to their middle: x 100 and
    // width 40 give 120.
    const auto bounds = object.getBounds(object.stage());
    mGame.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

bool SoakRun::runUntil(const std::function<bool()>& done) {
    const std::int32_t limitMs = mGame.nowMs() + static_cast<std::int32_t>(PAGE_LIMIT_SECONDS * 1000);
    while (!done() && mGame.nowMs() < limitMs) mGame.frames();
    // Asked again after the loop, so a condition met by the very last frame still counts.
    return done();
}

void SoakRun::step(const std::function<void()>& move) {
    move();
    // mWasOpen holds the state at the end of the previous step, so a return is a game that was
    // open then and is closed after this move. A game opened and closed within one move goes
    // unnoticed.
    if (mWasOpen && !gameOpen()) onReturn(mGame.mainView()->gameNumber());
    // A move that came back may also have chosen the next game: it is open by the end of the settling.
    mWasOpen = gameOpen();
    mGame.driver().gpuCalls().clear();
    mGame.driver().sound().clear();
    mGame.clearEvents();
}

void SoakRun::onReturn(int gameNumber) {
    mGame.advance(SETTLE_SECONDS);
    // The same move tapped a thumbnail or home as soon as the menu was back: it is not at rest.
    const views::sub::SubMenuLayout* shown = mGame.mainMenu()->subMenu();
    // The alpha must be exactly 1, so a menu still fading is skipped as well.
    if (gameOpen() || !shown || shown->gameNumber() != gameNumber || mGame.mainMenu()->alpha() != 1) return;
    const Census census = Census::take(mGame);
    std::optional<Census>& firstVisit = mFirstVisits[static_cast<std::size_t>(gameNumber - 1)];
    // The first visit is not counted in mReturns, so after the tour returns() is still 0.
    if (!firstVisit) {
        firstVisit = census;
        raise(mFirstHighest, census);
        return;
    }
    ++mReturns[static_cast<std::size_t>(gameNumber - 1)];
    raise(mHighest, census);
    mLast = census;
    for (std::size_t figure = 0; figure < Census::FIGURES; ++figure) {
        if (figure == Census::ResidentKb && !kResidentMemoryMeans) continue;
        // Resident memory is the whole process's: it is compared with its height after the tour.
        const std::size_t first =
            figure == Census::ResidentKb ? mFirstHighest.values[figure] : firstVisit->values[figure];
        if (census.values[figure] <= first + SLACK[figure]) continue;
        std::ostringstream fault;
        fault << "return " << returns() << " from game " << gameNumber << " at " << mGame.nowMs() / 1000.0
              << " s: " << Census::NAMES[figure] << " " << census.values[figure] << " > first visit " << first
              << " + " << SLACK[figure];
        mFaults.push_back(fault.str());
    }
}

// The maximum is taken figure by figure, so the result can mix several censuses and match none of
// them.
void SoakRun::raise(Census& highest, const Census& census) {
    for (std::size_t figure = 0; figure < Census::FIGURES; ++figure)
        highest.values[figure] = std::max(highest.values[figure], census.values[figure]);
}

// What counts is being on the stage: screens that still exist but have been taken off it are a
// closed game. The null tests come first because each step dereferences the one before.
bool SoakRun::gameOpen() const {
    views::MainView* root = mGame.mainView();
    return root && root->gameScreens() && root->gameScreens()->stage();
}

int SoakRun::returns() const {
    return mReturns[0] + mReturns[1] + mReturns[2];
}

std::string SoakRun::header() {
    std::ostringstream out;
    out << std::left << std::setw(6) << "seed" << std::setw(7) << "width" << std::setw(10) << "device"
        << std::setw(9) << "minutes" << std::setw(12) << "returns";
    for (std::string_view name : Census::NAMES) out << std::setw(kColumn) << name;
    // The blank 32 is the sum of the first four columns (6 + 7 + 10 + 9), which puts g1/g2/g3
    // under "returns". Changing one of those widths means changing this and row() too.
    out << "\n" << std::setw(32) << "" << std::setw(12) << "g1/g2/g3";
    for (std::size_t figure = 0; figure < Census::FIGURES; ++figure)
        out << std::setw(kColumn) << "first/max/last";
    return out.str();
}

std::string SoakRun::row() const {
    std::ostringstream out;
    // The minutes come from the clock, not from the option, so they include the extra time spent
    // reaching a last return.
    out << std::left << std::setw(6) << mOptions.seed << std::setw(7) << mOptions.width << std::setw(10)
        << (mOptions.device == host::HeadlessDriver::Device::Gles ? "gles" : "recording") << std::setw(9)
        << std::fixed << std::setprecision(1) << mGame.nowMs() / 60000.0 << std::setw(12)
        << (std::to_string(mReturns[0]) + "/" + std::to_string(mReturns[1]) + "/" +
            std::to_string(mReturns[2]));
    for (std::size_t figure = 0; figure < Census::FIGURES; ++figure)
        out << std::setw(kColumn)
            << (std::to_string(mFirstHighest.values[figure]) + "/" + std::to_string(mHighest.values[figure]) +
                "/" + std::to_string(mLast.values[figure]));
    return out.str();
}

}  // namespace game::test
