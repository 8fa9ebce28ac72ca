#pragma once
#include "host/core/Ref.h"
#include "host/geom/Rectangle.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/display/Image.h"
#include "prism/display/Sprite.h"
#include "prism/textures/Texture.h"

namespace prism::events {
class TouchEvent;
}

namespace prism::display {

// A pressable picture that dispatches the bubbling "triggered" when a finger lifts while it is still
// pressed. Pressing shows the down texture, or shrinks the picture when the button has none.
//
// The button's one child is a contents sprite holding the background image; pressing scales and moves
// that sprite, never the button, so the button's own placement stays what its owner set.
//
// A press survives the finger straying up to MAX_DRAG_DIST points beyond the button's bounds as they
// are while pressed (already shrunk); going further releases it silently, and coming back does not
// press it again: that needs a new touch.
class Button : public DisplayObjectContainer {
public:
    static constexpr double MAX_DRAG_DIST = 50;

    // ArgumentError "Texture cannot be null" for a null up texture. Without a down texture the button
    // shrinks to 0.9 while pressed; with one it swaps textures and keeps its size.
    explicit Button(host::Ref<textures::Texture> upState, host::Ref<textures::Texture> downState = nullptr);

    double scaleWhenDown() const noexcept { return mScaleWhenDown; }
    // Applies from the next press.
    void setScaleWhenDown(double value) noexcept { mScaleWhenDown = value; }
    double alphaWhenDisabled() const noexcept { return mAlphaWhenDisabled; }
    // Applies from the next change of enabled.
    void setAlphaWhenDisabled(double value) noexcept { mAlphaWhenDisabled = value; }
    bool enabled() const noexcept { return mEnabled; }
    // A change releases the button; a disabled button ignores touches and shows alphaWhenDisabled.
    void setEnabled(bool value);

    textures::Texture& upState() const noexcept { return *mUpState; }
    // ArgumentError "Texture cannot be null" for null, before anything changes.
    void setUpState(host::Ref<textures::Texture> value);
    textures::Texture& downState() const noexcept { return *mDownState; }
    void setDownState(host::Ref<textures::Texture> value);

    bool useHandCursor() const noexcept override { return mUseHandCursor; }
    // The button sets the cursor from its own touch handling, so the display object's cursor listener
    // is never registered for it.
    void setUseHandCursor(bool value) override { mUseHandCursor = value; }

private:
    void resetContents();
    void onTouch(events::TouchEvent& event);

    host::Ref<textures::Texture> mUpState;
    host::Ref<textures::Texture> mDownState;
    host::Ref<Sprite> mContents;
    host::Ref<Image> mBackground;
    double mScaleWhenDown;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;
    bool mIsDown = false;
    bool mUseHandCursor = true;
};

}  // namespace prism::display
