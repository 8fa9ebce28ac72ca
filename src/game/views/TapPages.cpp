/*
 * Turns touches on placed items into voices, frame changes, slides and points for several kinds of
 * page. The kinds built on TapPage get their touches through its placed; the feeding page hooks up
 * its own, because its second group must stay silent. Handlers find the pressed item first and
 * leave when there is none. The matching and question pages keep their progress in task objects
 * held by reference, so those objects and the picture layer must outlive the page.
 */
#include "game/views/TapPages.h"

#include "game/Assets_iPad.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/soundControl/GetRandomSound.h"
#include "game/states/GameStates.h"
#include "game/views/sub/Game2FindTheMatch.h"
#include "game/views/sub/InstrumentQuestion.h"
#include "game/views/sub/Scope.h"
#include "motion/MotionTween.h"
#include "prism/display/Button.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/textures/TextureAtlas.h"

namespace game::views {

using host::make;
using motion::Vars;
using prism::events::TouchEvent;
using prism::events::TouchPhase;
using sub::Game2FindTheMatch;

namespace {

std::string_view entry(data::StringTable table, int index) {
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

void TapPage::placed(Group, Item& item) {
    // The pointer names a virtual method, so the call reaches the override of the concrete page.
    hearTouches(item, &TapPage::onTouch);
}

// --- tap to hear ---------------------------------------------------------------------------------------

TapToHear::TapToHear(PagedGameScreens& view, const Row& row) : TapPage(view, row.items, {}), mRow(row) {}

void TapToHear::onTouch(TouchEvent& event) {
    Item* picture = pressedPicture(event);
    if (!picture) return;
    say(voice(picture->itemNumber));
    press(*picture);
}

// The rule in the row wins over the table. Without it, pictures below drawnFrom say their own
// entry and the others share the rest: with 8 voices and drawnFrom 5, picture 3 says voice 3,
// while picture 6 draws between 5 and 7.
std::string_view TapToHear::voice(int picture) const {
    if (mRow.voiceOf) return mRow.voiceOf(picture);
    // The default drawnFrom is the largest size_t, so a row that leaves it alone has no drawn
    // voices.
    if (static_cast<std::size_t>(picture) >= mRow.drawnFrom) {
        const int last = static_cast<int>(mRow.voices.size()) - 1;
        return entry(mRow.voices,
                     soundControl::GetRandomSound::myRandNumber(static_cast<int>(mRow.drawnFrom), last));
    }
    return entry(mRow.voices, picture);
}

// --- state toggle --------------------------------------------------------------------------------------

StateToggle::StateToggle(PagedGameScreens& view, const Row& row) : TapPage(view, row.items, {}), mRow(row) {}

void StateToggle::onTouch(TouchEvent& event) {
    Item* picture = pressedPicture(event);
    if (!picture) return;
    prism::display::MovieClip& clip = *picture->item;
    // Read before the frame is changed: it tells which frame is being left, so the voice table
    // chosen below is that of the other one.
    const bool second = clip.currentFrame() != 0;
    clip.setCurrentFrame(second ? 0 : 1);
    say(entry(second ? mRow.firstFrameVoices : mRow.secondFrameVoices, picture->itemNumber));
}

// --- find the match ------------------------------------------------------------------------------------

namespace {

// The large picture: how long it waits before it peeks in, and how long each slide takes.
constexpr double PEEK_DELAY = 1.0;
constexpr double PEEK_TIME = 0.5;
// Also the wait between the tap and the question, which is spoken when this slide ends.
constexpr double QUESTION_SLIDE_TIME = 1.0;
// Keeps the large picture in place for a while after the right answer before it slides off.
constexpr double DEPARTURE_DELAY = 1.0;
constexpr double DEPARTURE_TIME = 1.0;

}  // namespace

FindTheMatch::FindTheMatch(PagedGameScreens& view, const Row& row, Game2FindTheMatch& task,
                           prism::display::Sprite& layer)
    : TapPage(view, row.items, {}), mRow(row), mTask(task), mLayer(layer) {}

// The layer is passed in and may still be hidden by an earlier turning, so it is shown again
// before a picture is put on it.
void FindTheMatch::filled() {
    mLayer.setVisible(true);
    bringPicture();
}

void FindTheMatch::turning() {
    // No question may be asked, and no picture come, while the page slides away.
    motion::MotionTween::killTweensOf(&mLayer);
    mLayer.setVisible(false);
}

void FindTheMatch::onTouch(TouchEvent& event) {
    Item* picture = pressedPicture(event);
    if (!picture) return;
    const int k = picture->itemNumber;
    // The task decides what the tap means: the same small picture only says its name until the
    // large one has been tapped. Judging does not change the task, so a right answer leaves the
    // question open until bringPicture moves on, after the departure's delay and slide.
    switch (mTask.answer(k)) {
        case Game2FindTheMatch::Answer::name:
            say(entry(mRow.names, k));
            break;
        case Game2FindTheMatch::Answer::right:
            say(entry(mRow.rightAnswers, k));
            // The large picture leaves, and the next one comes.
            scope().tween(host::Ref<prism::display::Sprite>(&mLayer), DEPARTURE_TIME,
                          Vars()
                              .set("x", -mLayer.width())
                              .delay(DEPARTURE_DELAY)
                              .onComplete(host::Callback(this, &FindTheMatch::bringPicture)));
            break;
        case Game2FindTheMatch::Answer::wrong:
            sayNo();
            break;
    }
    press(*picture);
}

// Swaps the picture on the layer and starts its peek. Asking the task for the next picture also
// closes the open question, so small pictures go back to saying their names.
void FindTheMatch::bringPicture() {
    // The layer holds one picture at a time. It is empty the first time, and on a later visit it
    // can still carry the picture of the page before.
    if (mLayer.numChildren() > 0) mLayer.removeChildAt(0);
    const int n = mTask.nextPicture();
    auto picture = make<Item>(entry(mRow.pictures, n));
    picture->itemNumber = n;
    // The large picture asks instead of answering, so it gets its own handler and not the onTouch
    // of the small ones.
    hearTouches(*picture, &FindTheMatch::onPictureTouch);
    // The stage's own left edge, on the wide stage too: the picture is not shifted with the content.
    mLayer.setX(Game2FindTheMatch::hiddenX(n));
    // The height comes from the stage, so the item layer must already be on it when this runs.
    mLayer.setY(Game2FindTheMatch::restY(n, itemLayer().stage()->stageHeight()));
    scope().adopt(mLayer, picture);
    scope().tween(host::Ref<prism::display::Sprite>(&mLayer), PEEK_TIME,
                  Vars().set("x", Game2FindTheMatch::peekX(n)).delay(PEEK_DELAY));
}

void FindTheMatch::onPictureTouch(TouchEvent& event) {
    Item* picture = pressedPicture(event);
    if (!picture) return;
    dip(*picture);
    const int n = picture->itemNumber;
    // The question is open from here on, so a small picture tapped during the slide is already
    // judged as an answer.
    mTask.ask(n);
    // A tap during a slide replaces it (and a tap while the picture waits to leave keeps it here): the
    // question is asked once, when the new slide ends.
    const host::Ref<FindTheMatch> self(this);
    // The callback reads the page's row after this method has returned, so it holds a Ref to the
    // page along with the picture's number.
    scope().tween(host::Ref<prism::display::Sprite>(&mLayer), QUESTION_SLIDE_TIME,
                  Vars().set("x", Game2FindTheMatch::questionX).onComplete([self, n] {
                      say(entry(self->mRow.questions, n));
                  }));
}

// --- instruments ---------------------------------------------------------------------------------------

namespace {

constexpr double QUESTION_X = 815;
constexpr double QUESTION_Y = 270;

}  // namespace

Instruments::Instruments(PagedGameScreens& view, const Row& row, sub::InstrumentQuestion& question)
    : TapPage(view, row.items, {}), mRow(row), mQuestion(question) {}

// The button does not exist before this call; until then mButton is null and buttonTriggered
// matches nothing.
void Instruments::filled() {
    prism::textures::TextureAtlas* atlas = Assets_iPad::getAtlasGame();
    mButton =
        make<prism::display::Button>(atlas->getTexture("select_0001"), "", atlas->getTexture("select_0002"));
    // Only x takes the content offset xDev; y is used as it stands.
    mButton->setX(states::GameStates::xDev + QUESTION_X);
    mButton->setY(QUESTION_Y);
    mButton->setScaleY(states::GameStates::gameScaleFactor);
    mButton->setScaleX(states::GameStates::gameScaleFactor);
    scope().adopt(itemLayer(), mButton);
}

void Instruments::buttonTriggered(prism::display::Button& button) {
    if (&button != mButton.get()) return;
    const int last = static_cast<int>(mRow.questions.size()) - 1;
    // The draw is handed over as a function, so the question object decides whether a new number
    // is needed or the open question is repeated. Either way k indexes the questions table.
    const int k = mQuestion.ask([last] { return soundControl::GetRandomSound::myRandNumber(0, last); });
    say(entry(mRow.questions, k));
}

void Instruments::onTouch(TouchEvent& event) {
    Item* instrument = pressedPicture(event);
    if (!instrument) return;
    dip(*instrument);
    // The instrument's own number picks the answer voice, so answers must be in the same order as
    // the items.
    if (mQuestion.answer(instrument->itemNumber))
        say(entry(mRow.answers, instrument->itemNumber));
    else
        sayNo();
}

// --- feed ----------------------------------------------------------------------------------------------

Feed::Feed(PagedGameScreens& view, const Row& row)
    : GamePage(view, row.animals, LATE_ARRIVAL, row.tokens, LATE_ARRIVAL), mRow(row) {}

// Item numbers serve as indexes into both groups: token n belongs to animal n.
void Feed::placed(Group group, Item& item) {
    if (group == Group::big) {
        hearTouches(item, &Feed::onTouch);
        return;
    }
    // Tokens are only shown and hidden; taps are meant for the animals.
    item.setTouchable(false);
    // Its animal may have been fed while the tokens were not yet there.
    const auto n = static_cast<std::size_t>(item.itemNumber);
    // An untouchable animal is a fed one, since onTouch switches its touches off. The size check
    // covers a token without an animal.
    if (n < bigItems().size() && !bigItems()[n]->touchable()) item.setVisible(false);
}

void Feed::filled() {
    say(mRow.instruction);
}

void Feed::onTouch(TouchEvent& event) {
    auto* animal = dynamic_cast<Item*>(event.currentTarget());
    // A touch on the animal itself: a press elsewhere is heard here too when the pointer passed over it
    // before.
    if (!animal || !event.getTouch(animal, TouchPhase::BEGAN)) return;
    const auto n = static_cast<std::size_t>(animal->itemNumber);
    animal->item->setCurrentFrame(1);
    // Marks the animal as fed for placed and stops further taps, so one animal cannot score twice.
    animal->setTouchable(false);
    // The token may not be there yet. If animal 2 is tapped when only tokens 0 and 1 exist,
    // nothing is hidden here, and placed hides token 2 when it comes.
    if (n < smallItems().size()) smallItems()[n]->setVisible(false);
    say(entry(mRow.voices, animal->itemNumber));
    addPoint();
}

}  // namespace game::views
