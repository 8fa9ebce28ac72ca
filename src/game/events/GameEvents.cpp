/*
 * Hands the type and bubbling flag to the base event, adding no state.
 */
#include "game/events/GameEvents.h"

namespace game::events {

GameEvents::GameEvents(std::string_view type, bool bubbles) : Event(type, bubbles) {}

}  // namespace game::events
