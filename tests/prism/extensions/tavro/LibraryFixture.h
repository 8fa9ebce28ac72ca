#pragma once
// A throw-away application folder holding one screen's texture description and its files:
//   assets/screen/textures.xml   directories sd (scale 1) and hd (scale 2)
//   assets/screen/sd/{one,two}.png + .xml    two atlases
//   assets/screen/sd/logo.png                a single texture
//   assets/screen/sd/broken.png              bytes that are no PNG
//   assets/screen/sd/bad-regions.xml         an atlas of a good region and one without x
//   assets/screen/sd/huge.png                wider than a device texture may be
// on a running framework instance (recording device, context delivered). Decoding runs inline, so one
// loop turn delivers every decode started before it. Every name is disposed afterwards, so tests share
// the one library.
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/display/BitmapData.h"
#include "host/display/ImageDecoder.h"
#include "host/display/PngCodec.h"
#include "host/files/File.h"
#include "prism/core/PrismFixture.h"
#include "prism/extensions/tavro/Library.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/Texture.h"
#include "prism/textures/TextureAtlas.h"

namespace prism::extensions::tavro {

class LibraryFixture : public prism_test::PrismFixture {
protected:
    static constexpr const char* kDescription = "assets/screen/textures.xml";

    void SetUp() override {
        char pattern[] = "/tmp/nimble-library-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        app = pattern;
        std::filesystem::create_directories(app / "assets/screen/sd");
        write("assets/screen/textures.xml", R"(<textures>
            <directory scale="1" path="assets/screen/sd"/>
            <directory scale="2" path="assets/screen/hd"/>
            <image name="one" src="one.png" type="atlas" xml="one.xml"/>
            <image name="two" src="two.png" type="atlas" xml="two.xml"/>
            <image name="logo" src="logo.png"/>
            <image name="broken" src="broken.png"/>
            <image name="noFile" src="absent.png"/>
            <image name="noAtlasXml" src="logo.png" type="atlas" xml="absent.xml"/>
            <image name="badRegions" src="one.png" type="atlas" xml="bad-regions.xml"/>
            <image name="huge" src="huge.png"/>
          </textures>)");
        for (const char* atlas : {"one", "two"}) {
            writePng(std::string("assets/screen/sd/") + atlas + ".png", 4, 4);
            write(std::string("assets/screen/sd/") + atlas + ".xml",
                  R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
        }
        write("assets/screen/sd/bad-regions.xml", R"(<TextureAtlas>
            <SubTexture name="a" y="0" width="2" height="2"/><SubTexture name="b" x="2" y="0" width="2" height="2"/>
          </TextureAtlas>)");
        writePng("assets/screen/sd/huge.png", 4097, 1);
        writePng("assets/screen/sd/logo.png", 3, 2);
        write("assets/screen/sd/broken.png", "not a picture");
        host::File::setApplicationDirectory(app);
        makeDriver(64, 64);
        makePrism();
        driver->runFrames(1);
        library().initLibrary(kDescription);
    }

    void TearDown() override {
        library().disposeTextures({"one", "two", "logo", "broken", "other", "badRegions"});
        PrismFixture::TearDown();
        std::filesystem::remove_all(app);
    }

    static Library& library() { return Library::getIntance(); }

    void write(const std::string& relative, const std::string& text) const {
        std::ofstream(app / relative, std::ios::binary) << text;
    }
    void writePng(const std::string& relative, int width, int height) const {
        std::vector<std::uint8_t> png = host::PngCodec::encode(host::BitmapData(width, height, true, 0xFF336699));
        std::ofstream(app / relative, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    }

    // Whether a library entry (a texture or an atlas) has given back its GPU memory.
    static bool isDisposed(const host::Ref<host::RefCounted>& entry) {
        auto atlas = host::ref_cast<textures::TextureAtlas>(entry);
        const textures::Texture& texture = atlas ? atlas->texture() : *host::ref_cast<textures::Texture>(entry);
        return texture.root()->base()->isDisposed();
    }

    // Device textures created and disposed in the calls recorded since the last look.
    struct DeviceTextures {
        int created = 0;
        int disposed = 0;
    };
    DeviceTextures deviceTextures() {
        DeviceTextures counts;
        for (const std::string& call : driver->gpuCalls().take()) {
            counts.created += call.starts_with("createTexture(");
            // Device textures are named t<number> in the log.
            counts.disposed += call.size() > 1 && call[0] == 't' && std::isdigit(static_cast<unsigned char>(call[1])) &&
                               call.ends_with(".dispose()");
        }
        return counts;
    }

    // One loop turn: the decodes finished so far complete.
    void runTurn() { driver->runFrames(1); }

    std::filesystem::path app;
    host::ImageDecoder::InlineDecoding inlineDecoding;
};

}  // namespace prism::extensions::tavro
