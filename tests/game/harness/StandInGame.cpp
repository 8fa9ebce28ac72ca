#include "StandInGame.h"

#include <string>

#include "game/events/GameEvents.h"
#include "game/events/ScreenNavigationEvents.h"
#include "game/events/SoundEvents.h"
#include "motion/MotionTween.h"
#include "prism/display/Quad.h"
#include "prism/events/Listener.h"
#include "prism/extensions/tavro/AssetsLibrary.h"

namespace game::test {

using prism::events::Event;
using prism::events::listener;

StandInGame::StandInGame() {
    addChild(host::make<prism::display::Quad>(100, 100, 0x3366CC));
    addEventListener(Event::ADDED_TO_STAGE, listener(this, &StandInGame::onAddedToStage));
}

void StandInGame::onAddedToStage() {
    removeEventListener(Event::ADDED_TO_STAGE, listener(this, &StandInGame::onAddedToStage));
    if (!description.empty()) {
        using prism::extensions::tavro::AssetsLibrary;
        AssetsLibrary::initLibrary(description);
        AssetsLibrary::prepareTextures({atlas}, host::Callback(this, &StandInGame::loaded));
        return;
    }
    motion::MotionTween::to(host::Ref<StandInGame>(this), LOAD_SECONDS,
                            motion::Vars().onComplete(host::Callback(this, &StandInGame::loaded)));
}

void StandInGame::loaded() {
    auto ready = host::make<events::GameEvents>(events::GameEvents::AssetsLOADED);
    dispatchEvent(*ready);
}

void StandInGame::home() {
    auto back = host::make<events::ScreenNavigationEvents>(events::ScreenNavigationEvents::CHANGE_GAME_SCREEN);
    dispatchEvent(*back);
}

void StandInGame::music(std::string_view soundState) {
    auto request = host::make<events::SoundEvents>(events::SoundEvents::BACKGROUND_SOUND_CONTROL);
    request->soundState = soundState;
    dispatchEvent(*request);
}

ScopedGame::ScopedGame(std::int32_t gameNumber, std::string description, std::string atlas)
    : mGameNumber(gameNumber),
      mPrevious(std::exchange(views::MainView::gameFactory(gameNumber), [description, atlas] {
          auto view = host::make<StandInGame>();
          view->description = description;
          view->atlas = atlas;
          return host::Ref<views::GameScreenSet>(view);
      })) {}

ScopedGame::~ScopedGame() { views::MainView::gameFactory(mGameNumber) = std::move(mPrevious); }

}  // namespace game::test
