/*
 * Builds the event with both numbers at 0; the sender sets them before dispatching.
 */
#include "game/events/ScreenNavigationEvents.h"

namespace game::events {

ScreenNavigationEvents::ScreenNavigationEvents(std::string_view type, bool bubbles) : Event(type, bubbles) {}

}  // namespace game::events
