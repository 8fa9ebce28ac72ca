/*
 * Turns touches on the button into changes of its contents sprite and builds the caption on
 * demand. A touch that begins sets mIsDown and alters the background texture, scale and position;
 * moving too far, lifting or a change of enabled goes through resetContents, which undoes all of
 * that. Only the lifting path dispatches the event. The caption setters share createTextField, so
 * the first of them creates the field, while the getters fall back to constants.
 */
#include "prism/display/Button.h"

#include <string>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "host/input/Mouse.h"
#include "prism/display/Messages.h"
#include "prism/display/Stage.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchEvent.h"
#include "prism/text/TextField.h"
#include "prism/utils/HAlign.h"
#include "prism/utils/VAlign.h"

namespace prism::display {

using host::Ref;
using textures::Texture;

namespace {

// What a caption starts with, and what a button without one reports.
constexpr std::string_view kDefaultFontName = "Verdana";
constexpr double kDefaultFontSize = 12;
constexpr std::uint32_t kDefaultFontColor = 0;

const Ref<Texture>& requireTexture(const Ref<Texture>& texture) {
    if (!texture) throw host::ArgumentError(std::string(messages::TEXTURE_NULL));
    return texture;
}

}  // namespace

// mUpState is initialised first, so a null up texture throws in requireTexture before the later
// initialisers read its width and height. Without a down texture mDownState holds the up texture,
// so the press code can set mDownState without a null test.
Button::Button(Ref<Texture> upState, std::string_view text, Ref<Texture> downState)
    : mUpState(requireTexture(upState)),
      mDownState(downState ? downState : upState),
      mContents(host::make<Sprite>()),
      mBackground(host::make<Image>(upState)),
      mTextBounds{0, 0, upState->width(), upState->height()},
      mScaleWhenDown(downState ? 1.0 : 0.9) {
    mContents->addChild(mBackground);
    addChild(mContents);
    addEventListener(events::TouchEvent::TOUCH, events::listener(this, &Button::onTouch));
    if (!text.empty()) setText(std::string(text));
}

// Defined here, where TextField is a complete type; the header only declares it.
Button::~Button() = default;

text::TextField& Button::createTextField() {
    if (!mTextField) {
        mTextField = host::make<text::TextField>(host::toInt32(mTextBounds.width), host::toInt32(mTextBounds.height),
                                                 "", std::string(kDefaultFontName), kDefaultFontSize,
                                                 kDefaultFontColor, false);
        mTextField->setVAlign(utils::VAlign::CENTER);
        mTextField->setHAlign(utils::HAlign::CENTER);
        // Touches go through to the button.
        mTextField->setTouchable(false);
        mTextField->setAutoScale(true);
        mContents->addChild(mTextField);
    }
    // Runs on each call, not just the first, so a caption setter also refits the field to
    // mTextBounds. These are the exact sizes; the constructor above received whole numbers.
    mTextField->setWidth(mTextBounds.width);
    mTextField->setHeight(mTextBounds.height);
    mTextField->setX(mTextBounds.x);
    mTextField->setY(mTextBounds.y);
    return *mTextField;
}

std::string Button::text() const { return mTextField ? mTextField->text() : std::string(); }
void Button::setText(std::string value) { createTextField().setText(std::move(value)); }
std::string Button::fontName() const { return mTextField ? mTextField->fontName() : std::string(kDefaultFontName); }
void Button::setFontName(std::string value) { createTextField().setFontName(std::move(value)); }
double Button::fontSize() const { return mTextField ? mTextField->fontSize() : kDefaultFontSize; }
void Button::setFontSize(double value) { createTextField().setFontSize(value); }
std::uint32_t Button::fontColor() const { return mTextField ? mTextField->color() : kDefaultFontColor; }
void Button::setFontColor(std::uint32_t value) { createTextField().setColor(value); }
bool Button::fontBold() const { return mTextField && mTextField->bold(); }
void Button::setFontBold(bool value) { createTextField().setBold(value); }
std::string Button::textHAlign() const {
    return mTextField ? mTextField->hAlign() : std::string(utils::HAlign::CENTER);
}
void Button::setTextHAlign(std::string_view value) { createTextField().setHAlign(value); }
std::string Button::textVAlign() const {
    return mTextField ? mTextField->vAlign() : std::string(utils::VAlign::CENTER);
}
void Button::setTextVAlign(std::string_view value) { createTextField().setVAlign(value); }

// Creates an empty caption field if there is none yet, because the fitting is done inside
// createTextField.
void Button::setTextBounds(const host::geom::Rectangle& value) {
    mTextBounds = value;
    createTextField();
}

void Button::setEnabled(bool value) {
    if (value == mEnabled) return;
    mEnabled = value;
    // The alpha goes to the contents, so an alpha the owner set on the button itself is kept and
    // the two combine.
    mContents->setAlpha(value ? 1.0 : mAlphaWhenDisabled);
    // Ends a press in progress: with mIsDown false, the later lift of that finger triggers
    // nothing.
    resetContents();
}

void Button::setUpState(Ref<Texture> value) {
    requireTexture(value);
    if (value == mUpState) return;
    mUpState = std::move(value);
    // While pressed, the down texture stays on show; resetContents brings in the new up texture on
    // release.
    if (!mIsDown) mBackground->setTexture(mUpState);
}

void Button::setDownState(Ref<Texture> value) {
    requireTexture(value);
    if (value == mDownState) return;
    mDownState = std::move(value);
    if (mIsDown) mBackground->setTexture(mDownState);
}

void Button::resetContents() {
    mIsDown = false;
    mBackground->setTexture(mUpState);
    mContents->setY(0);
    mContents->setX(0);
    mContents->setScaleY(1.0);
    mContents->setScaleX(1.0);
}

void Button::onTouch(events::TouchEvent& event) {
    // Comes before the early return, so a disabled button or a pointer that has left still gets
    // the cursor set back to AUTO.
    host::Mouse::setCursor(mUseHandCursor && mEnabled && event.interactsWith(this) ? host::Mouse::BUTTON
                                                                                    : host::Mouse::AUTO);
    const events::Touch* touch = event.getTouch(this);
    if (!mEnabled || !touch) return;

    // mIsDown keeps a second finger from starting the press again.
    if (touch->phase() == events::TouchPhase::BEGAN && !mIsDown) {
        mBackground->setTexture(mDownState);
        mContents->setScaleY(mScaleWhenDown);
        mContents->setScaleX(mScaleWhenDown);
        // Shrunken contents stay centred on the unscaled background.
        mContents->setX((1.0 - mScaleWhenDown) / 2.0 * mBackground->width());
        // At scale 0.9 a 200 by 100 background moves by 10 and 5, half of the 20 and 10 it loses.
        mContents->setY((1.0 - mScaleWhenDown) / 2.0 * mBackground->height());
        mIsDown = true;
    } else if (touch->phase() == events::TouchPhase::MOVED && mIsDown) {
        // Measured anew on each move. A captionless button 100 wide at stage x 0, pressed at 0.9,
        // spans 5 to 95, so it releases below -45 or above 145; exactly on the limit it stays
        // pressed.
        const host::geom::Rectangle buttonRect = getBounds(stage());
        if (touch->globalX() < buttonRect.x - MAX_DRAG_DIST || touch->globalY() < buttonRect.y - MAX_DRAG_DIST ||
            touch->globalX() > buttonRect.x + buttonRect.width + MAX_DRAG_DIST ||
            touch->globalY() > buttonRect.y + buttonRect.height + MAX_DRAG_DIST)
            resetContents();
    } else if (touch->phase() == events::TouchPhase::ENDED && mIsDown) {
        // Released before dispatching, so listeners find the button at rest and may change or
        // disable it.
        resetContents();
        dispatchEventWith(events::Event::TRIGGERED, true);
    }
}

}  // namespace prism::display
