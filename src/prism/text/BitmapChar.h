#pragma once
#include <cstdint>
#include <unordered_map>

#include "host/core/Ref.h"
#include "prism/display/Image.h"
#include "prism/textures/Texture.h"

namespace prism::text {

// One glyph of a bitmap font: its region of the font texture and how it sits on the pen. Metrics are
// in points. Kerning amounts are kept on the second character of a pair, keyed by the first.
class BitmapChar : public host::RefCounted {
public:
    BitmapChar(std::int32_t id, host::Ref<textures::Texture> texture, double xOffset, double yOffset,
               double xAdvance);

    // Sets (or replaces) the amount applied when this glyph follows `charID`.
    void addKerning(std::int32_t charID, double amount);
    // 0 when no amount was added for `charID`.
    double getKerning(std::int32_t charID) const;
    [[nodiscard]] host::Ref<display::Image> createImage() const;

    std::int32_t charID() const noexcept { return mCharID; }
    double xOffset() const noexcept { return mXOffset; }
    double yOffset() const noexcept { return mYOffset; }
    double xAdvance() const noexcept { return mXAdvance; }
    textures::Texture& texture() const noexcept { return *mTexture; }
    double width() const { return mTexture->width(); }
    double height() const { return mTexture->height(); }

private:
    host::Ref<textures::Texture> mTexture;
    std::int32_t mCharID;
    double mXOffset;
    double mYOffset;
    double mXAdvance;
    std::unordered_map<std::int32_t, double> mKernings;
};

}  // namespace prism::text
