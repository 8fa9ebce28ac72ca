#pragma once
// Shows a BitmapData in the native display list. It repaints when the pixels of its data change.
#include <cstdint>

#include "host/display/BitmapData.h"
#include "host/display/NativeDisplayObject.h"

namespace host {

class Bitmap : public NativeDisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> bitmapData = nullptr, bool smoothing = false);

    BitmapData* bitmapData() const { return mBitmapData.get(); }
    void setBitmapData(Ref<BitmapData> value);
    bool smoothing() const { return mSmoothing; }
    void setSmoothing(bool value);

    // The data's rectangle; empty without data or once the data is disposed.
    geom::Rectangle bounds() const override;
    bool changed() const override;
    void clearChanged() override;

private:
    void paint(Canvas& canvas) const override;
    bool showsPixels() const { return mBitmapData && !mBitmapData->isDisposed(); }

    Ref<BitmapData> mBitmapData;
    bool mSmoothing;
    std::uint64_t mPaintedVersion = 0;
};

}  // namespace host
