/*
 * Keeps the turn of the large pictures and the open question, and works out where each picture
 * stands from the size tables. The cycle is nextPicture, ask, then answer as often as needed;
 * nextPicture closes the question again.
 */
#include "game/views/sub/Game2FindTheMatch.h"

#include <cstddef>

#include "game/data/DataArraysGame2.h"

namespace game::views::sub {
namespace {

using data::DataArraysGame2;

// Every large picture peeks in by this many points; the hidden picture keeps as far from the edge.
constexpr double kPeek = 50;

double widthOf(int picture) { return DataArraysGame2::item8WidthArray[static_cast<std::size_t>(picture)]; }

}  // namespace

int Game2FindTheMatch::nextPicture() {
    mScreen8State = Screen8State::state1;
    const int last = static_cast<int>(DataArraysGame2::item8Array.size()) - 1;
    // The index starts at 0 and moves before it is returned, so picture 1 comes first. With ten
    // pictures it runs 1 to 9, then 0.
    mColorNumber = mColorNumber >= last ? 0 : mColorNumber + 1;
    return mColorNumber;
}

void Game2FindTheMatch::ask(int picture) {
    mCorrItem8Number = picture;
    mScreen8State = Screen8State::state2;
}

Game2FindTheMatch::Answer Game2FindTheMatch::answer(int smallPicture) const {
    if (mScreen8State == Screen8State::state1) return Answer::name;
    return smallPicture == mCorrItem8Number ? Answer::right : Answer::wrong;
}

// A picture 200 wide hides at -250, its right edge 50 short of the stage; peekX puts it at -150,
// with 50 showing.
double Game2FindTheMatch::hiddenX(int picture) { return -kPeek - widthOf(picture); }

double Game2FindTheMatch::peekX(int picture) { return kPeek - widthOf(picture); }

double Game2FindTheMatch::restY(int picture, double stageHeight) {
    return stageHeight - DataArraysGame2::item8HeightArray[static_cast<std::size_t>(picture)];
}

}  // namespace game::views::sub
