#pragma once
#include <cstdint>
#include <string_view>

#include "prism/events/Event.h"

namespace game::events {

// "Open this game at this screen" from the main menu, or "take me back" from a game view's home button
// (the numbers then stay 0): the sender tells which. Dispatched by the view on itself, not bubbling.
class ScreenNavigationEvents : public prism::events::Event {
public:
    static constexpr std::string_view CHANGE_GAME_SCREEN = "changeGameScreen";

    explicit ScreenNavigationEvents(std::string_view type, bool bubbles = false);

    std::int32_t gameNumber = 0;
    std::int32_t screenNumber = 0;
};

}  // namespace game::events
