#pragma once
#include <functional>

namespace game::views::sub {

// The listening question of game 3's instrument page. It is answered or open: a press of the question
// button draws a new instrument only when the last question was answered and otherwise repeats it; a
// touch of the instrument asked for answers it, any other touch leaves it open. A new game starts
// answered with instrument 0, so the trumpet answers before any question and the first press draws.
class InstrumentQuestion {
public:
    // The instrument whose question the button plays now; `draw` gives a random instrument (repeats
    // allowed) and is called only when a new question is due.
    int ask(const std::function<int()>& draw);
    // True when `instrument` is the one asked for (the question is then answered).
    bool answer(int instrument);

    int instrumentNumber() const noexcept { return mInstrumentNumber; }
    bool anserRight() const noexcept { return mAnserRight; }

private:
    int mInstrumentNumber = 0;
    bool mAnserRight = true;
};

}  // namespace game::views::sub
