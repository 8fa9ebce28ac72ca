#pragma once
// The framework's root view. It owns the background music, the main menu and the game view that is
// open: it opens the chosen game at the chosen screen above the hidden menu, swaps the music when the
// game's first screen is ready, pauses and resumes the music on request, and on the way back fades the
// game out, takes it apart and brings the menu back with its music from the start. It also asks for a
// garbage collection every COLLECTION_INTERVAL_MS and at every switch.
//
// A game's view comes from the game's factory (gameFactory): one line per game registers its screen
// set; tests put a stand-in of their own there. A game without a factory opens nothing.
#include <cstdint>
#include <functional>
#include <optional>

#include "game/soundControl/SoundControl.h"
#include "game/views/GameScreenSet.h"
#include "game/views/MainMenu.h"
#include "game/views/sub/Scope.h"
#include "host/core/Ref.h"
#include "host/core/Scheduler.h"
#include "prism/display/Sprite.h"

namespace game::events {
class GameEvents;
class ScreenNavigationEvents;
class SoundEvents;
}  // namespace game::events

namespace game::views {

class MainView final : public prism::display::Sprite {
public:
    static constexpr int GAMES = 3;
    static constexpr double COLLECTION_INTERVAL_MS = 5000;
    static constexpr double FADE_OUT_SECONDS = 0.5;

    using GameFactory = std::function<host::Ref<GameScreenSet>()>;
    // The factory of game 1, 2 or 3 (RangeError otherwise); empty while the game does not exist.
    static GameFactory& gameFactory(std::int32_t gameNumber);

    // Made by the framework as its root object, with no arguments; builds itself on "addedToStage".
    MainView();

    MainMenu* mainMenuScreen() const noexcept { return mMainMenuScreen.get(); }
    // The game opened last (1 to 3), 0 before the first; kept after the game is left.
    std::int32_t gameNumber() const noexcept { return mGameNumber; }
    // The view of the game that is open (also while it fades out); null in the menu.
    GameScreenSet* gameScreens() const noexcept;

private:
    void onAddedToStage();
    void onBackgroundSoundControl(events::SoundEvents& event);
    void createMainMenu();
    void onChangeGame(events::ScreenNavigationEvents& event);
    void backToSubMenu();
    void removeGameScreens();
    void addSoundToMenu();
    // Wires and shows `view`, of game `gameNumber`, at `screenNumber`.
    void addGameScreen(host::Ref<GameScreenSet> view, std::int32_t gameNumber, std::int32_t screenNumber);
    void onAssetsLoaded();

    soundControl::SoundControl gameSoundControl;
    host::Ref<MainMenu> mMainMenuScreen;
    std::int32_t mGameNumber = 0;
    host::Ref<GameScreenSet> mGameScreen;
    // The open game's events, heard from its opening until its home button.
    sub::Scope mGameScope;
    std::optional<host::Scheduler::TimerId> mGcTimer;
};

}  // namespace game::views
