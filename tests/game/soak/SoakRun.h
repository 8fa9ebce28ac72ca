#pragma once
// One seed of the soak: the monkey plays the real game for a stretch of simulated time, and at every
// return to the menu from a game the census is taken and compared with its first-visit value.
//
// Before the monkey starts, a tour shows each sub-menu once, then opens each game at its first screen
// and leaves it as soon as the page is ready: the census at the tour's return from game N is game N's
// first-visit value. Like is compared with like: a return from game N always lands in game N's sub-menu
// (the menu comes back as it was left), and the three sub-menus hold different numbers of thumbnails.
// The sub-menus come first because the catalogue keeps the menu's pictures for the whole run by design
// (a bounded set): a first visit taken before another sub-menu had ever been shown would see that set
// grow afterwards.
//
// Each census is taken once the return has settled (SETTLE_SECONDS without input, past the tween
// engine's sweep of finished tweens), so it counts what the game holds, not what is about to go; a return
// whose move already went on (a thumbnail or home tapped in the frame the menu came back) has not come to
// rest in game N's sub-menu and is not counted. A figure may stand up to its SLACK above its first-visit
// value, while a leak grows with every visit. Resident memory belongs to the whole process, which takes
// in each game's pictures and sounds on its first visit, so its first-visit value is the highest of the
// tour's.
//
// The run ends at a return (after the time is up, the monkey taps buttons until a game has been left),
// so the last census is checked like the others. The harness's own logs (device calls, sounds, events)
// are emptied as the run goes, so they do not show as growth.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Census.h"
#include "GameHarness.h"
#include "Monkey.h"

namespace game::test {

class SoakRun {
public:
    struct Options {
        std::uint64_t seed = 1;
        double minutes = 3;
        int width = 1136;
        // The recording device counts objects fast; on the GLES device resident memory also takes in
        // what the GPU driver keeps.
        host::HeadlessDriver::Device device = host::HeadlessDriver::Device::Recording;
    };
    static constexpr double SETTLE_SECONDS = 2;
    // The menu's sequences, with room to spare: the home screen still, a sub-menu's thumbnails resting
    // after its prompt, the home screen rebuilt.
    static constexpr double HOME_SCREEN_SECONDS = 3;
    static constexpr double SUB_MENU_SECONDS = 5.5;
    static constexpr double HOME_SECONDS = 2.5;
    // Ample for a game's first page to load and fill, and for the game to fade out.
    static constexpr double PAGE_LIMIT_SECONDS = 20;
    // Ten seeds of an hour each find every count exactly at its first-visit value and resident memory
    // levelling off within 15 MB of it; the bounds leave a little room for the menu's own coming and
    // going (a voice, a ladybug lap), while a leak grows with every visit.
    static constexpr std::array<std::size_t, Census::FIGURES> SLACK{
        2,          // textures
        8,          // display objects
        2,          // juggler objects
        4,          // tweens
        0,          // bus listeners
        0,          // catalogue pictures
        32 * 1024,  // resident KB
    };

    explicit SoakRun(Options options);

    void run();

    // Figures found above their bound, one line each, with the return and the simulated time.
    const std::vector<std::string>& faults() const { return mFaults; }
    // The monkey's returns to the menu that came to rest, each compared with its game's first visit.
    int returns() const;
    const GameHarness& game() const { return mGame; }

    // The table of figures, per seed: the monkey's counted returns from each game and, for each figure,
    // the highest of the three first visits, the highest of the returns and the last return.
    static std::string header();
    std::string row() const;

private:
    // The tour that takes the first visits.
    void tour();
    // From the home screen to game N's sub-menu at rest, and back.
    void enterSubMenu(int gameNumber);
    void leaveSubMenu();
    // Opens game N at its first screen from its sub-menu and leaves it once the page is ready.
    void visitGame(int gameNumber);
    void tapOn(const prism::display::DisplayObject& object);
    // Runs frames until `done` holds, for at most PAGE_LIMIT_SECONDS; whether it came to hold.
    bool runUntil(const std::function<bool()>& done);
    // Runs one move, empties the harness's logs and notices a return to the menu.
    void step(const std::function<void()>& move);
    void onReturn(int gameNumber);
    bool gameOpen() const;
    static void raise(Census& highest, const Census& census);

    Options mOptions;
    GameHarness mGame;
    Monkey mMonkey;
    bool mWasOpen = false;
    std::array<int, 3> mReturns{};
    std::array<std::optional<Census>, 3> mFirstVisits;
    Census mFirstHighest;
    Census mHighest;
    Census mLast;
    std::vector<std::string> mFaults;
};

}  // namespace game::test
