#include "game/views/FindTheMatch.h"

#include "game/views/sub/Game2FindTheMatch.h"
#include "game/views/sub/Scope.h"
#include "motion/MotionTween.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"

namespace game::views {

using host::make;
using motion::Vars;
using prism::events::TouchEvent;
using sub::Game2FindTheMatch;

namespace {

// The large picture: how long it waits before it peeks in, and how long each slide takes.
constexpr double PEEK_DELAY = 1.0;
constexpr double PEEK_TIME = 0.5;
constexpr double QUESTION_SLIDE_TIME = 1.0;
constexpr double DEPARTURE_DELAY = 1.0;
constexpr double DEPARTURE_TIME = 1.0;

}  // namespace

FindTheMatch::FindTheMatch(PagedGameScreens& view, const Row& row, Game2FindTheMatch& task,
                           prism::display::Sprite& layer)
    : TapPage(view, row.items, {}), mRow(row), mTask(task), mLayer(layer) {}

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

void FindTheMatch::bringPicture() {
    if (mLayer.numChildren() > 0) mLayer.removeChildAt(0);
    // A picture the atlas has no frames for is left out, and the next one comes in its place; with none at
    // all the small pictures still say their names.
    for (std::size_t tried = 0; tried < mRow.pictures.size(); ++tried) {
        const int n = mTask.nextPicture();
        auto picture = make<Item>(entry(mRow.pictures, n));
        picture->itemNumber = n;
        if (adoptPicture(mLayer, picture)) {
            peek(*picture);
            return;
        }
        picture->removeFromParent();
    }
}

void FindTheMatch::peek(Item& picture) {
    const int n = picture.itemNumber;
    hearTouches(picture, &FindTheMatch::onPictureTouch);
    // The stage's own left edge, on the wide stage too: the picture is not shifted with the content.
    mLayer.setX(Game2FindTheMatch::hiddenX(n));
    mLayer.setY(Game2FindTheMatch::restY(n, itemLayer().stage()->stageHeight()));
    scope().tween(host::Ref<prism::display::Sprite>(&mLayer), PEEK_TIME,
                  Vars().set("x", Game2FindTheMatch::peekX(n)).delay(PEEK_DELAY));
}

void FindTheMatch::onPictureTouch(TouchEvent& event) {
    Item* picture = pressedPicture(event);
    if (!picture) return;
    dip(*picture);
    const int n = picture->itemNumber;
    mTask.ask(n);
    // A tap during a slide replaces it (and a tap while the picture waits to leave keeps it here): the
    // question is asked once, when the new slide ends.
    const host::Ref<FindTheMatch> self(this);
    scope().tween(host::Ref<prism::display::Sprite>(&mLayer), QUESTION_SLIDE_TIME,
                  Vars().set("x", Game2FindTheMatch::questionX).onComplete([self, n] {
                      say(entry(self->mRow.questions, n));
                  }));
}

}  // namespace game::views
