#pragma once
#include <string_view>

namespace game::events {

// The two notifications the views post on the application bus (appbus::control::AppEvent, no payload)
// for the start-up shell: every "addPreloader" (show the loading picture) is followed by one
// "screenReady" (hide it). The first "screenReady" of a run, from the main menu, also removes the logo.
struct BusEvents {
    BusEvents() = delete;

    static constexpr std::string_view ADD_PRELOADER = "addPreloader";
    static constexpr std::string_view SCREEN_READY = "screenReady";

    // Posts a notification of `type` on the bus.
    static void post(std::string_view type);
};

}  // namespace game::events
