#pragma once
#include <string>
#include <string_view>

#include "prism/events/Event.h"

namespace game::events {

// A view's music button was pressed: the view asks the root view to pause ("stopPlay") or resume
// ("startPlay") the background track. Dispatched by the view on itself, not bubbling.
class SoundEvents : public prism::events::Event {
public:
    static constexpr std::string_view BACKGROUND_SOUND_CONTROL = "backgroundSoundControl";
    static constexpr std::string_view STOP_PLAY = "stopPlay";
    static constexpr std::string_view START_PLAY = "startPlay";

    explicit SoundEvents(std::string_view type, bool bubbles = false);

    // Filled in by the poster; any other value than the two above asks for nothing.
    std::string soundState;
};

}  // namespace game::events
