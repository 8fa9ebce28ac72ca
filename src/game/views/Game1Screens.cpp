#include "game/views/Game1Screens.h"

#include "game/data/DataArraysGame1.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/soundControl/GetRandomSound.h"
#include "game/soundControl/PlayItemSound.h"
#include "prism/core/Prism.h"
#include "prism/display/MovieClip.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchEvent.h"

namespace game::views {

using data::DataArraysGame1;
using prism::events::listener;

namespace {

constexpr int GAME_NUMBER = 1;
constexpr double ITEM_PACING = 0.3;
constexpr double PRESSED_SCALE = 0.99;
// Page 3's traffic lights are its items above this index; they draw one of the page's last three sounds.
constexpr int TRAFFIC_LIGHT_PAGE = 3;
constexpr int LAST_VEHICLE = 5;
constexpr int FIRST_LIGHT_SOUND = 6;
constexpr int LAST_LIGHT_SOUND = 8;

}  // namespace

Game1Screens::Game1Screens() : PagedGameScreens(GAME_NUMBER) {}

void Game1Screens::createScreen() {
    const auto page = static_cast<std::size_t>(screenNumber() - 1);
    itemsArray = DataArraysGame1::ItemsArrays[page];
    itemsXArray = DataArraysGame1::ItemsXArrays[page];
    itemsYArray = DataArraysGame1::ItemsYArrays[page];
    itemsSoundsArray = DataArraysGame1::ItemsSoundsArrays[page];
    // Page 3 has a sound more than items: the count comes from the prefixes.
    itemsOnTheScreen = static_cast<int>(itemsArray.size());
    itemsAddedToScreen = 0;
    addedItems.clear();
    addScreenItems();
}

void Game1Screens::addScreenItems() {
    if (itemsAddedToScreen >= itemsOnTheScreen) {
        armPage();
        return;
    }
    const auto i = static_cast<std::size_t>(itemsAddedToScreen);
    auto item = placeItem(itemsArray[i], itemsXArray[i], itemsYArray[i]);
    item->itemNumber = itemsAddedToScreen;
    item->soundLink = std::string(itemsSoundsArray[i]);
    item->addEventListener(prism::events::TouchEvent::TOUCH, listener(this, &Game1Screens::onTouch));
    addedItems.push_back(std::move(item));
    waitOn(*gameScreen, ITEM_PACING, &Game1Screens::addScreenItems);
    ++itemsAddedToScreen;
}

void Game1Screens::onTouch(prism::events::TouchEvent& event) {
    auto* item = dynamic_cast<itemObject::Item_iPad1_2*>(event.currentTarget());
    if (!item) return;
    if (!event.getTouch(item, prism::events::TouchPhase::BEGAN)) {
        item->setScaleY(1.0);
        item->setScaleX(1.0);
        return;
    }
    if (screenNumber() == TRAFFIC_LIGHT_PAGE && item->itemNumber > LAST_VEHICLE) {
        const int k = soundControl::GetRandomSound::myRandNumber(FIRST_LIGHT_SOUND, LAST_LIGHT_SOUND);
        soundControl::PlayItemSound::playSound(
            DataArraysGame1::game1Screen3ItemsSounds[static_cast<std::size_t>(k)]);
    } else {
        soundControl::PlayItemSound::playSound(item->soundLink);
    }
    const host::Ref<prism::display::MovieClip>& clip = item->item;
    if (clip->numFrames() >= 2) {
        // A second tap while the clip plays only restarts the sound: the listener and the juggler entry
        // are each taken once.
        clip->addEventListener(prism::events::Event::COMPLETE,
                               listener(this, &Game1Screens::onMovieComplete));
        prism::core::Prism::currentJuggler()->add(clip.get());
    } else {
        item->setScaleY(PRESSED_SCALE);
        item->setScaleX(PRESSED_SCALE);
    }
}

void Game1Screens::onMovieComplete(prism::events::Event& event) {
    auto* clip = dynamic_cast<prism::display::MovieClip*>(event.target());
    if (!clip) return;
    clip->removeEventListener(prism::events::Event::COMPLETE, listener(this, &Game1Screens::onMovieComplete));
    prism::core::Prism::currentJuggler()->remove(clip);
}

void Game1Screens::removePageItems(int) {
    for (const auto& item : addedItems) releaseItem(*item);
    addedItems.clear();
    itemsArray = {};
    itemsXArray = {};
    itemsYArray = {};
    itemsSoundsArray = {};
}

}  // namespace game::views
