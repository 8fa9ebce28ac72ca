/*
 * Keeps a finished layout of the text beside its settings. Setters that affect the layout or the
 * box go through relayout(), which rebuilds it, marks the field changed and fits the box under
 * autoSize; the background setters only mark the change. Painting draws the kept layout.
 */
#include "host/display/TextField.h"

#include <algorithm>
#include <utility>

#include "host/display/Canvas.h"
#include "host/display/TextLayout.h"

namespace host {

namespace {
// Assigns and reports whether the value changed.
template <class T>
bool update(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}
}  // namespace

// Text size and painting use mLayout without a null check, so one must exist from the start, even
// for empty text.
TextField::TextField() { relayout(); }

// Defined here because the header only declares TextLayout, and unique_ptr needs the full type to
// delete it.
TextField::~TextField() = default;

void TextField::setText(std::string value) {
    mText = std::move(value);
    // New text drops whatever setTextFormat() had applied.
    mFormat = mDefaultFormat;
    relayout();
}

void TextField::setDefaultTextFormat(const TextFormat& format) { mDefaultFormat = format; }

void TextField::setTextFormat(const TextFormat& format) {
    if (update(mFormat, format)) relayout();
}

// Under autoSize without word wrap this width is replaced at once by the text's, but Center and
// Right still shift x from it.
void TextField::setWidth(double value) {
    if (update(mWidth, value)) relayout();
}
void TextField::setHeight(double value) {
    if (update(mHeight, value)) relayout();
}
void TextField::setWordWrap(bool value) {
    if (update(mWordWrap, value)) relayout();
}
void TextField::setAutoSize(TextFieldAutoSize value) {
    if (update(mAutoSize, value)) relayout();
}
void TextField::setEmbedFonts(bool value) {
    if (update(mEmbedFonts, value)) relayout();
}
void TextField::setBackground(bool value) {
    if (update(mBackground, value)) markChanged();
}
void TextField::setBackgroundColor(std::uint32_t value) {
    if (update(mBackgroundColor, value)) markChanged();
}

double TextField::textWidth() const { return mLayout->textWidth(); }
double TextField::textHeight() const { return mLayout->textHeight(); }

void TextField::relayout() {
    // 0 is passed when wrapping is off, so a narrow box must not reach it: width 3 gives -1,
    // raised to 1.
    const double wrapWidth = mWordWrap ? std::max(mWidth - 2 * kGutter, 1.0) : 0;
    mLayout = std::make_unique<TextLayout>(mText, mFormat, wrapWidth, !mEmbedFonts);
    markChanged();
    if (mAutoSize == TextFieldAutoSize::None) return;
    mHeight = mLayout->textHeight() + 2 * kGutter;
    if (mWordWrap) return;
    // A box at x 10 shrinking from 100 to 60 moves to x 30 for Center and 50 for Right.
    const double oldWidth = mWidth;
    mWidth = mLayout->textWidth() + 2 * kGutter;
    if (mAutoSize == TextFieldAutoSize::Center) setX(x() + (oldWidth - mWidth) / 2);
    if (mAutoSize == TextFieldAutoSize::Right) setX(x() + oldWidth - mWidth);
}

void TextField::paint(Canvas& canvas) const {
    cairo_t* cr = canvas.context();
    CanvasState state(canvas);
    cairo_rectangle(cr, 0, 0, mWidth, mHeight);
    if (mBackground) {
        canvas.setColor(mBackgroundColor, 1.0);
        // Keeps the rectangle as the current path, which the clip below needs.
        cairo_fill_preserve(cr);
    }
    cairo_clip(cr);
    mLayout->paint(canvas, mWidth, kGutter);
}

}  // namespace host
