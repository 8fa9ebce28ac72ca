#include "host/display/Loader.h"

#include <vector>

#include "host/core/Scheduler.h"
#include "host/display/ImageDecoder.h"
#include "host/files/File.h"
#include "host/files/FileStream.h"

namespace host {

void Loader::load(std::string_view url) {
    unload();
    const std::uint64_t load = mLoad;
    // Named as the file layer names it, so that every message about the picture says the same path.
    std::string name;
    std::vector<std::uint8_t> bytes;
    try {
        const File file = File::resolveUrl(url);
        name = file.relativePath();
        const ByteArray contents = FileStream::readAll(file);
        bytes.assign(contents.bytes().begin(), contents.bytes().end());
    } catch (const Error& refused) {
        // Reported like a failed decode, in a later turn: listeners added after load() still hear it.
        Scheduler::main().post([self = WeakRef<Loader>(this), load, problem = std::string(refused.what())] {
            if (Ref<Loader> loader = self.lock()) loader->fail(load, problem);
        });
        return;
    }
    ImageDecoder::decodeAsync(
        std::move(bytes), name,
        [self = WeakRef<Loader>(this), load](Ref<BitmapData> picture) {
            if (Ref<Loader> loader = self.lock()) loader->finish(load, std::move(picture));
        },
        [self = WeakRef<Loader>(this), load](const PlatformError& error) {
            if (Ref<Loader> loader = self.lock()) loader->fail(load, error.what());
        });
}

void Loader::unload() {
    ++mLoad;
    mContent = nullptr;
    mError.clear();
}

void Loader::finish(std::uint64_t load, Ref<BitmapData> picture) {
    if (load != mLoad) return;
    mContent = make<Bitmap>(std::move(picture));
    Event complete{std::string(COMPLETE)};
    dispatchEvent(complete);
}

void Loader::fail(std::uint64_t load, std::string problem) {
    if (load != mLoad) return;
    mError = std::move(problem);
    Event ioError{std::string(IO_ERROR)};
    dispatchEvent(ioError);
}

}  // namespace host
