#pragma once
// Game 1, tap to hear: nine pages of pictured things (insects, flowers, vehicles and traffic lights,
// birds, animals of the north, instruments, food, sea transport, sweets), each a tap-to-hear page made
// from its row (Game1Screens.cpp). Touching an item plays its spoken name; an item with several frames
// plays its animation once, a one-frame item dips to 0.99 while the finger is down. The two traffic
// lights of page 3 answer with one of three sounds at random.
#include "game/views/PagedGameScreens.h"

namespace game::views {

class Game1Screens final : public PagedGameScreens {
public:
    Game1Screens();

protected:
    host::Ref<GamePage> makePage(int page) override;
};

}  // namespace game::views
