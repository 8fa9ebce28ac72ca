/*
 * Shows a picture made of the atlas regions whose names begin with the item's face. The
 * constructor only stores that name; the clip is built when the item joins the stage, so the game
 * atlas must be set by then.
 */
#include "game/itemObject/Item_iPad1_2.h"

#include "game/Assets_iPad.h"
#include "game/states/GameStates.h"
#include "host/core/Error.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"

namespace game::itemObject {

using prism::events::Event;
using prism::events::listener;

Item_iPad1_2::Item_iPad1_2(std::string_view itemType) : itemFace(itemType) {
    addEventListener(Event::ADDED_TO_STAGE, listener(this, &Item_iPad1_2::onAddedToStage));
}

void Item_iPad1_2::onAddedToStage() {
    // Dropped before building, so that leaving and rejoining the stage does not add a second clip
    // over the first.
    removeEventListener(Event::ADDED_TO_STAGE, listener(this, &Item_iPad1_2::onAddedToStage));
    createObject();
}

void Item_iPad1_2::createObject() {
    prism::textures::TextureAtlas* atlas = Assets_iPad::getAtlasGame();
    if (!atlas) throw host::ArgumentError("Empty texture array: no atlas is set for the item \"" + itemFace + "\"");
    const std::vector<host::Ref<prism::textures::Texture>> frames = atlas->getTextures(itemFace);
    if (frames.empty())
        throw host::ArgumentError("Empty texture array: the atlas has no region beginning with \"" + itemFace + "\"");
    item = host::make<prism::display::MovieClip>(frames, FPS);
    item->setX(0);
    item->setY(0);
    // Only a factor of exactly 2 doubles the clip; 1.5, for instance, leaves it at 1.
    const double scale = states::GameStates::gameScaleFactor == 2 ? 2 : 1;
    item->setScaleY(scale);
    item->setScaleX(scale);
    addChild(item);
}

}  // namespace game::itemObject
