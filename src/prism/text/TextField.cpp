/*
 * Shows a text in a box in one of two ways: drawn by a shared native text field into a bitmap that
 * becomes a texture, or composed of quads from a registered bitmap font. Setters for text and
 * format store the value and mark the field dirty; the drawing itself waits until render,
 * textBounds or the flatten event calls redrawContents. An invisible quad carries the box size for
 * bounds, layout and border. The way of drawing is chosen when the font name is applied, so a
 * bitmap font has to be registered before that.
 */
#include "prism/text/TextField.h"

#include <algorithm>
#include <any>
#include <utility>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "host/display/BitmapData.h"
#include "host/geom/Matrix.h"
#include "host/gpu/GpuContext.h"
#include "prism/core/ContextData.h"
#include "prism/core/CurrentInstance.h"
#include "prism/errors/MissingContextError.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"
#include "prism/text/Messages.h"
#include "prism/textures/Texture.h"
#include "prism/utils/HAlign.h"
#include "prism/utils/VAlign.h"

namespace prism::text {

using host::geom::Rectangle;

namespace {

constexpr double kGutter = host::TextField::kGutter;

host::TextFormatAlign nativeAlign(std::string_view hAlign) noexcept {
    if (hAlign == utils::HAlign::CENTER) return host::TextFormatAlign::Center;
    if (hAlign == utils::HAlign::RIGHT) return host::TextFormatAlign::Right;
    return host::TextFormatAlign::Left;
}

// Where text of `used` pixels starts in `available` pixels, the gutter kept at either end.
double nativeOffset(std::string_view align, std::string_view start, std::string_view end, double available,
                    double used) noexcept {
    // With 100 pixels available and 40 used, start gives the gutter, end gives 60 less the gutter,
    // and anything else centers at 30. Text larger than the space gets a negative offset when
    // centered.
    if (align == start) return kGutter;
    if (align == end) return available - used - kGutter;
    return (available - used) / 2;
}

}  // namespace

TextField::TextField(std::int32_t width, std::int32_t height, std::string text, std::string fontName,
                     double fontSize, std::uint32_t color, bool bold)
    : mFontSize(fontSize),
      mColor(color),
      mText(std::move(text)),
      mHAlign(utils::HAlign::CENTER),
      mVAlign(utils::VAlign::CENTER),
      mBold(bold) {
    // This consults the font registry, so constructing a field without a current instance throws
    // MissingContextError.
    applyFontName(std::move(fontName));
    mHitArea = host::make<display::Quad>(width, height);
    mHitArea->setAlpha(0);
    addChild(mHitArea);
    addEventListener(events::Event::FLATTEN, events::listener(this, &TextField::onFlatten));
}

void TextField::dispose() {
    removeEventListener(events::Event::FLATTEN, events::listener(this, &TextField::onFlatten));
    // createRenderedContents made this texture for this field alone, so it is released with the
    // field.
    if (mImage) mImage->texture().dispose();
    if (mQuadBatch) mQuadBatch->dispose();
    DisplayObjectContainer::dispose();
}

Rectangle& TextField::getBounds(const DisplayObject* targetSpace, Rectangle& resultRect) const {
    // The bounds are those of the box, however much of it the text covers; textBounds gives the
    // area of the text.
    return mHitArea->getBounds(targetSpace, resultRect);
}

void TextField::render(core::RenderSupport& support, double parentAlpha) {
    // Redrawing comes first because it may add or replace the children that the base class then
    // renders.
    if (mRequiresRedraw) redrawContents();
    DisplayObjectContainer::render(support, parentAlpha);
}

void TextField::setWidth(double value) {
    // Resizes the box the text is laid out in, rather than stretching what is already drawn.
    mHitArea->setWidth(value);
    markDirty();
    updateBorder();
}

void TextField::setHeight(double value) {
    mHitArea->setHeight(value);
    markDirty();
    updateBorder();
}

Rectangle TextField::textBounds() {
    if (mRequiresRedraw) redrawContents();
    // The native path stores its bounds while drawing. The composed path only clears them, so they
    // are measured here on first request and kept until the next redraw.
    if (!mTextBounds && mQuadBatch)
        mTextBounds = mQuadBatch->numQuads() > 0 ? mQuadBatch->getBounds(mQuadBatch.get()) : Rectangle{};
    return mTextBounds.value_or(Rectangle{});
}

void TextField::setText(std::string value) {
    updateContent(mText, std::move(value));
}

void TextField::setFontName(std::string value) {
    if (value != mFontName) applyFontName(std::move(value));
}

void TextField::applyFontName(std::string value) {
    // The built-in font is created when a field first asks for it and no font is registered under
    // that name in this context.
    if (value == BitmapFont::MINI && !getBitmapFont(value)) registerBitmapFont(host::make<BitmapFont>());
    mFontName = std::move(value);
    markDirty();
    // Decided here and not revisited when fonts are registered or unregistered later; setFontName
    // skips an unchanged name, so setting it again does not repeat the lookup.
    mIsRenderedText = getBitmapFont(mFontName) == nullptr;
}

void TextField::setFontSize(double value) {
    updateContent(mFontSize, value);
}

void TextField::setColor(std::uint32_t value) {
    if (value == mColor) return;
    mColor = value;
    updateBorder();
    markDirty();
}

void TextField::setHAlign(std::string_view value) {
    // Validation comes before any change, so a rejected value leaves the field as it was.
    if (!utils::HAlign::isValid(value))
        throw host::ArgumentError(std::string(messages::INVALID_HALIGN) + std::string(value));
    if (value == mHAlign) return;
    mHAlign = value;
    markDirty();
}

void TextField::setVAlign(std::string_view value) {
    if (!utils::VAlign::isValid(value))
        throw host::ArgumentError(std::string(messages::INVALID_VALIGN) + std::string(value));
    if (value == mVAlign) return;
    mVAlign = value;
    markDirty();
}

void TextField::setBorder(bool value) {
    if (value && !mBorder) {
        mBorder = host::make<display::Sprite>();
        addChild(mBorder);
        // The order is top, right, bottom, left; updateBorder finds the sides by these indices.
        for (int i = 0; i < 4; ++i) mBorder->addChild(host::make<display::Quad>(1, 1));
        updateBorder();
    } else if (!value && mBorder) {
        mBorder->removeFromParent(true);
        mBorder = nullptr;
    }
}

void TextField::setBold(bool value) {
    updateContent(mBold, value);
}
void TextField::setItalic(bool value) {
    updateContent(mItalic, value);
}
void TextField::setUnderline(bool value) {
    updateContent(mUnderline, value);
}
void TextField::setKerning(bool value) {
    updateContent(mKerning, value);
}
void TextField::setNativeFilters(std::optional<host::TextField::Filters> value) {
    // Filters are applied to the native field while it is drawn, a step composed text does not go
    // through.
    if (!mIsRenderedText) throw host::Error(std::string(messages::NATIVE_FILTERS_ON_BITMAP_FONT));
    mNativeFilters = std::move(value);
    markDirty();
}
void TextField::setAutoScale(bool value) {
    updateContent(mAutoScale, value);
}

std::string TextField::registerBitmapFont(host::Ref<BitmapFont> bitmapFont, std::optional<std::string> name) {
    std::string key = name ? std::move(*name) : bitmapFont->name();
    // A font already registered under the key is replaced without its dispose being called.
    bitmapFonts().insert_or_assign(key, std::move(bitmapFont));
    return key;
}

void TextField::unregisterBitmapFont(std::string_view name, bool dispose) {
    BitmapFonts& fonts = bitmapFonts();
    const auto found = fonts.find(name);
    if (found == fonts.end()) return;
    // Without `dispose`, the font's texture is left alone, so other holders of the font can go on
    // using it.
    if (dispose) found->second->dispose();
    fonts.erase(found);
}

BitmapFont* TextField::getBitmapFont(std::string_view name) {
    BitmapFonts& fonts = bitmapFonts();
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : found->second.get();
}

TextField::BitmapFonts& TextField::bitmapFonts() {
    core::ContextData* data = core::CurrentInstance::contextData();
    if (!data) throw errors::MissingContextError(std::string(messages::NO_CURRENT_INSTANCE));
    static const std::string key(BITMAP_FONT_DATA_NAME);
    std::any& entry = data->values()[key];
    // The cast gives null for an entry that was just created, so the first call in a context puts
    // an empty map there. Each context keeps its own fonts.
    if (auto* fonts = std::any_cast<BitmapFonts>(&entry)) return *fonts;
    return entry.emplace<BitmapFonts>();
}

host::TextField& TextField::nativeTextField() {
    // One native field serves all text fields, so each drawing sets its own format, size and text
    // before measuring.
    static const host::Ref<host::TextField> shared = host::make<host::TextField>();
    return *shared;
}

void TextField::onFlatten() {
    if (mRequiresRedraw) redrawContents();
}

void TextField::redrawContents() {
    if (mIsRenderedText)
        createRenderedContents();
    else
        createComposedContents();
    // Cleared only after the drawing has returned: if it throws, the field stays dirty and the
    // next render tries again.
    mRequiresRedraw = false;
}

void TextField::createRenderedContents() {
    // A batch exists here only if the field showed a bitmap font before.
    if (mQuadBatch) {
        mQuadBatch->removeFromParent(true);
        mQuadBatch = nullptr;
    }

    // Everything here is in pixels. A box larger than a texture is drawn as far as one reaches.
    const double scale = core::CurrentInstance::contentScaleFactor();
    constexpr double maxSide = host::GpuContext::MAX_TEXTURE_SIZE;
    const double width = std::min(mHitArea->width() * scale, maxSide);
    const double height = std::min(mHitArea->height() * scale, maxSide);

    host::TextField& textField = nativeTextField();
    textField.setDefaultTextFormat(host::TextFormat{mFontName, mFontSize * scale, mColor, mBold, mItalic,
                                                    nativeAlign(mHAlign), mUnderline, mKerning});
    textField.setWidth(width);
    textField.setHeight(height);
    textField.setWordWrap(true);
    textField.setText(mText);
    // The application's own fonts first, then the system's.
    textField.setEmbedFonts(true);
    // A measured size of zero is taken to mean that no embedded font can show the text.
    if (textField.textWidth() == 0 || textField.textHeight() == 0) textField.setEmbedFonts(false);
    if (mAutoScale) autoScaleNativeTextField(textField);

    // Measured after any shrinking, so the offsets match the size that is drawn.
    const double textWidth = textField.textWidth(), textHeight = textField.textHeight();
    const double xOffset = nativeOffset(mHAlign, utils::HAlign::LEFT, utils::HAlign::RIGHT, width, textWidth);
    const double yOffset =
        nativeOffset(mVAlign, utils::VAlign::TOP, utils::VAlign::BOTTOM, height, textHeight);
    // Converted back to points: at a scale of 2, a text 120 pixels wide is reported as 60.
    mTextBounds = Rectangle{xOffset / scale, yOffset / scale, textWidth / scale, textHeight / scale};

    const std::int32_t pixelWidth = host::toInt32(width), pixelHeight = host::toInt32(height);
    // A box of 0.4 points at a scale of 2 is 0.8 pixels, which truncates to 0 and leaves no bitmap
    // to draw into.
    if (pixelWidth < 1 || pixelHeight < 1) {
        textField.setText("");
        removeRenderedImage();
        return;
    }
    auto bitmap = host::make<host::BitmapData>(pixelWidth, pixelHeight, true, 0);
    // The native field aligns its lines itself and keeps a gutter above the text: move the text down
    // to the vertical offset less that gutter.
    textField.setFilters(mNativeFilters.value_or(host::TextField::Filters{}));
    // There is no horizontal shift, since the format already carries the alignment. The native
    // field starts its text one gutter down, so that much is taken off the offset.
    bitmap->draw(textField, host::geom::Matrix{1, 0, 0, 1, 0, host::toInt32(yOffset) - kGutter});
    // Emptied so that the shared field does not hold on to this text or its filters.
    textField.setText("");
    textField.setFilters({});

    host::Ref<textures::Texture> texture = textures::Texture::fromBitmapData(bitmap, false, false, scale);
    if (!mImage) {
        mImage = host::make<display::Image>(texture);
        mImage->setTouchable(false);
        addChild(mImage);
    } else {
        // The old texture belongs to this field and is released before its replacement; the image
        // is then resized because the box may have changed.
        mImage->texture().dispose();
        mImage->setTexture(texture);
        mImage->readjustSize();
    }
}

void TextField::autoScaleNativeTextField(host::TextField& textField) {
    double size = textField.defaultTextFormat().size;
    const std::int32_t maxWidth = host::toInt32(textField.boxWidth() - 2 * kGutter);
    const std::int32_t maxHeight = host::toInt32(textField.boxHeight() - 2 * kGutter);
    // The shrunken size serves this drawing only; the field's own size stays.
    while (textField.textWidth() > maxWidth || textField.textHeight() > maxHeight) {
        // Sizes are in pixels here. Starting at 12, the passes set 12, 11 and so on down to 5,
        // then the loop stops even if the text still overflows.
        if (size <= 4) break;
        host::TextFormat format = textField.defaultTextFormat();
        format.size = size;
        textField.setTextFormat(format);
        size -= 1;
    }
}

void TextField::createComposedContents() {
    removeRenderedImage();
    if (!mQuadBatch) {
        mQuadBatch = host::make<display::QuadBatch>();
        mQuadBatch->setTouchable(false);
        addChild(mQuadBatch);
    } else {
        // fillQuadBatch appends, so the quads of the previous text have to go first.
        mQuadBatch->reset();
    }
    BitmapFont* font = getBitmapFont(mFontName);
    // Reached when the font was unregistered after its name was applied.
    if (!font) throw host::Error(std::string(messages::FONT_NOT_REGISTERED) + mFontName);
    // Box and font size go in as points, without the content scale the native path applies.
    font->fillQuadBatch(*mQuadBatch, mHitArea->width(), mHitArea->height(), mText, mFontSize, mColor, mHAlign,
                        mVAlign, mAutoScale, mKerning);
    mTextBounds.reset();
}

void TextField::removeRenderedImage() {
    if (!mImage) return;
    mImage->texture().dispose();
    mImage->removeFromParent(true);
    mImage = nullptr;
}

void TextField::updateBorder() {
    if (!mBorder) return;
    const double width = mHitArea->width(), height = mHitArea->height();
    auto side = [&](std::int32_t index) -> display::Quad& {
        return static_cast<display::Quad&>(*mBorder->getChildAt(index));
    };
    display::Quad &top = side(0), &right = side(1), &bottom = side(2), &left = side(3);
    top.setWidth(width);
    right.setHeight(height);
    // The lines are one point thick and lie inside the box: at a width of 100, the right one sits
    // at x 99.
    right.setX(width - 1);
    bottom.setWidth(width);
    bottom.setY(height - 1);
    left.setHeight(height);
    for (display::Quad* quad : {&left, &bottom, &right, &top}) quad->setColor(mColor);
}

}  // namespace prism::text
