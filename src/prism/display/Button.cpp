#include "prism/display/Button.h"

#include <string>

#include "host/core/Error.h"
#include "host/input/Mouse.h"
#include "prism/display/Messages.h"
#include "prism/display/Stage.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchEvent.h"

namespace prism::display {

using host::Ref;
using textures::Texture;

namespace {

const Ref<Texture>& requireTexture(const Ref<Texture>& texture) {
    if (!texture) throw host::ArgumentError(std::string(messages::TEXTURE_NULL));
    return texture;
}

}  // namespace

Button::Button(Ref<Texture> upState, Ref<Texture> downState)
    : mUpState(requireTexture(upState)),
      mDownState(downState ? downState : upState),
      mContents(host::make<Sprite>()),
      mBackground(host::make<Image>(upState)),
      mScaleWhenDown(downState ? 1.0 : 0.9) {
    mContents->addChild(mBackground);
    addChild(mContents);
    addEventListener(events::TouchEvent::TOUCH, events::listener(this, &Button::onTouch));
}

void Button::setEnabled(bool value) {
    if (value == mEnabled) return;
    mEnabled = value;
    mContents->setAlpha(value ? 1.0 : mAlphaWhenDisabled);
    resetContents();
}

void Button::setUpState(Ref<Texture> value) {
    requireTexture(value);
    if (value == mUpState) return;
    mUpState = std::move(value);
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
    host::Mouse::setCursor(mUseHandCursor && mEnabled && event.interactsWith(this) ? host::Mouse::BUTTON
                                                                                    : host::Mouse::AUTO);
    const events::Touch* touch = event.getTouch(this);
    if (!mEnabled || !touch) return;

    if (touch->phase() == events::TouchPhase::BEGAN && !mIsDown) {
        mBackground->setTexture(mDownState);
        mContents->setScaleY(mScaleWhenDown);
        mContents->setScaleX(mScaleWhenDown);
        // Shrunken contents stay centred on the unscaled background.
        mContents->setX((1.0 - mScaleWhenDown) / 2.0 * mBackground->width());
        mContents->setY((1.0 - mScaleWhenDown) / 2.0 * mBackground->height());
        mIsDown = true;
    } else if (touch->phase() == events::TouchPhase::MOVED && mIsDown) {
        const host::geom::Rectangle buttonRect = getBounds(stage());
        if (touch->globalX() < buttonRect.x - MAX_DRAG_DIST || touch->globalY() < buttonRect.y - MAX_DRAG_DIST ||
            touch->globalX() > buttonRect.x + buttonRect.width + MAX_DRAG_DIST ||
            touch->globalY() > buttonRect.y + buttonRect.height + MAX_DRAG_DIST)
            resetContents();
    } else if (touch->phase() == events::TouchPhase::ENDED && mIsDown) {
        resetContents();
        dispatchEventWith(events::Event::TRIGGERED, true);
    }
}

}  // namespace prism::display
