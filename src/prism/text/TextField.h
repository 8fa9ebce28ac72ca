#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/core/Ref.h"
#include "host/display/TextField.h"
#include "host/geom/Rectangle.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/display/Image.h"
#include "prism/display/Quad.h"
#include "prism/display/QuadBatch.h"
#include "prism/display/Sprite.h"
#include "prism/text/BitmapFont.h"

namespace prism::text {

// Text in a fixed box. With a bitmap font registered under its font name the text is composed of glyph
// quads in one batch; with any other name the native text engine renders it into a texture shown by
// one image. The choice is made when the font name is set; registering a font later does not switch a
// field that already uses the name.
//
// Setters only mark the field dirty: the contents are rebuilt once, when the field is next rendered,
// flattened or measured, so a burst of changes costs one rebuild. The field's size is its touch area,
// an invisible quad; the field itself is never scaled by its width and height.
//
// Bitmap fonts are registered per rendering context (in the current instance's context data), so every
// use of the registry, and so every field, needs a current framework instance: MissingContextError
// without one. The font name "mini" registers the built-in font on first use.
class TextField : public display::DisplayObjectContainer {
public:
    using DisplayObjectContainer::getBounds;

    TextField(std::int32_t width, std::int32_t height, std::string text, std::string fontName = "Verdana",
              double fontSize = 12, std::uint32_t color = 0, bool bold = false);

    // Releases the rendered texture and the glyph batch; registered fonts stay.
    void dispose() override;
    // The box, whatever the text or the border.
    host::geom::Rectangle& getBounds(const DisplayObject* targetSpace,
                                     host::geom::Rectangle& resultRect) const override;
    void render(core::RenderSupport& support, double parentAlpha) override;
    // Resize the box (and the border); the text is laid out again at the next redraw.
    void setWidth(double value) override;
    void setHeight(double value) override;

    // Where the drawn text lies in the field, in points (empty at the origin for no glyphs); redraws
    // first when needed.
    host::geom::Rectangle textBounds();

    const std::string& text() const noexcept { return mText; }
    void setText(std::string value);
    const std::string& fontName() const noexcept { return mFontName; }
    void setFontName(std::string value);
    // Points; for bitmap fonts a negative size is a multiple of the native size (BitmapFont::NATIVE_SIZE).
    double fontSize() const noexcept { return mFontSize; }
    void setFontSize(double value);
    // 0xRRGGBB, of the text and the border.
    std::uint32_t color() const noexcept { return mColor; }
    void setColor(std::uint32_t value);
    // ArgumentError "Invalid horizontal align: <value>" unless "left", "center" or "right".
    const std::string& hAlign() const noexcept { return mHAlign; }
    void setHAlign(std::string_view value);
    // ArgumentError "Invalid vertical align: <value>" unless "top", "center" or "bottom".
    const std::string& vAlign() const noexcept { return mVAlign; }
    void setVAlign(std::string_view value);
    // A one-point frame around the box, in the text colour; does not touch the text.
    bool border() const noexcept { return mBorder != nullptr; }
    void setBorder(bool value);
    // Bold, italic and underline apply to native-font text only; kerning to both kinds.
    bool bold() const noexcept { return mBold; }
    void setBold(bool value);
    bool italic() const noexcept { return mItalic; }
    void setItalic(bool value);
    bool underline() const noexcept { return mUnderline; }
    void setUnderline(bool value);
    bool kerning() const noexcept { return mKerning; }
    void setKerning(bool value);
    // Shrinks the text until it fits the box.
    bool autoScale() const noexcept { return mAutoScale; }
    void setAutoScale(bool value);
    // Filters of the native text engine for native-font text (none by default); the field keeps its own
    // copy of the list, sharing the filters. host::Error on a bitmap-font field.
    const std::optional<host::TextField::Filters>& nativeFilters() const noexcept { return mNativeFilters; }
    void setNativeFilters(std::optional<host::TextField::Filters> value);

    // Stores the font under `name` (its own name when none), replacing without disposing a font
    // registered there before, and returns the name.
    static std::string registerBitmapFont(host::Ref<BitmapFont> bitmapFont,
                                          std::optional<std::string> name = std::nullopt);
    // Removes the entry, disposing its font when asked; an absent name does nothing.
    static void unregisterBitmapFont(std::string_view name, bool dispose = true);
    static BitmapFont* getBitmapFont(std::string_view name);

private:
    using BitmapFonts = std::map<std::string, host::Ref<BitmapFont>, std::less<>>;
    static constexpr std::string_view BITMAP_FONT_DATA_NAME = "prism.display.TextField.BitmapFonts";

    static BitmapFonts& bitmapFonts();
    // The one native field every text field renders with; it keeps no text between uses.
    static host::TextField& nativeTextField();

    void applyFontName(std::string value);
    void markDirty() noexcept {
        mRequiresRedraw = true;
        markChanged();
    }
    // Stores a new value of what the contents show; an equal value changes nothing.
    template <class T, class Value>
    void updateContent(T& field, Value&& value) {
        if (value == field) return;
        field = std::forward<Value>(value);
        markDirty();
    }
    void onFlatten();
    void redrawContents();
    void createRenderedContents();
    void autoScaleNativeTextField(host::TextField& textField);
    void createComposedContents();
    // Removes the rendered image and disposes it with its texture, which only this field uses.
    void removeRenderedImage();
    void updateBorder();

    double mFontSize;
    std::uint32_t mColor;
    std::string mText;
    std::string mFontName;
    std::string mHAlign;
    std::string mVAlign;
    bool mBold;
    bool mItalic = false;
    bool mUnderline = false;
    bool mAutoScale = false;
    bool mKerning = true;
    bool mRequiresRedraw = true;
    bool mIsRenderedText = true;
    std::optional<host::TextField::Filters> mNativeFilters;
    std::optional<host::geom::Rectangle> mTextBounds;
    host::Ref<display::Quad> mHitArea;
    host::Ref<display::Sprite> mBorder;
    host::Ref<display::Image> mImage;
    host::Ref<display::QuadBatch> mQuadBatch;
};

}  // namespace prism::text
