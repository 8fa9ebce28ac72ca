#include "game/views/Instruments.h"

#include "game/soundControl/GetRandomSound.h"
#include "game/states/GameStates.h"
#include "game/views/sub/InstrumentQuestion.h"
#include "game/views/sub/Scope.h"
#include "prism/display/Button.h"
#include "prism/textures/Texture.h"

namespace game::views {

using host::make;
using prism::events::TouchEvent;

namespace {

constexpr double QUESTION_X = 815;
constexpr double QUESTION_Y = 270;
// The side of the plain stand-in for a question button without its picture.
constexpr int QUESTION_SIDE = 96;

}  // namespace

Instruments::Instruments(PagedGameScreens& view, const Row& row, sub::InstrumentQuestion& question)
    : TapPage(view, row.items, {}), mRow(row), mQuestion(question) {}

void Instruments::filled() {
    // Without its picture the button still asks: a plain square stands in, and a missing pressed picture
    // leaves the button as it is while pressed.
    host::Ref<prism::textures::Texture> up = region("select_0001");
    if (!up) up = prism::textures::Texture::fromColor(QUESTION_SIDE, QUESTION_SIDE);
    mButton = make<prism::display::Button>(std::move(up), "", region("select_0002"));
    mButton->setX(states::GameStates::xDev + QUESTION_X);
    mButton->setY(QUESTION_Y);
    mButton->setScaleY(states::GameStates::gameScaleFactor);
    mButton->setScaleX(states::GameStates::gameScaleFactor);
    scope().adopt(itemLayer(), mButton);
}

void Instruments::buttonTriggered(prism::display::Button& button) {
    if (&button != mButton.get()) return;
    const int last = static_cast<int>(mRow.questions.size()) - 1;
    const int k = mQuestion.ask([last] { return soundControl::GetRandomSound::myRandNumber(0, last); });
    say(entry(mRow.questions, k));
}

void Instruments::onTouch(TouchEvent& event) {
    Item* instrument = pressedPicture(event);
    if (!instrument) return;
    dip(*instrument);
    if (mQuestion.answer(instrument->itemNumber))
        say(entry(mRow.answers, instrument->itemNumber));
    else
        sayNo();
}

}  // namespace game::views
