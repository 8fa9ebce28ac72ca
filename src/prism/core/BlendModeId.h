#pragma once
#include <string>
#include <string_view>

namespace prism::core {

// A blend mode as a display object asks for it and the render support applies it. Today the id is
// the mode's name, compared whole; every holder and comparison goes through this one type so that
// it can become an interned id without touching its users.
class BlendModeId {
public:
    // Not a mode of its own: "use the mode in force for the parent".
    static constexpr std::string_view AUTO = "auto";
    static constexpr std::string_view NORMAL = "normal";

    BlendModeId(std::string_view name) : mName(name) {}
    BlendModeId(const char* name) : mName(name) {}

    std::string_view name() const noexcept { return mName; }
    bool isAuto() const noexcept { return mName == AUTO; }

    friend bool operator==(const BlendModeId&, const BlendModeId&) = default;

private:
    std::string mName;
};

}  // namespace prism::core
