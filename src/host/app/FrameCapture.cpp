#include "host/app/FrameCapture.h"

#include <fstream>

#include "host/app/NativeLayerRaster.h"
#include "host/core/Error.h"
#include "host/display/PngCodec.h"
#include "host/stage/NativeStage.h"

namespace host {

Ref<BitmapData> FrameCapture::compose(const NativeStage& stage, NativeLayerRaster& nativeLayer) {
    auto frame = make<BitmapData>(stage.stageWidth(), stage.stageHeight(), false, 0xFF000000u | stage.color());
    const GpuSurface& surface = *stage.gpuSurfaces().front();
    GpuContext* context = surface.gpuContext();
    if (context && context->isLive() && context->backBufferWidth() > 0) {
        BitmapData back(PixelBuffer{context->backBufferWidth(), context->backBufferHeight(), context->readBackBuffer()});
        frame->copyPixels(back, back.rect(), {surface.x(), surface.y()});
    }
    nativeLayer.update(stage);
    if (!nativeLayer.empty(stage)) frame->draw(nativeLayer.bitmap());
    return frame;
}

void FrameCapture::writePng(const BitmapData& frame, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> png = PngCodec::encode(frame);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) throw PlatformError(file.string() + ": the capture cannot be written");
}

}  // namespace host
