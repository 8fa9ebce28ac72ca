#pragma once
// The native display list rasterised on the CPU into one stage-sized, transparent bitmap. It is
// redrawn only when something in the list changed (or the stage was resized), so an unchanged preloader
// or banner costs nothing per frame. The raster never touches the application's GPU context: it
// still shows after the context is lost.
#include "host/core/Ref.h"
#include "host/display/BitmapData.h"

namespace host {

class NativeStage;

class NativeLayerRaster {
public:
    // Brings the raster up to date; true when it was redrawn.
    bool update(const NativeStage& stage);
    // Valid after update().
    const BitmapData& bitmap() const { return *mBitmap; }
    // Nothing on the native display list: there is nothing to compose.
    bool empty(const NativeStage& stage) const;

private:
    Ref<BitmapData> mBitmap;
};

}  // namespace host
