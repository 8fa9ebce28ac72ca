#pragma once
// The real game on the harness, stepped to the moment the home screen starts (the menu's atlas is in
// and the slides begin), with the times of the menu's sequences measured from a mark the test sets. Every
// scenario ends with no error on the harness (errors()).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "GameHarness.h"
#include "game/views/MainMenu.h"
#include "prism/display/DisplayObject.h"

namespace game::test {

class MenuFixture {
protected:
    // `beforeFirstFrame` sees the new harness before it runs a frame (to watch the run from the launch).
    explicit MenuFixture(int width,
                         host::HeadlessDriver::Device device = host::HeadlessDriver::Device::Recording,
                         const std::function<void(GameHarness&)>& beforeFirstFrame = {});
    // Whatever the scenario, nothing escaped a callback and every sound the game asked for loaded.
    virtual ~MenuFixture();

    int width() const { return mWidth; }
    double xDev() const { return mWidth == 1136 ? 88 : 0; }
    views::MainMenu& menu() const { return *game->mainMenu(); }

    // Time 0 of the checks that follow is now.
    void mark() { mMarkMs = game->nowMs(); }
    // Seconds since the mark.
    double elapsed() const { return (game->nowMs() - mMarkMs) / 1000.0; }
    // Runs frames until `seconds` after the mark have passed.
    void runTo(double seconds);
    // Runs frames until `done` holds (at most `limit` seconds): the seconds since the mark then.
    template <class Done>
    double runUntil(Done done, double limit = 10) {
        while (!done() && elapsed() < limit) game->frames();
        return done() ? elapsed() : -1;
    }

    // A tap on the middle of the object as the stage sees it.
    void tapOn(const prism::display::DisplayObject& object);

    // Chooses game `number` once the home screen is still and runs until the last thumbnail rests.
    void enterSubMenu(int number);
    // The menu has asked the player to choose a screen.
    bool promptPlayed() const;
    // Presses the home button of the screen shown; time 0 is the press.
    void pressHome();
    // Runs until the home screen is back: the seconds since the mark then (-1 if it never came).
    double homeScreenBack();

    // The urls played on one channel kind since the harness started, file names only.
    std::vector<std::string> played(std::string_view tag) const;

    // What the menu holds on to that could leak: juggler entries, live tweens, main-menu layer children.
public:
    struct Holdings {
        std::size_t jugglerObjects;
        std::size_t liveTweens;
        std::int32_t mainMenuChildren;
        bool operator==(const Holdings&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Holdings& holdings);
    };
    Holdings holdings() const;

protected:
    std::unique_ptr<GameHarness> game;

private:
    int mWidth;
    std::int32_t mMarkMs = 0;
};

}  // namespace game::test
