#pragma once
// A frame as the screen shows it, made on the CPU: the stage colour, the GPU surface's back buffer at
// the surface's position, and the native layer above. Stage-sized, top row first, opaque. Only
// called when a capture is asked for: it reads the back buffer back from the device.
#include <filesystem>

#include "host/core/Ref.h"
#include "host/display/BitmapData.h"

namespace host {

class NativeLayerRaster;
class NativeStage;

struct FrameCapture {
    FrameCapture() = delete;

    // Without a live context (none yet, or lost) the GPU part shows the stage colour.
    [[nodiscard]] static Ref<BitmapData> compose(const NativeStage& stage, NativeLayerRaster& nativeLayer);
    // Writes a PNG at `file` as given: its folder is opened as named, and the name itself written as
    // CaptureFolder::write does. PlatformError naming the folder or the file when it cannot or may not be
    // written.
    static void writePng(const BitmapData& frame, const std::filesystem::path& file);
};

}  // namespace host
