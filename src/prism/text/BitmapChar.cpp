/*
 * Holds one glyph's texture region, metrics and kerning table, which a bitmap font reads while it
 * lays out text.
 */
#include "prism/text/BitmapChar.h"

#include <utility>

namespace prism::text {

BitmapChar::BitmapChar(std::int32_t id, host::Ref<textures::Texture> texture, double xOffset, double yOffset,
                       double xAdvance)
    : mTexture(std::move(texture)), mCharID(id), mXOffset(xOffset), mYOffset(yOffset), mXAdvance(xAdvance) {}

void BitmapChar::addKerning(std::int32_t charID, double amount) {
    mKernings.insert_or_assign(charID, amount);
}

double BitmapChar::getKerning(std::int32_t charID) const {
    const auto found = mKernings.find(charID);
    // The layout passes -1 as the previous code at a line start, which normally has no entry, so
    // the pen stays put.
    return found == mKernings.end() ? 0 : found->second;
}

host::Ref<display::Image> BitmapChar::createImage() const {
    return host::make<display::Image>(mTexture);
}

}  // namespace prism::text
