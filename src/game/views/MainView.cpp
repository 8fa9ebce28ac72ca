#include "game/views/MainView.h"

#include <string>

#include "game/data/BackgroundSoundsData.h"
#include "game/events/BusEvents.h"
#include "game/events/GameEvents.h"
#include "game/events/ScreenNavigationEvents.h"
#include "game/events/SoundEvents.h"
#include "game/gameControl/ClearUnUsed.h"
#include "game/views/Game1Screens.h"
#include "game/views/Game2Screens.h"
#include "game/views/Game3Screens.h"
#include "host/core/Error.h"
#include "host/core/Trace.h"
#include "motion/MotionTween.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"

namespace game::views {

using events::GameEvents;
using events::ScreenNavigationEvents;
using events::SoundEvents;
using prism::events::Event;
using prism::events::listener;

namespace {

// What differs between the games for the root view.
struct GameSetting {
    std::int32_t screensNumber;
    std::string_view backgroundSoundLink;
};
constexpr std::array<GameSetting, MainView::GAMES> kGames{{
    {9, data::BackgroundSoundsData::game1BackgroundSoundLink},
    {9, data::BackgroundSoundsData::game2BackgroundSoundLink},
    {7, data::BackgroundSoundsData::game3BackgroundSoundLink},
}};

bool isGame(std::int32_t number) {
    return number >= 1 && number <= MainView::GAMES;
}

}  // namespace

MainView::GameFactory& MainView::gameFactory(std::int32_t gameNumber) {
    // Each game's screen set is registered here, one line each, once it exists.
    static std::array<GameFactory, GAMES> factories{
        [] { return host::Ref<GameScreenSet>(host::make<Game1Screens>()); },
        [] { return host::Ref<GameScreenSet>(host::make<Game2Screens>()); },
        [] { return host::Ref<GameScreenSet>(host::make<Game3Screens>()); }};
    if (!isGame(gameNumber)) throw host::RangeError("There is no game " + std::to_string(gameNumber));
    return factories[static_cast<std::size_t>(gameNumber - 1)];
}

MainView::MainView() {
    addEventListener(Event::ADDED_TO_STAGE, listener(this, &MainView::onAddedToStage));
}

GameScreenSet* MainView::gameScreens() const noexcept {
    return mGameScreen.get();
}

void MainView::onAddedToStage() {
    removeEventListener(Event::ADDED_TO_STAGE, listener(this, &MainView::onAddedToStage));
    mGcTimer = host::setInterval([] { gameControl::ClearUnUsed::callGC(); }, COLLECTION_INTERVAL_MS);
    createMainMenu();
}

void MainView::createMainMenu() {
    mMainMenuScreen = host::make<MainMenu>();
    addChild(mMainMenuScreen);
    mMainMenuScreen->addEventListener(SoundEvents::BACKGROUND_SOUND_CONTROL,
                                      listener(this, &MainView::onBackgroundSoundControl));
    mMainMenuScreen->addEventListener(ScreenNavigationEvents::CHANGE_GAME_SCREEN,
                                      listener(this, &MainView::onChangeGame));
    addSoundToMenu();
}

void MainView::addSoundToMenu() {
    mMainMenuScreen->frameButtons().showMusicOn();
    gameSoundControl.addSoundLink(data::BackgroundSoundsData::mainMenuBackgroundSoundLink);
}

void MainView::onChangeGame(ScreenNavigationEvents& event) {
    // A choice that opens nothing gives the menu back, shown and answering: a thumbnail has already faded
    // it out, and it answers no button until showMenu.
    if (!isGame(event.gameNumber) || !gameFactory(event.gameNumber)) {
        host::trace("Game " + std::to_string(event.gameNumber) + " cannot be opened: " +
                    (isGame(event.gameNumber) ? "it is not part of this build" : "there is no such game"));
        mMainMenuScreen->showMenu();
        return;
    }
    // Made before anything changes: a view that cannot be made leaves the menu to settle.
    host::Ref<GameScreenSet> view = gameFactory(event.gameNumber)();
    mMainMenuScreen->deinitialize();
    events::BusEvents::post(events::BusEvents::ADD_PRELOADER);
    mGameNumber = event.gameNumber;
    addGameScreen(std::move(view), event.gameNumber, event.screenNumber);
    gameControl::ClearUnUsed::callGC();
}

void MainView::addGameScreen(host::Ref<GameScreenSet> view, std::int32_t gameNumber,
                             std::int32_t screenNumber) {
    mGameScreen = view;
    view->setScreenNumber(screenNumber);
    view->setScreensNumber(kGames[static_cast<std::size_t>(gameNumber - 1)].screensNumber);
    mGameScope.listen(*view, GameEvents::AssetsLOADED, listener(this, &MainView::onAssetsLoaded));
    mGameScope.listen(*view, SoundEvents::BACKGROUND_SOUND_CONTROL,
                      listener(this, &MainView::onBackgroundSoundControl));
    mGameScope.listen(*view, ScreenNavigationEvents::CHANGE_GAME_SCREEN,
                      listener(this, &MainView::backToSubMenu));
    addChild(view);
}

void MainView::onAssetsLoaded() {
    gameSoundControl.stopSound();
    events::BusEvents::post(events::BusEvents::SCREEN_READY);
    sub::Scope::unlisten(*gameScreens(), GameEvents::AssetsLOADED, listener(this, &MainView::onAssetsLoaded));
    gameSoundControl.addSoundLink(kGames[static_cast<std::size_t>(mGameNumber - 1)].backgroundSoundLink);
}

void MainView::onBackgroundSoundControl(SoundEvents& event) {
    if (event.soundState == SoundEvents::STOP_PLAY)
        gameSoundControl.pauseSound();
    else if (event.soundState == SoundEvents::START_PLAY)
        gameSoundControl.playSound();
}

void MainView::backToSubMenu() {
    // From now on the game is not heard: a second press of its home button or its music switch during
    // the fade does nothing.
    mGameScope.end();
    motion::MotionTween::to(
        host::Ref<GameScreenSet>(gameScreens()), FADE_OUT_SECONDS,
        motion::Vars().set("alpha", 0).onComplete(host::Callback(this, &MainView::removeGameScreens)));
}

void MainView::removeGameScreens() {
    gameSoundControl.stopSound();
    GameScreenSet& view = *gameScreens();
    // The game's own clean-up, then the one dispose of its view.
    view.removeGameListeners();
    view.dispose();
    if (getChildIndex(&view) != -1) removeChild(&view);
    gameControl::ClearUnUsed::callGC();
    mMainMenuScreen->showMenu();
    addSoundToMenu();
    // Taken apart, the view is let go: held on, it would keep its last page's background picture.
    mGameScreen = nullptr;
}

}  // namespace game::views
