#pragma once
#include <string_view>

#include "prism/events/Event.h"

namespace game::events {

// A game view's news for the root view, dispatched on itself, not bubbling: "assetsLoaded" once per
// opening, when its first page can be shown. "backToGameMenu" is part of the vocabulary but nobody
// posts it.
class GameEvents : public prism::events::Event {
public:
    static constexpr std::string_view AssetsLOADED = "assetsLoaded";
    static constexpr std::string_view BACK_TO_GAME_MENU = "backToGameMenu";

    explicit GameEvents(std::string_view type, bool bubbles = false);
};

}  // namespace game::events
