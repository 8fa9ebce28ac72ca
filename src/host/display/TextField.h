#pragma once
// The native text field: text of one format in a box with a 2-pixel gutter on every side, laid out
// with the native text engine (cairo and FreeType; fonts as documented in TextFormat.h).
//
// As on the platform:
// - `defaultTextFormat` applies to text set afterwards; `setTextFormat` restyles the current text.
// - With `wordWrap` lines break inside the box width less the gutters.
// - `autoSize` other than None fits the box to the text at once: with word wrap only the height
//   changes (the top stays); without it the width changes too, around the left edge, the centre or
//   the right edge. The box is then the text size plus the gutters.
// - `embedFonts` true restricts the field to fonts compiled into the application. The application
//   compiles in none, so such a field lays out nothing (textWidth and textHeight are 0) and callers
//   fall back to the system's fonts by turning it off.
// Text is clipped to the box; the background, when on, fills the whole box.
// `filters` are the platform's filter objects for the drawn text. This engine has no filters to apply:
// it keeps them for whoever reads them back and draws the text as it is.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Ref.h"
#include "host/display/NativeDisplayObject.h"
#include "host/display/TextFormat.h"

namespace host {

class TextLayout;

enum class TextFieldAutoSize { None, Left, Center, Right };

class TextField : public NativeDisplayObject {
public:
    static constexpr double kGutter = 2;
    using Filters = std::vector<Ref<RefCounted>>;

    TextField();
    ~TextField() override;

    const std::string& text() const { return mText; }
    void setText(std::string value);
    const TextFormat& defaultTextFormat() const { return mDefaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    void setTextFormat(const TextFormat& format);

    // The box (the display object's width() and height() include its scale).
    double boxWidth() const { return mWidth; }
    double boxHeight() const { return mHeight; }
    void setWidth(double value);
    void setHeight(double value);

    bool wordWrap() const { return mWordWrap; }
    void setWordWrap(bool value);
    TextFieldAutoSize autoSize() const { return mAutoSize; }
    void setAutoSize(TextFieldAutoSize value);
    bool embedFonts() const { return mEmbedFonts; }
    void setEmbedFonts(bool value);
    bool background() const { return mBackground; }
    void setBackground(bool value);
    std::uint32_t backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(std::uint32_t value);
    const Filters& filters() const { return mFilters; }
    void setFilters(Filters value) { mFilters = std::move(value); }

    // The laid-out text's size in pixels, gutters excluded.
    double textWidth() const;
    double textHeight() const;

    geom::Rectangle bounds() const override { return {0, 0, mWidth, mHeight}; }

private:
    void paint(Canvas& canvas) const override;
    // Lays the text out again and applies autoSize.
    void relayout();

    std::string mText;
    TextFormat mDefaultFormat;
    TextFormat mFormat;
    double mWidth = 100;
    double mHeight = 100;
    bool mWordWrap = false;
    TextFieldAutoSize mAutoSize = TextFieldAutoSize::None;
    bool mEmbedFonts = false;
    bool mBackground = false;
    std::uint32_t mBackgroundColor = 0xFFFFFF;
    std::unique_ptr<TextLayout> mLayout;
    Filters mFilters;
};

}  // namespace host
