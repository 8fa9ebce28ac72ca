// Main-thread cost of loading one screen atlas (a 1024x1024 PNG with 500 regions), in its two halves:
// starting the request (reading the picture and the atlas description, parsing the description) and
// the completion once the worker has decoded the picture (the upload and the atlas built from its
// regions, up to the requester's function). Decoding runs on the worker, outside the timed part.
// Textures go to the GLES3 device of a headless run (llvmpipe where there is no GPU).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/app/HeadlessDriver.h"
#include "host/core/DecodeWorker.h"
#include "host/core/Scheduler.h"
#include "host/display/BitmapData.h"
#include "host/display/ImageDecoder.h"
#include "host/display/PngCodec.h"
#include "host/files/File.h"
#include "prism/core/Prism.h"
#include "prism/display/Sprite.h"
#include "prism/extensions/tavro/Library.h"

namespace {

using prism::extensions::tavro::Library;

constexpr int kSize = 1024;
constexpr int kRegions = 500;

void writeFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A picture with some structure (a flat one would compress to nothing and decode unrealistically fast).
std::vector<std::uint8_t> atlasPng() {
    host::BitmapData bitmap(kSize, kSize, true, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            bitmap.setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>((x * 7) ^ (y * 13)) * 0x010101u);
    return host::PngCodec::encode(bitmap);
}

// 500 regions of 40x40 in rows, named as the game's frames are.
std::string atlasXml() {
    std::string xml = "<TextureAtlas imagePath=\"atlas.png\">\n";
    for (int i = 0; i < kRegions; ++i) {
        const int x = (i % 25) * 40, y = (i / 25) * 40;
        xml += "  <SubTexture name=\"item" + std::to_string(i / 10) + "_" + std::to_string(10000 + i) + "\" x=\"" +
               std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" width=\"40\" height=\"40\" frameX=\"-1\" frameY=\"-2\" frameWidth=\"42\" frameHeight=\"43\"/>\n";
    }
    return xml + "</TextureAtlas>\n";
}

// A framework instance whose context is ready, for as long as a benchmark runs.
struct RunningInstance {
    host::HeadlessDriver driver{{64, 64, host::HeadlessDriver::Device::Gles}};
    host::Ref<prism::core::Prism> prism = host::make<prism::core::Prism>(
        prism::core::RootClass::of<prism::display::Sprite>(), &driver.stage());
    RunningInstance() { driver.runFrames(1); }
    ~RunningInstance() { prism->dispose(); }
};

// The application folder with the screen's description, made once per run.
void prepareFolder() {
    static const bool ready = [] {
        char pattern[] = "/tmp/nimble-library-bench-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("cannot create a temporary folder");
        const std::filesystem::path app = pattern;
        std::filesystem::create_directories(app / "assets/screen");
        const std::string description = R"(<textures><directory scale="1" path="assets/screen"/>
            <image name="atlas" src="atlas.png" type="atlas" xml="atlas.xml"/></textures>)";
        writeFile(app / "assets/screen/textures.xml", description.data(), description.size());
        const std::vector<std::uint8_t> png = atlasPng();
        writeFile(app / "assets/screen/atlas.png", png.data(), png.size());
        const std::string xml = atlasXml();
        writeFile(app / "assets/screen/atlas.xml", xml.data(), xml.size());
        host::File::setApplicationDirectory(app);
        Library::getIntance().initLibrary("assets/screen/textures.xml");
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

void BM_AtlasRequestStart(benchmark::State& state) {
    RunningInstance instance;
    prepareFolder();
    Library& library = Library::getIntance();
    for (auto _ : state) {
        library.prepareTextures({"atlas"}, nullptr);
        state.PauseTiming();
        host::DecodeWorker::shared().waitUntilIdle();
        host::Scheduler::main().runDue(0);
        library.disposeTextures({"atlas"});
        state.ResumeTiming();
    }
    state.SetLabel("read PNG + atlas XML, parse XML");
}
BENCHMARK(BM_AtlasRequestStart)->Unit(benchmark::kMicrosecond);

void BM_AtlasCompletion(benchmark::State& state) {
    RunningInstance instance;
    prepareFolder();
    Library& library = Library::getIntance();
    bool completed = false;
    for (auto _ : state) {
        state.PauseTiming();
        completed = false;
        library.prepareTextures({"atlas"}, [&completed] { completed = true; });
        host::DecodeWorker::shared().waitUntilIdle();
        state.ResumeTiming();
        host::Scheduler::main().runDue(0);
        state.PauseTiming();
        if (!completed) state.SkipWithError("the request did not complete in one turn");
        library.disposeTextures({"atlas"});
        state.ResumeTiming();
    }
    state.SetLabel("upload + atlas regions, on the main thread");
}
BENCHMARK(BM_AtlasCompletion)->Unit(benchmark::kMicrosecond);

}  // namespace
