#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/Ref.h"
#include "host/geom/Rectangle.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/display/Image.h"
#include "prism/display/Sprite.h"
#include "prism/textures/Texture.h"

namespace prism::events {
class TouchEvent;
}
namespace prism::text {
class TextField;
}

namespace prism::display {

// A pressable picture that dispatches the bubbling "triggered" when a finger lifts while it is still
// pressed. Pressing shows the down texture, or shrinks the picture when the button has none.
//
// The button's one child is a contents sprite holding the background image and, once any caption
// property is set, the caption above it; pressing scales and moves that sprite, never the button, so
// the button's own placement stays what its owner set. Reading caption properties of a button without
// a caption gives the caption defaults and creates nothing.
//
// A press survives the finger straying up to MAX_DRAG_DIST points beyond the button's bounds as they
// are while pressed (already shrunk); going further releases it silently, and coming back does not
// press it again: that needs a new touch.
class Button : public DisplayObjectContainer {
public:
    static constexpr double MAX_DRAG_DIST = 50;

    // ArgumentError "Texture cannot be null" for a null up texture. Without a down texture the button
    // shrinks to 0.9 while pressed; with one it swaps textures and keeps its size.
    explicit Button(host::Ref<textures::Texture> upState, std::string_view text = "",
                    host::Ref<textures::Texture> downState = nullptr);
    ~Button() override;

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

    // The caption. Its text field needs a current framework instance.
    std::string text() const;
    void setText(std::string value);
    std::string fontName() const;
    void setFontName(std::string value);
    double fontSize() const;
    void setFontSize(double value);
    std::uint32_t fontColor() const;
    void setFontColor(std::uint32_t value);
    bool fontBold() const;
    void setFontBold(bool value);
    // "center" without a caption. ArgumentError for names the caption does not know.
    std::string textHAlign() const;
    void setTextHAlign(std::string_view value);
    std::string textVAlign() const;
    void setTextVAlign(std::string_view value);
    // The caption's area in the contents' coordinates; the up texture's size at first.
    host::geom::Rectangle textBounds() const noexcept { return mTextBounds; }
    void setTextBounds(const host::geom::Rectangle& value);

    bool useHandCursor() const noexcept override { return mUseHandCursor; }
    // The button sets the cursor from its own touch handling, so the display object's cursor listener
    // is never registered for it.
    void setUseHandCursor(bool value) override { mUseHandCursor = value; }

private:
    void resetContents();
    // Makes the caption on first use, and fits it to the text bounds.
    text::TextField& createTextField();
    void onTouch(events::TouchEvent& event);

    host::Ref<textures::Texture> mUpState;
    host::Ref<textures::Texture> mDownState;
    host::Ref<Sprite> mContents;
    host::Ref<Image> mBackground;
    host::Ref<text::TextField> mTextField;
    host::geom::Rectangle mTextBounds;
    double mScaleWhenDown;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;
    bool mIsDown = false;
    bool mUseHandCursor = true;
};

}  // namespace prism::display
