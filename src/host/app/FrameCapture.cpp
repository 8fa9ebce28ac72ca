/*
 * Builds a frame in memory from back to front and writes frames out as PNG files through
 * CaptureFolder.
 */
#include "host/app/FrameCapture.h"

#include "host/app/CaptureFolder.h"
#include "host/app/NativeLayerRaster.h"
#include "host/display/PngCodec.h"
#include "host/stage/NativeStage.h"

namespace host {

Ref<BitmapData> FrameCapture::compose(const NativeStage& stage, NativeLayerRaster& nativeLayer) {
    // The alpha bits are set here so that the background is opaque.
    auto frame =
        make<BitmapData>(stage.stageWidth(), stage.stageHeight(), false, 0xFF000000u | stage.color());
    const GpuSurface& surface = *stage.gpuSurfaces().front();
    GpuContext* context = surface.gpuContext();
    // A live context may still have a back buffer of zero width, which leaves nothing to copy.
    if (context && context->isLive() && context->backBufferWidth() > 0) {
        BitmapData back(
            PixelBuffer{context->backBufferWidth(), context->backBufferHeight(), context->readBackBuffer()});
        frame->copyPixels(back, back.rect(), {surface.x(), surface.y()});
    }
    nativeLayer.update(stage);
    if (!nativeLayer.empty(stage)) frame->draw(nativeLayer.bitmap());
    return frame;
}

void FrameCapture::writePng(const BitmapData& frame, const std::filesystem::path& file) {
    // A bare file name has an empty parent path, which CaptureFolder opens as the current folder.
    CaptureFolder(file.parent_path()).write(PngCodec::encode(frame), file.filename().string());
}

}  // namespace host
