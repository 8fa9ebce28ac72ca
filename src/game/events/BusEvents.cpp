/*
 * Wraps a type name in an application event and dispatches it at once.
 */
#include "game/events/BusEvents.h"

#include <string>

#include "appbus/control/AppEvent.h"

namespace game::events {

void BusEvents::post(std::string_view type) {
    appbus::control::AppEvent event{std::string(type)};
    event.dispatch();
}

}  // namespace game::events
