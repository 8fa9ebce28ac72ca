/*
 * Steps the game frame by frame on its harness clock and lets menu tests act and measure.
 * Construction runs until the menu's picture exists, then sets the mark from which elapsed times
 * count. Each tap helper that sets a new mark does so right after the tap, so later waits count
 * from that press.
 */
#include "MenuFixture.h"

#include <ostream>

#include "game/soundControl/SoundTags.h"
#include "motion/core/MotionEngine.h"
#include "prism/animation/Juggler.h"
#include "prism/core/Prism.h"
#include "prism/display/Stage.h"

namespace game::test {

MenuFixture::MenuFixture(int width, host::HeadlessDriver::Device device,
                         const std::function<void(GameHarness&)>& beforeFirstFrame)
    : game(std::make_unique<GameHarness>(GameHarness::Options{.width = width, .device = device})),
      mWidth(width) {
    // Has to come before the loop, or a per-frame hook would miss the launch.
    if (beforeFirstFrame) beforeFirstFrame(*game);
    while (!(game->mainMenu() && game->mainMenu()->pic()) && game->nowMs() < 10000) game->frames();
    mark();
}

MenuFixture::~MenuFixture() {
    EXPECT_TRUE(game->errors().empty()) << ::testing::PrintToString(game->errors());
}

void MenuFixture::runTo(double seconds) {
    while (elapsed() < seconds) game->frames();
}

void MenuFixture::tapOn(const prism::display::DisplayObject& object) {
    game->tapOn(object);
}

void MenuFixture::enterSubMenu(int number) {
    // Counted from the last mark: if 2.5 s have already passed, no frame runs.
    runTo(2.5);
    tapOn(*menu().gameButton(number));
    mark();
    runUntil([&] { return promptPlayed(); });
    game->advance(0.5);
}

bool MenuFixture::promptPlayed() const {
    const auto voices = played(soundControl::SoundTags::MENU_VOICE);
    // The log reaches back to the harness start, so only the last voice counts; a prompt from an
    // earlier trip must not end the wait.
    return !voices.empty() && voices.back() == "chooseScreen.mp3";
}

void MenuFixture::pressHome() {
    tapOn(game->frameButtons()->homeButton());
    mark();
}

double MenuFixture::homeScreenBack() {
    return runUntil([&] { return menu().pic() != nullptr; });
}

std::vector<std::string> MenuFixture::played(std::string_view tag) const {
    std::vector<std::string> files;
    for (const auto& entry : game->sounds(tag))
        if (entry.change == host::SoundSink::Change::Play)
            files.push_back(entry.url.substr(entry.url.rfind('/') + 1));
    return files;
}

MenuFixture::Holdings MenuFixture::holdings() const {
    std::size_t live = 0;
    for (const auto& [target, tweens] : motion::core::MotionEngine::instance().masterList())
        for (const auto& tween : *tweens) live += !tween->gc;
    return {game->prism()->juggler()->numObjects(), live, menu().mainMenuLayer().numChildren()};
}

std::ostream& operator<<(std::ostream& out, const MenuFixture::Holdings& holdings) {
    return out << "{juggler " << holdings.jugglerObjects << ", tweens " << holdings.liveTweens
               << ", main-menu layer " << holdings.mainMenuChildren << "}";
}

}  // namespace game::test
