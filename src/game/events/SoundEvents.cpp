/*
 * Builds the event with no state chosen; the poster sets soundState before dispatching.
 */
#include "game/events/SoundEvents.h"

namespace game::events {

SoundEvents::SoundEvents(std::string_view type, bool bubbles) : Event(type, bubbles) {}

}  // namespace game::events
