#pragma once
// What a long run of the game could leak, counted at one moment: live textures (concrete and regions),
// display objects, objects in the framework's juggler, MotionTween objects, bus listeners, pictures in
// the game's catalogue, and the process's resident memory.
#include <array>
#include <cstddef>
#include <string_view>

#include "GameHarness.h"

namespace game::test {

struct Census {
    enum Figure : std::size_t {
        Textures,
        DisplayObjects,
        JugglerObjects,
        MotionTweens,
        BusListeners,
        CachedPictures,
        ResidentKb,
    };
    static constexpr std::size_t FIGURES = 7;
    static constexpr std::array<std::string_view, FIGURES> NAMES{
        "textures", "display objects", "juggler", "tweens", "bus listeners", "pictures", "resident KB"};

    std::array<std::size_t, FIGURES> values{};

    std::size_t operator[](Figure figure) const { return values[figure]; }

    static Census take(const GameHarness& game);
    // The process's resident set, in KB (0 where /proc is not there).
    static std::size_t residentKb();
};

}  // namespace game::test
