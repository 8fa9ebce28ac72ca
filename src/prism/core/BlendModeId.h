#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace prism::core {

// A blend mode as a display object asks for it and the render support applies it: the mode's name,
// interned once, so that holding, copying and comparing modes on the render path costs an integer.
// Every name ever used gets an id, registered as a blend mode or not (a display object may name a
// mode that is registered later); ids are never given back.
class BlendModeId {
public:
    // Not a mode of its own: "use the mode in force for the parent".
    static constexpr std::string_view AUTO = "auto";
    static constexpr std::string_view NORMAL = "normal";

    // Interns the name (the first use of a name stores it).
    BlendModeId(std::string_view name);
    BlendModeId(const char* name) : BlendModeId(std::string_view(name)) {}

    // The id of a name already interned, without interning it.
    static std::optional<BlendModeId> find(std::string_view name);

    std::string_view name() const noexcept;
    bool isAuto() const noexcept { return mIndex == kAutoIndex; }
    // Dense from 0, for tables indexed by mode.
    std::uint32_t index() const noexcept { return mIndex; }

    friend bool operator==(BlendModeId, BlendModeId) noexcept = default;

private:
    // "auto" is interned first, before any other name.
    static constexpr std::uint32_t kAutoIndex = 0;
    explicit BlendModeId(std::uint32_t index) noexcept : mIndex(index) {}

    std::uint32_t mIndex;
};

}  // namespace prism::core
