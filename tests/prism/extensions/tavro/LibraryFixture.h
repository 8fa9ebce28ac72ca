#pragma once
// A throw-away application folder holding one screen's texture description and its files:
//   assets/screen/textures.xml   directories sd (scale 1) and hd (scale 2)
//   assets/screen/sd/{one,two}.png + .xml    two atlases
//   assets/screen/sd/logo.png                a single texture
//   assets/screen/sd/broken.png              bytes that are no PNG
// plus helpers to run the main loop's finished decodes. Decoding runs inline, so one turn delivers
// every decode started before it. Every name is disposed afterwards, so tests share the one library.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Scheduler.h"
#include "host/display/BitmapData.h"
#include "host/display/ImageDecoder.h"
#include "host/display/PngCodec.h"
#include "host/files/File.h"
#include "prism/extensions/tavro/Library.h"

namespace prism::extensions::tavro {

class LibraryFixture : public ::testing::Test {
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
          </textures>)");
        for (const char* atlas : {"one", "two"}) {
            writePng(std::string("assets/screen/sd/") + atlas + ".png", 4, 4);
            write(std::string("assets/screen/sd/") + atlas + ".xml",
                  R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
        }
        writePng("assets/screen/sd/logo.png", 3, 2);
        write("assets/screen/sd/broken.png", "not a picture");
        host::File::setApplicationDirectory(app);
        host::Scheduler::main().clear();
        library().initLibrary(kDescription);
    }

    void TearDown() override {
        library().disposeTextures({"one", "two", "logo", "broken", "other"});
        host::Scheduler::main().clear();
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

    // Whether a library entry has given back its GPU memory.
    static bool isDisposed(const host::Ref<host::RefCounted>& entry) {
        return host::ref_cast<host::BitmapData>(entry)->isDisposed();
    }

    // One loop turn's share of the library's work: the decodes finished so far complete.
    void runTurn() { host::Scheduler::main().runDue(++mNow); }

    std::filesystem::path app;
    host::ImageDecoder::InlineForTests inlineDecoding;

private:
    double mNow = 0;
};

}  // namespace prism::extensions::tavro
