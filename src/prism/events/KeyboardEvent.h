#pragma once
#include <cstdint>
#include <string_view>

#include "prism/events/Event.h"

namespace prism::events {

// A key press or release on the stage. Never bubbles; the data is the key code.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_UP = "keyUp";
    static constexpr std::string_view KEY_DOWN = "keyDown";

    // Note the order: ctrlKey comes before altKey here, while the getters are listed alt first.
    explicit KeyboardEvent(std::string_view type, std::uint32_t charCode = 0, std::uint32_t keyCode = 0,
                           std::uint32_t keyLocation = 0, bool ctrlKey = false, bool altKey = false,
                           bool shiftKey = false);

    std::uint32_t charCode() const noexcept { return mCharCode; }
    std::uint32_t keyCode() const noexcept { return mKeyCode; }
    std::uint32_t keyLocation() const noexcept { return mKeyLocation; }
    bool altKey() const noexcept { return mAltKey; }
    bool ctrlKey() const noexcept { return mCtrlKey; }
    bool shiftKey() const noexcept { return mShiftKey; }

private:
    std::uint32_t mCharCode;
    std::uint32_t mKeyCode;
    std::uint32_t mKeyLocation;
    bool mAltKey;
    bool mCtrlKey;
    bool mShiftKey;
};

}  // namespace prism::events
