#pragma once
// What a child sees of an item: the pixels of its clip's current frame that are at least a quarter
// opaque, read from the atlas picture the generator wrote. A region's transparent margin and its
// anti-aliased rim are not seen, though they take touches; so what a picture covers, how large it looks
// and whether it shows whole are measured here, not on its bounds.
//
//     const auto atlas = SeenPicture::atlasPicture("assets/game2/spriteShits/screen5.png");
//     const SeenPicture card(*game.item("1_"), *atlas);
//     EXPECT_GE(card.shownSize().width, 60);
#include <ostream>
#include <string_view>

#include "game/itemObject/Item_iPad1_2.h"
#include "host/core/Ref.h"
#include "host/display/BitmapData.h"
#include "host/geom/Rectangle.h"
#include "prism/display/DisplayObject.h"

namespace host::geom {
// Rectangles in test messages: (x, y, width, height).
void PrintTo(const Rectangle& rectangle, std::ostream* out);
}  // namespace host::geom

namespace game::test {

class SeenPicture {
public:
    // The picture of an atlas the game reads, by its path in the application folder.
    static host::Ref<host::BitmapData> atlasPicture(std::string_view appPath);

    SeenPicture(const itemObject::Item_iPad1_2& item, const host::BitmapData& atlas);

    // Nothing of the frame is seen.
    bool empty() const { return mBox.isEmpty(); }
    // The seen pixels' bounding box in the clip's own coordinates (one point a pixel).
    const host::geom::Rectangle& box() const { return mBox; }
    // The box's sides as the stage shows them (scaled, and measured along the picture when it is turned).
    host::geom::Rectangle shownSize() const;
    // The box in `space`'s coordinates: the bounds of its corners.
    host::geom::Rectangle boundsIn(const prism::display::DisplayObject& space) const;
    // How many seen pixels lie under `other`'s bounds.
    int pixelsUnder(const prism::display::DisplayObject& other) const;
    // How many seen pixels have their middle inside `area`, given in `space`'s coordinates.
    int pixelsIn(const host::geom::Rectangle& area, const prism::display::DisplayObject& space) const;

private:
    bool seen(int x, int y) const;

    const prism::display::DisplayObject& mClip;
    const host::BitmapData& mAtlas;
    int mLeft = 0;  // the frame's region in the atlas picture
    int mTop = 0;
    int mWidth = 0;
    int mHeight = 0;
    host::geom::Rectangle mBox;
};

}  // namespace game::test
