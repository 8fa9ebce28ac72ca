#pragma once
// The screen metrics every view reads. Only the start-up writes them, once, before the framework makes
// the root view; until then they keep the values below (unit tests of single views see these).
#include <limits>

namespace game::states {

struct GameStates {
    GameStates() = delete;

    // Scale at which game items are drawn: 2 when the framework's content scale factor is 2, else 1.
    static inline int gameScaleFactor = 0;
    // Points added to every x of the 960-wide content frame: 88 on the 1136-wide stage, centring it.
    static inline double xDev = 0;
    // The framework stage's width (1136 or 960) and height (640).
    static inline double sW = std::numeric_limits<double>::quiet_NaN();
    static inline double sH = std::numeric_limits<double>::quiet_NaN();

    // Back to the values before start-up: each launch in one process (tests) starts from them.
    static void reset();
};

}  // namespace game::states
