#include "game/views/MainMenu.h"

#include "game/Assets_iPad.h"
#include "game/events/BusEvents.h"
#include "game/events/SoundEvents.h"
#include "motion/MotionTween.h"
#include "prism/display/Stage.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"

namespace game::views {

using prism::events::Event;
using prism::events::listener;

namespace {
constexpr double kMargin = 20;
}  // namespace

MainMenu::MainMenu() { addEventListener(Event::ADDED_TO_STAGE, listener(this, &MainMenu::onAddedToStage)); }

void MainMenu::onAddedToStage() {
    removeEventListener(Event::ADDED_TO_STAGE, listener(this, &MainMenu::onAddedToStage));
    createMenuScreen();
}

void MainMenu::createMenuScreen() {
    const double stageWidth = stage()->stageWidth();
    playSound = host::make<prism::display::Button>(Assets_iPad::getTexture("PlaySound_1024x768"));
    playSound->setX(stageWidth - playSound->width() - kMargin);
    playSound->setY(kMargin);
    addChild(playSound);
    stopSound = host::make<prism::display::Button>(Assets_iPad::getTexture("StopSound_1024x768"));
    stopSound->setX(playSound->x());
    stopSound->setY(kMargin);
    stopSound->setVisible(false);
    addChild(stopSound);
    events::BusEvents::post(events::BusEvents::SCREEN_READY);
    addEventListener(Event::TRIGGERED, listener(this, &MainMenu::onButtonClick));
}

void MainMenu::onButtonClick(Event& event) {
    removeEventListener(Event::TRIGGERED, listener(this, &MainMenu::onButtonClick));
    if (event.target() == playSound.get() || event.target() == stopSound.get()) checkPlayState();
}

void MainMenu::checkPlayState() {
    addEventListener(Event::TRIGGERED, listener(this, &MainMenu::onButtonClick));
    auto switched = host::make<events::SoundEvents>(events::SoundEvents::BACKGROUND_SOUND_CONTROL);
    switched->soundState = playState ? events::SoundEvents::STOP_PLAY : events::SoundEvents::START_PLAY;
    playState = !playState;
    stopSound->setVisible(!playState);
    playSound->setVisible(playState);
    dispatchEvent(*switched);
}

void MainMenu::deinitialize() { setVisible(false); }

void MainMenu::showMenu() {
    setVisible(true);
    motion::MotionTween::to(host::Ref<MainMenu>(this), SHOW_SECONDS, motion::Vars().set("alpha", 1));
    addEventListener(Event::TRIGGERED, listener(this, &MainMenu::onButtonClick));
}

}  // namespace game::views
