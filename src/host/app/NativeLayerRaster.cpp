/*
 * Redraws the whole display list into a bitmap that is kept between calls and replaced only when
 * the stage size differs.
 */
#include "host/app/NativeLayerRaster.h"

#include "host/stage/NativeStage.h"

namespace host {

bool NativeLayerRaster::update(const NativeStage& stage) {
    const bool resized =
        !mBitmap || mBitmap->width() != stage.stageWidth() || mBitmap->height() != stage.stageHeight();
    if (resized) mBitmap = make<BitmapData>(stage.stageWidth(), stage.stageHeight(), true, 0);
    Sprite& list = stage.displayList();
    if (!resized && !list.changed()) return false;
    if (!resized) mBitmap->fillRect(mBitmap->rect(), 0);
    mBitmap->draw(list);
    // A draw that throws skips this, so a changed list stays marked and is drawn again.
    list.clearChanged();
    return true;
}

bool NativeLayerRaster::empty(const NativeStage& stage) const { return stage.numChildren() == 0; }

}  // namespace host
