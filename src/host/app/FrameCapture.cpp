#include "host/app/FrameCapture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "host/app/NativeLayerRaster.h"
#include "host/core/Error.h"
#include "host/core/ScopeGuard.h"
#include "host/display/PngCodec.h"
#include "host/stage/NativeStage.h"

namespace host {

Ref<BitmapData> FrameCapture::compose(const NativeStage& stage, NativeLayerRaster& nativeLayer) {
    auto frame =
        make<BitmapData>(stage.stageWidth(), stage.stageHeight(), false, 0xFF000000u | stage.color());
    const GpuSurface& surface = *stage.gpuSurfaces().front();
    GpuContext* context = surface.gpuContext();
    if (context && context->isLive() && context->backBufferWidth() > 0) {
        BitmapData back(
            PixelBuffer{context->backBufferWidth(), context->backBufferHeight(), context->readBackBuffer()});
        frame->copyPixels(back, back.rect(), {surface.x(), surface.y()});
    }
    nativeLayer.update(stage);
    if (!nativeLayer.empty(stage)) frame->draw(nativeLayer.bitmap());
    return frame;
}

namespace {

[[noreturn]] void cannotWrite(const std::filesystem::path& file) {
    throw PlatformError(file.string() + ": the capture cannot be written");
}

// A new file beside `file`, opened for writing without following a link; its path is returned in `temp`.
int createBeside(const std::filesystem::path& file, std::filesystem::path& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = file;
        temp.replace_filename("." + file.filename().string() + "." + std::to_string(::getpid()) + "-" +
                              std::to_string(attempt) + ".part");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

// A capture target may be anything a script or a folder holds: a link would carry the picture out of its
// folder, and a FIFO or a device would block the run for ever. So only a regular file is ever replaced,
// and the picture goes to a file created new beside it, renamed into place once whole.
void FrameCapture::writePng(const BitmapData& frame, const std::filesystem::path& file) {
    struct stat existing {};
    if (::lstat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        throw PlatformError(file.string() + ": the capture is not written over a link or a special file");
    const std::vector<std::uint8_t> png = PngCodec::encode(frame);
    std::filesystem::path temp;
    const int fd = createBeside(file, temp);
    if (fd < 0) cannotWrite(file);
    ScopeGuard removeTemp([&] { ::unlink(temp.c_str()); });
    const bool written = writeAll(fd, png);
    if (::close(fd) != 0 || !written || std::rename(temp.c_str(), file.c_str()) != 0) cannotWrite(file);
    removeTemp.dismiss();
}

}  // namespace host
