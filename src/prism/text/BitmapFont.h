#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/core/Ref.h"
#include "host/xml/XmlDocument.h"
#include "host/xml/XmlElement.h"
#include "prism/display/Image.h"
#include "prism/display/QuadBatch.h"
#include "prism/display/Sprite.h"
#include "prism/text/BitmapChar.h"
#include "prism/text/CharLocation.h"
#include "prism/textures/Texture.h"
#include "prism/utils/HAlign.h"
#include "prism/utils/VAlign.h"

namespace prism::text {

// Text drawn from one texture holding every glyph, described in the BMFont XML layout. The font lays
// a text out in a box (breaking lines at white space and newlines, kerning, optionally shrinking the
// size point by point until everything fits, aligning the lines) and turns the result into one quad
// per visible glyph.
//
// Metrics are in points: the description's pixels divided by the texture's scale. Texts are UTF-8;
// glyphs are looked up by UTF-16 code unit, so characters beyond the basic plane show as missing.
//
// The font owns its texture and the glyph regions in it. Laying out reuses the font's own storage, so
// after warm-up a layout allocates nothing.
//
// Description as read: info (face, size, smooth), common (lineHeight, base), chars/char (id, x, y,
// width, height, xoffset, yoffset, xadvance) and kernings/kerning (first, second, amount); numbers
// leniently (a missing or unreadable decimal is NaN, a missing integer 0); everything else is ignored
// and the font has one page, its texture. A size of 0 or below is traced and replaced (0 by 16, a
// negative size by its magnitude); a kerning for a glyph the font lacks is skipped.
class BitmapFont : public host::RefCounted {
public:
    // A font size that stands for the font's own size; -2 is twice that, and so on.
    static constexpr std::int32_t NATIVE_SIZE = -1;
    static constexpr std::string_view MINI = "mini";
    // The most glyphs fillQuadBatch appends for one text.
    static constexpr std::size_t MAX_QUADS = 8192;

    // With neither a texture nor a description: the built-in "mini" font. A description without a
    // texture raises ArgumentError "Texture cannot be null". A texture without a description makes an
    // empty font named "unknown" of size, line height and baseline 14.
    explicit BitmapFont(host::Ref<textures::Texture> texture = nullptr, host::XmlDocument* fontXml = nullptr);

    // Disposes the texture; the font must not be used afterwards.
    void dispose();

    // Null for a code without a glyph.
    BitmapChar* getChar(std::int32_t charID) const;
    // Stores the glyph under `charID`, replacing an earlier one.
    void addChar(std::int32_t charID, host::Ref<BitmapChar> bitmapChar);

    // The layout parameters of both forms below. The box is `width` x `height` points; `fontSize` is in
    // points, a negative value a multiple of the native size (NATIVE_SIZE: the font's own). hAlign is
    // "left", "center" or "right" (anything else lays out to the left), vAlign "top", "center" or
    // "bottom" (anything else: top).

    // A sprite of one image per visible glyph, each on its glyph region (not on the font's smoothing).
    [[nodiscard]] host::Ref<display::Sprite> createSprite(double width, double height, std::string_view text,
                                                          double fontSize = NATIVE_SIZE,
                                                          std::uint32_t color = 0xFFFFFF,
                                                          std::string_view hAlign = utils::HAlign::CENTER,
                                                          std::string_view vAlign = utils::VAlign::CENTER,
                                                          bool autoScale = true, bool kerning = true);
    // Appends one quad per visible glyph to `quadBatch` (nothing is cleared), drawn with the font's
    // smoothing. ArgumentError "Bitmap Font text is limited to 8192 characters." for more glyphs; the
    // batch is then left as it was.
    void fillQuadBatch(display::QuadBatch& quadBatch, double width, double height, std::string_view text,
                       double fontSize = NATIVE_SIZE, std::uint32_t color = 0xFFFFFF,
                       std::string_view hAlign = utils::HAlign::CENTER,
                       std::string_view vAlign = utils::VAlign::CENTER, bool autoScale = true,
                       bool kerning = true);

    const std::string& name() const noexcept { return mName; }
    double size() const noexcept { return mSize; }
    double lineHeight() const noexcept { return mLineHeight; }
    void setLineHeight(double value) noexcept { mLineHeight = value; }
    // Of the quads fillQuadBatch appends. ArgumentError for anything but a TextureSmoothing name.
    std::string_view smoothing() const noexcept { return mHelperImage->smoothing(); }
    void setSmoothing(std::string_view value) { mHelperImage->setSmoothing(value); }
    double baseline() const noexcept { return mBaseline; }
    textures::Texture& texture() const noexcept { return *mTexture; }

protected:
    void parseFontXml(const host::XmlElement& root);

private:
    // The visible glyphs of the text, placed in the box. Valid until the next layout.
    std::span<const CharLocation> arrangeChars(double width, double height, std::string_view text,
                                               double fontSize, std::string_view hAlign,
                                               std::string_view vAlign, bool autoScale, bool kerning);
    // One pass at one size, in unscaled units: fills mCharLocations and mLineEnds and returns whether
    // the whole text was laid out. `lineTop` ends as the top of the last line begun.
    double firstSizeWorthLayingOut(double fontSize, double height) const;
    bool layOutLines(double boxWidth, double boxHeight, bool kerning, double& lineTop);
    // Moves the lines of the last pass into place, scales them and keeps only the visible glyphs.
    std::span<const CharLocation> placeLines(double boxWidth, double boxHeight, double lineTop, double scale,
                                             std::string_view hAlign, std::string_view vAlign);

    host::Ref<textures::Texture> mTexture;
    std::unordered_map<std::int32_t, host::Ref<BitmapChar>> mChars;
    std::string mName = "unknown";
    double mSize = 14;
    double mLineHeight = 14;
    // Kept for the font's users; the layout does not need it.
    double mBaseline = 14;
    // Retextured and moved for every glyph fillQuadBatch appends, so no image is made per glyph.
    host::Ref<display::Image> mHelperImage;

    // Layout storage, reused by every call: the text as code units, the placed glyphs of all lines in
    // order, and where each finished line ends in that list.
    std::u16string mCodeUnits;
    std::vector<CharLocation> mCharLocations;
    std::vector<std::size_t> mLineEnds;
};

}  // namespace prism::text
