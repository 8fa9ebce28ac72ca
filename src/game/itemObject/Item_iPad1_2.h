#pragma once
// The touchable animated picture of the menu and the games (the insects, flowers and cars of game 1, the
// pieces of the other games, the menu's caterpillar and ladybug). It holds one movie clip whose frames
// are the regions of the current atlas (Assets_iPad::gameTextureAtlas) that begin with its name prefix,
// plus what its owner needs when it is touched. The clip is built when the item first reaches the stage,
// from the atlas of that moment, and kept when the item is moved elsewhere later.
//
// The item does nothing by itself: its owner places and scales it, listens for its touches and puts its
// clip into the juggler when it is to play.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/Ref.h"
#include "motion/MotionTween.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Sprite.h"

namespace game::itemObject {

class Item_iPad1_2 : public prism::display::Sprite {
public:
    static constexpr double FPS = 8;

    // `itemType` is the prefix of the item's frames in the atlas, such as "caterpillar_".
    explicit Item_iPad1_2(std::string_view itemType);

    // The clip; null until the item has been on the stage.
    host::Ref<prism::display::MovieClip> item;
    // The URL of the item's sound and its index in its screen's content table, set by the owner.
    std::string soundLink;
    std::int32_t itemNumber = 0;
    // Free for the games' use.
    std::string itemCategory;
    std::int32_t itemS = 1;
    // A tween the owner keeps for the item; held weakly (the engine owns running tweens).
    host::WeakRef<motion::MotionTween> motionTween;
    // The prefix given to the constructor.
    const std::string itemFace;

private:
    void onAddedToStage();
    // ArgumentError "Empty texture array: ..." naming the prefix when the current atlas has no region
    // with it, or when no atlas is set.
    void createObject();
};

}  // namespace game::itemObject
