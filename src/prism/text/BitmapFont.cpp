#include "prism/text/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "host/core/Trace.h"
#include "host/geom/Rectangle.h"
#include "prism/text/Messages.h"
#include "prism/text/MiniBitmapFont.h"
#include "prism/text/toUtf16.h"
#include "prism/textures/TextureSmoothing.h"

namespace prism::text {

namespace {

constexpr char16_t CHAR_TAB = 9;
constexpr char16_t CHAR_NEWLINE = 10;
constexpr char16_t CHAR_CARRIAGE_RETURN = 13;
constexpr char16_t CHAR_SPACE = 32;

// The shift that aligns an extent of `used` in `available`: whole units, truncated toward zero.
double alignmentShift(double available, double used, bool toEnd, bool toCenter) noexcept {
    if (toEnd) return host::toInt32(available - used);
    if (toCenter) return host::toInt32((available - used) / 2);
    return 0;
}

}  // namespace

BitmapFont::BitmapFont(host::Ref<textures::Texture> texture, host::XmlDocument* fontXml) {
    if (!texture && !fontXml) {
        texture = MiniBitmapFont::texture();
        fontXml = &MiniBitmapFont::xml();
    }
    mTexture = std::move(texture);
    mHelperImage = host::make<display::Image>(mTexture);
    if (fontXml) parseFontXml(fontXml->root());
}

void BitmapFont::dispose() {
    if (mTexture) mTexture->dispose();
}

BitmapChar* BitmapFont::getChar(std::int32_t charID) const {
    const auto found = mChars.find(charID);
    return found == mChars.end() ? nullptr : found->second.get();
}

void BitmapFont::addChar(std::int32_t charID, host::Ref<BitmapChar> bitmapChar) {
    mChars.insert_or_assign(charID, std::move(bitmapChar));
}

void BitmapFont::parseFontXml(const host::XmlElement& root) {
    const double scale = mTexture->scale();
    const host::geom::Rectangle frame = mTexture->frame();
    const host::XmlElement info = root.child("info");
    const host::XmlElement common = root.child("common");

    mName = std::string(info.attributeText("face"));
    mSize = info.numberAttribute("size") / scale;
    mLineHeight = common.numberAttribute("lineHeight") / scale;
    mBaseline = common.numberAttribute("base") / scale;
    if (info.attribute("smooth") == "0") setSmoothing(textures::TextureSmoothing::NONE);
    if (mSize <= 0) {
        host::trace(std::string(messages::INVALID_FONT_SIZE) + mName +
                    std::string(messages::INVALID_FONT_SIZE_END));
        mSize = mSize == 0 ? 16 : -mSize;
    }

    for (const host::XmlElement element : root.child("chars").children("char")) {
        const std::int32_t id = element.intAttribute("id");
        const host::geom::Rectangle region{
            element.numberAttribute("x") / scale + frame.x, element.numberAttribute("y") / scale + frame.y,
            element.numberAttribute("width") / scale, element.numberAttribute("height") / scale};
        addChar(id, host::make<BitmapChar>(id, textures::Texture::fromTexture(mTexture, region),
                                           element.numberAttribute("xoffset") / scale,
                                           element.numberAttribute("yoffset") / scale,
                                           element.numberAttribute("xadvance") / scale));
    }

    for (const host::XmlElement element : root.child("kernings").children("kerning")) {
        if (BitmapChar* second = getChar(element.intAttribute("second")))
            second->addKerning(element.intAttribute("first"), element.numberAttribute("amount") / scale);
    }
}

host::Ref<display::Sprite> BitmapFont::createSprite(double width, double height, std::string_view text,
                                                    double fontSize, std::uint32_t color,
                                                    std::string_view hAlign, std::string_view vAlign,
                                                    bool autoScale, bool kerning) {
    auto sprite = host::make<display::Sprite>();
    for (const CharLocation& location :
         arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning)) {
        host::Ref<display::Image> image = location.glyph->createImage();
        image->setX(location.x);
        image->setY(location.y);
        image->setScaleY(location.scale);
        image->setScaleX(location.scale);
        image->setColor(color);
        sprite->addChild(image);
    }
    return sprite;
}

void BitmapFont::fillQuadBatch(display::QuadBatch& quadBatch, double width, double height,
                               std::string_view text, double fontSize, std::uint32_t color,
                               std::string_view hAlign, std::string_view vAlign, bool autoScale,
                               bool kerning) {
    const std::span<const CharLocation> locations =
        arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning);
    mHelperImage->setColor(color);
    if (locations.size() > MAX_QUADS) throw host::ArgumentError(std::string(messages::TEXT_TOO_LONG));
    for (const CharLocation& location : locations) {
        mHelperImage->setTexture(host::Ref<textures::Texture>(&location.glyph->texture()));
        mHelperImage->readjustSize();
        mHelperImage->setX(location.x);
        mHelperImage->setY(location.y);
        mHelperImage->setScaleY(location.scale);
        mHelperImage->setScaleX(location.scale);
        quadBatch.addImage(*mHelperImage, 1.0);
    }
}

