/*
 * A single flag links the two methods: a match in answer() sets it, and the next ask() clears it
 * and draws.
 */
#include "game/views/sub/InstrumentQuestion.h"

namespace game::views::sub {

int InstrumentQuestion::ask(const std::function<int()>& draw) {
    if (mAnserRight) {
        mAnserRight = false;
        mInstrumentNumber = draw();
    }
    return mInstrumentNumber;
}

bool InstrumentQuestion::answer(int instrument) {
    if (instrument != mInstrumentNumber) return false;
    mAnserRight = true;
    return true;
}

}  // namespace game::views::sub
