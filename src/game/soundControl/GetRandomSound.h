#pragma once
// Random praise and retry voices for the games, drawn from the host's seeded random source, so that a
// run with a fixed seed repeats exactly.
#include <cstdint>
#include <string_view>

namespace game::soundControl {

struct GetRandomSound {
    GetRandomSound() = delete;

    // A whole number from min to max, both included: min + floor(r * (max - min) + 0.5) for r uniform in
    // [0, 1). The rounding gives min and max half the chance of each number between them: (0, 2) gives
    // 0, 1, 2 with weights 1:2:1.
    static std::int32_t myRandNumber(std::int32_t min, std::int32_t max);
    // "yes": one of the first three praise voices (never "wellDone", which a game plays itself when a
    // screen is solved); anything else: one of the four retry voices.
    static std::string_view getRandomSound(std::string_view type);
};

}  // namespace game::soundControl