std::span<const CharLocation> BitmapFont::arrangeChars(double width, double height, std::string_view text,
                                                       double fontSize, std::string_view hAlign,
                                                       std::string_view vAlign, bool autoScale,
                                                       bool kerning) {
    mCharLocations.clear();
    mLineEnds.clear();
    toUtf16(text, mCodeUnits);
    if (mCodeUnits.empty()) return {};
    if (fontSize < 0) fontSize *= -mSize;
    // A size that is not positive shows nothing at all (and NaN would never shrink to a stop).
    if (!(fontSize > 0)) return {};

    // Each pass re-lays out the whole text one point smaller, down to 1 point: a box nothing fits into
    // ends with the last pass instead of shrinking forever.
    if (autoScale) fontSize = firstSizeWorthLayingOut(fontSize, height);
    for (;;) {
        const double scale = fontSize / mSize;
        const double boxWidth = width / scale, boxHeight = height / scale;
        mCharLocations.clear();
        mLineEnds.clear();
        double lineTop = 0;
        const bool finished = mLineHeight <= boxHeight && layOutLines(boxWidth, boxHeight, kerning, lineTop);
        if (finished || !autoScale || fontSize - 1 < 1)
            return placeLines(boxWidth, boxHeight, lineTop, scale, hAlign, vAlign);
        fontSize -= 1;
    }
}

double BitmapFont::firstSizeWorthLayingOut(double fontSize, double height) const {
    // At every size where one line is taller than the box the pass fails before any layout. Skipping those
    // sizes in one step gives the same result as shrinking point by point, without a pass per point for a
    // font whose size is absurd (a font file is outside input). A NaN line height never fits.
    if (!(mLineHeight > 0) && !std::isnan(mLineHeight)) return fontSize;
    const double excess = fontSize - height * mSize / mLineHeight;
    if (excess <= 0) return fontSize;
    const double steps = std::min(std::isnan(excess) ? fontSize : std::ceil(excess), std::floor(fontSize - 1));
    return steps > 0 ? fontSize - steps : fontSize;
}

bool BitmapFont::layOutLines(double boxWidth, double boxHeight, bool kerning, double& lineTop) {
    const std::size_t numUnits = mCodeUnits.size();
    // The white space that last allowed a break on this line, and how many records the locations held
    // right after it: what follows it moves to the next line when the line overflows.
    std::ptrdiff_t lastWhiteSpace = -1;
    std::size_t recordsAtWhiteSpace = 0;
    std::int32_t previousCode = -1;
    std::size_t lineStart = 0;
    double penX = 0;
    lineTop = 0;

    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(numUnits); ++i) {
        bool lineFull = false;
        const char16_t code = mCodeUnits[static_cast<std::size_t>(i)];
        const BitmapChar* glyph = getChar(code);

        if (code == CHAR_NEWLINE || code == CHAR_CARRIAGE_RETURN) {
            lineFull = true;
        } else if (!glyph) {
            host::trace(std::string(messages::MISSING_CHARACTER) + std::to_string(code));
        } else {
            if (kerning) penX += glyph->getKerning(previousCode);
            CharLocation& location = mCharLocations.emplace_back(
                CharLocation{glyph, 0, penX + glyph->xOffset(), lineTop + glyph->yOffset()});
            penX += glyph->xAdvance();
            // The first glyph of a line starts at the left edge whatever its offset.
            if (mCharLocations.size() - lineStart == 1) {
                penX -= glyph->xOffset();
                location.x -= glyph->xOffset();
            }
            previousCode = code;
            if (code == CHAR_SPACE || code == CHAR_TAB) {
                lastWhiteSpace = i;
                recordsAtWhiteSpace = mCharLocations.size();
            }

            // The glyph's image, not its advance, must stay inside the box.
            if (location.x + glyph->width() > boxWidth) {
                // Without a break, only this glyph moves on; otherwise the word after the white space
                // does, counted in records so that missing characters cannot reach into earlier lines.
                const std::size_t removed =
                    lastWhiteSpace == -1 ? 1 : mCharLocations.size() - recordsAtWhiteSpace;
                mCharLocations.resize(mCharLocations.size() - removed);
                if (mCharLocations.size() == lineStart) return false;
                i = lastWhiteSpace == -1 ? i - 1 : lastWhiteSpace;
                lineFull = true;
            }
        }

        if (i == static_cast<std::ptrdiff_t>(numUnits) - 1) {
            mLineEnds.push_back(mCharLocations.size());
            return true;
        }
        if (lineFull) {
            // A white space that ended the line is neither drawn nor counted for the right edge.
            if (lastWhiteSpace == i && mCharLocations.size() > lineStart) mCharLocations.pop_back();
            mLineEnds.push_back(mCharLocations.size());
            if (lineTop + 2 * mLineHeight > boxHeight) return false;
            lineStart = mCharLocations.size();
            penX = 0;
            lineTop += mLineHeight;
            lastWhiteSpace = -1;
            previousCode = -1;
        }
    }
    return true;
}

std::span<const CharLocation> BitmapFont::placeLines(double boxWidth, double boxHeight, double lineTop,
                                                     double scale, std::string_view hAlign,
                                                     std::string_view vAlign) {
    const double shiftY = alignmentShift(boxHeight, lineTop + mLineHeight, vAlign == utils::VAlign::BOTTOM,
                                         vAlign == utils::VAlign::CENTER);
    std::size_t visible = 0, lineStart = 0;
    for (const std::size_t lineEnd : mLineEnds) {
        if (lineEnd == lineStart) continue;
        const CharLocation& last = mCharLocations[lineEnd - 1];
        const double shiftX = alignmentShift(boxWidth, last.x + last.glyph->width(),
                                             hAlign == utils::HAlign::RIGHT, hAlign == utils::HAlign::CENTER);
        for (std::size_t k = lineStart; k < lineEnd; ++k) {
            CharLocation location = mCharLocations[k];
            location.x = scale * (location.x + shiftX);
            location.y = scale * (location.y + shiftY);
            location.scale = scale;
            // A glyph without an image (a space) takes its place but draws nothing.
            if (location.glyph->width() > 0 && location.glyph->height() > 0)
                mCharLocations[visible++] = location;
        }
        lineStart = lineEnd;
    }
    mCharLocations.resize(visible);
    return mCharLocations;
}

}  // namespace prism::text
