#pragma once
#include <array>
#include <string>
#include <string_view>

#include "host/core/ScopeGuard.h"
#include "prism/core/BlendModeId.h"
#include "prism/events/Internal.h"

namespace prism::display {

// The ways an object's pixels combine with what the target already holds, each as the pair of device
// blend factors (source, destination) that realises it: result = source * first + target * second.
// Every mode has a pair for colours stored with premultiplied alpha and one for straight alpha.
//
// "auto" has no factors: it means "the parent's mode", resolved while the tree is drawn.
struct BlendMode {
    BlendMode() = delete;

    static constexpr std::string_view AUTO = core::BlendModeId::AUTO;
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view NORMAL = core::BlendModeId::NORMAL;
    static constexpr std::string_view ADD = "add";
    static constexpr std::string_view MULTIPLY = "multiply";
    static constexpr std::string_view SCREEN = "screen";
    static constexpr std::string_view ERASE = "erase";

    // Source factor, destination factor: the device's factor names.
    using Factors = std::array<std::string, 2>;

    // ArgumentError "Invalid blend mode" for a name without factors, "auto" included. The pair stays
    // valid for the life of the program (a later registerMode of the same name changes it in place).
    static const Factors& getBlendFactors(std::string_view mode, bool premultipliedAlpha = true);
    static const Factors& getBlendFactors(const char* mode, bool premultipliedAlpha = true) {
        return getBlendFactors(std::string_view(mode), premultipliedAlpha);
    }
    static const Factors& getBlendFactors(core::BlendModeId mode, bool premultipliedAlpha = true);

    // Stores the pair for the given alpha kind, replacing an earlier one, and for the other kind too
    // unless that already has a pair of this name. Factor names are checked when a mode is applied.
    static void registerMode(std::string_view name, std::string_view sourceFactor, std::string_view destFactor,
                             bool premultipliedAlpha = true);
    // The modes as they are now come back when the guard goes: a test registers freely inside it. Pairs
    // handed out before stay where they are; names interned meanwhile stay interned, without factors.
    [[nodiscard]] static host::ScopeGuard<> keepModes(internal::Key);
};

}  // namespace prism::display
