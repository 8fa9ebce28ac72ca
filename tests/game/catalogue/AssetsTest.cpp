// The bitmap catalogue and the clean-up helpers on a running framework instance (recording device),
// reading the game's generated pictures.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "game/Assets_iPad.h"
#include "game/data/AssetsCatalogueData.h"
#include "game/gameControl/ClearUnUsed.h"
#include "host/core/DecodeWorker.h"
#include "host/core/Error.h"
#include "host/core/Trace.h"
#include "host/display/BitmapData.h"
#include "host/display/PngCodec.h"
#include "host/gpu/GpuContext.h"
#include "host/files/File.h"
#include "prism/core/PrismFixture.h"
#include "prism/display/Image.h"
#include "prism/textures/ConcreteTexture.h"

namespace game {
namespace {

using host::Ref;
using prism::textures::Texture;

// Gives each test a small running instance with an empty call record, and empties the catalogue
// afterwards. The catalogue is reached through static calls, so without that reset its textures
// and prefetches would carry over into the next test.
class AssetsTest : public prism_test::PrismFixture {
protected:
    void SetUp() override {
        // Set anew for each test, because TemporaryAppFolder points the application directory
        // elsewhere and does not put it back.
        host::File::setApplicationDirectory(NIMBLE_BINARY_DIR);
        makeDriver(64, 64);
        makePrism();
        driver->runFrames(1);
        // The calls made while starting up are thrown away, so deviceTextures() counts only what
        // the test itself causes.
        driver->gpuCalls().clear();
    }
    void TearDown() override {
        // The catalogue lets go of its entries first, before the base fixture takes its part down.
        Assets_iPad::reset();
        PrismFixture::TearDown();
    }

    // Prefetches decode on the worker; their results arrive in the next loop turn.
    void deliverPrefetches() {
        // The order matters: a frame run before the worker is idle could pass before the result is
        // there, and the picture would stay undelivered.
        host::DecodeWorker::shared().waitUntilIdle();
        driver->runFrames(1);
    }

    // Device textures created and freed in the calls recorded since the last look.
    std::pair<int, int> deviceTextures() {
        int created = 0, freed = 0;
        // Taking the calls also empties the record, so each look starts from zero.
        for (const std::string& call : driver->gpuCalls().take()) {
            created += call.starts_with("createTexture(");
            // Counts a call such as "t12.dispose()": a t, then a digit, then the ending. The digit
            // keeps out other names that begin with t, and the size check comes first because
            // call[1] is read.
            freed += call.size() > 1 && call[0] == 't' && std::isdigit(static_cast<unsigned char>(call[1])) &&
                     call.ends_with(".dispose()");
        }
        return {created, freed};
    }
};

TEST_F(AssetsTest, OneTexturePerKeyUntilTheEntryIsDropped) {
    const Ref<Texture> home = Assets_iPad::getTexture("HomeButton_1024x768");
    EXPECT_EQ(Assets_iPad::getTexture("HomeButton_1024x768"), home);
    EXPECT_EQ(deviceTextures().first, 1) << "the picture is uploaded once";

    // Dropping a name that has no entry must do nothing, through either helper: the one cached
    // texture stays, and the next lookup still returns it.
    for (const char* notCached : {"PlaySound_1024x768", "caterpillar_", "Pic"}) {
        Assets_iPad::removeFromDictionary(notCached);
        gameControl::ClearUnUsed::removeFromDictionary(notCached);
    }
    EXPECT_EQ(Assets_iPad::cachedCount(), 1u);
    EXPECT_EQ(Assets_iPad::getTexture("HomeButton_1024x768"), home);

    // Both helpers work on the same cache, so this drop makes the next lookup build a new texture.
    // The test still holds the old one in home, so the two cannot share an address and the
    // comparison below is sound.
    gameControl::ClearUnUsed::removeFromDictionary("HomeButton_1024x768");
    const Ref<Texture> again = Assets_iPad::getTexture("HomeButton_1024x768");
    EXPECT_NE(again, home);
    EXPECT_FALSE(home->root()->base()->isDisposed()) << "whoever still shows the old texture keeps it";
    EXPECT_EQ(home->width(), 48);
}

// What a page turn does with its background: shown, dropped from the cache, taken off the stage.
TEST_F(AssetsTest, ADroppedTextureIsFreedWithTheLastImageThatShowsIt) {
    // The texture goes straight into the image, and the test keeps only a weak reference to it
    // below. A strong one held here would keep it alive to the end and defeat the test.
    auto image = host::make<prism::display::Image>(Assets_iPad::getTexture("Game1Screen1Bg_1024x768"));
    prism->stage()->addChild(image);
    driver->runFrames(1);
    host::WeakRef<Texture> texture(&image->texture());
    // Called only to empty the record, so that the last count covers what is freed from here on.
    deviceTextures();
    Assets_iPad::removeFromDictionary("Game1Screen1Bg_1024x768");
    driver->runFrames(1);
    EXPECT_TRUE(texture.lock()) << "the image still shows it";
    prism->stage()->removeChild(image.get(), true);
    // The stage and this variable each hold the image; the texture can go only after both have let
    // go.
    image = nullptr;
    driver->runFrames(1);
    EXPECT_FALSE(texture.lock());
    EXPECT_EQ(deviceTextures().second, 1) << "the device texture went with it";
}

TEST_F(AssetsTest, EveryKeyLoadsAndBackgroundsCoverTheirStage) {
    for (const data::CataloguePicture& picture : data::AssetsCatalogueData::pictures) {
        const std::string key(picture.key);
        const Ref<Texture> texture = Assets_iPad::getTexture(key);
        ASSERT_TRUE(texture) << key;
        if (key.find("Bg_1024x768") == std::string::npos) continue;
        // The search above finds the text anywhere in the key, so a key ending in "Bg_1024x768_5"
        // is checked too, against the wider 1136.
        EXPECT_GE(texture->width(), key.ends_with("_5") ? 1136 : 960) << key;
        EXPECT_GE(texture->height(), 640) << key;
    }
    // With one entry per key, this fixes the number of different keys at 85; adding or removing a
    // key means changing it.
    EXPECT_EQ(Assets_iPad::cachedCount(), 85u);
}

TEST_F(AssetsTest, ANameOutsideTheCatalogueIsRefusedByName) {
    // The sub-menu backgrounds are keyed "Backgroung": the picture's own spelling is no key.
    for (const char* name : {"MainMenuBackgroundBlue_1024x768", "", "homeButton"}) {
        try {
            Assets_iPad::getTexture(name);
            // Records the failure without leaving the loop, so the remaining names are still
            // tried.
            ADD_FAILURE() << "no error for \"" << name << '"';
        } catch (const host::ArgumentError& error) {
            EXPECT_EQ(error.what(), "No embedded picture has the key \"" + std::string(name) + "\"");
        }
    }
    // A refused name must not leave an empty entry behind.
    EXPECT_EQ(Assets_iPad::cachedCount(), 0u);
}

// The application folder of a test: a temporary one holding assets/embedded/.
class TemporaryAppFolder {
public:
    TemporaryAppFolder() {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/nimble-catalogue-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
        mPath = pattern;
        // embedded() builds on mPath, which therefore has to be set first.
        std::filesystem::create_directories(embedded());
        host::File::setApplicationDirectory(mPath);
    }
    ~TemporaryAppFolder() { std::filesystem::remove_all(mPath); }
    std::filesystem::path embedded() const { return mPath / "assets/embedded"; }

private:
    std::filesystem::path mPath;
};

TEST_F(AssetsTest, AMissingOrCorruptPictureNamesItsFileWhetherPrefetchedOrNot) {
    const TemporaryAppFolder app;
    // Only pic.png is written, so one key meets a corrupt file and the other a missing one. The
    // temporary stream closes at the end of the statement, so the text is on disk before the
    // loader looks.
    std::ofstream(app.embedded() / "pic.png") << "not a picture";
    for (const bool prefetched : {false, true}) {
        for (const auto& [key, file] : {std::pair{"Pic_1024x768", "assets/embedded/pic.png"},
                                        std::pair{"HomeButton_1024x768", "assets/embedded/homeButton.png"}}) {
            if (prefetched) {
                // A prefetch that fails must not throw here or in the frame that delivers it; the
                // error is kept for getTexture, which has to name the file just as it does without
                // a prefetch.
                Assets_iPad::prefetch(key);
                deliverPrefetches();
            }
            try {
                Assets_iPad::getTexture(key);
                ADD_FAILURE() << "no error for " << key;
            } catch (const host::PlatformError& error) {
                EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
            }
        }
    }
    // The failed results were used up by getTexture as well.
    EXPECT_EQ(Assets_iPad::prefetchedCount(), 0u);
}

// Whatever keeps a picture from becoming a texture (unreadable, undecodable, larger than the device takes)
// gives a screen no texture, reported once in the run as "<file>: <reason>".
TEST_F(AssetsTest, TryTextureGivesNullForAnyPictureThatCannotBecomeATextureAndReportsItOnce) {
    const TemporaryAppFolder app;
    std::ofstream(app.embedded() / "pic.png") << "not a picture";
    // One pixel wider than the device limit, this is a valid PNG that decodes well and fails only
    // when the texture is made.
    const std::vector<std::uint8_t> wide =
        host::PngCodec::encode(*host::make<host::BitmapData>(host::GpuContext::MAX_TEXTURE_SIZE + 1, 1));
    std::ofstream(app.embedded() / "homeButton.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(wide.data()), static_cast<std::streamsize>(wide.size()));
    host::ScopedTraceCapture trace;
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(Assets_iPad::tryTexture("Pic_1024x768"), nullptr);
        EXPECT_EQ(Assets_iPad::tryTexture("HomeButton_1024x768"), nullptr);
        EXPECT_EQ(Assets_iPad::tryTexture("PlaySound_1024x768"), nullptr) << "missing";
    }
    // Two visits to three keys give six nulls but only three lines, in the order of the first
    // visit.
    ASSERT_EQ(trace.lines().size(), 3u) << ::testing::PrintToString(trace.lines());
    EXPECT_TRUE(trace.lines()[0].starts_with("assets/embedded/pic.png: ")) << trace.lines()[0];
    EXPECT_TRUE(trace.lines()[1].starts_with("assets/embedded/homeButton.png: Texture too large"))
        << trace.lines()[1];
    // The report names the file and not the key: "PlaySound_1024x768" is read from playState.png.
    EXPECT_TRUE(trace.lines()[2].starts_with("assets/embedded/playState.png: ")) << trace.lines()[2];
}

TEST_F(AssetsTest, APrefetchedPictureIsDecodedAheadAndTakenOnceByItsTexture) {
    const TemporaryAppFolder app;
    const std::filesystem::path picture = app.embedded() / "game1Screen1Bg_1024x768.png";
    // The source is given in full from the build folder, because the application directory now
    // points at the temporary one.
    std::filesystem::copy_file(
        std::filesystem::path(NIMBLE_BINARY_DIR) / "assets/embedded" / picture.filename(), picture);
    Assets_iPad::prefetch("Game1Screen1Bg_1024x768");
    Assets_iPad::prefetch("Game1Screen1Bg_1024x768");
    Assets_iPad::prefetch("NotAKey");
    EXPECT_EQ(Assets_iPad::prefetchedCount(), 1u) << "one request per picture, none for a name outside";
    deliverPrefetches();
    // The decoded picture is all the texture needs now.
    std::filesystem::remove(picture);
    const Ref<Texture> texture = Assets_iPad::getTexture("Game1Screen1Bg_1024x768");
    EXPECT_EQ(texture->width(), 960);
    EXPECT_EQ(texture->height(), 640);
    // The texture took the decoded picture with it, so the count falls from 1 to 0. The key is
    // cached from then on, which is why the next prefetch adds nothing.
    EXPECT_EQ(Assets_iPad::prefetchedCount(), 0u);
    Assets_iPad::prefetch("Game1Screen1Bg_1024x768");
    EXPECT_EQ(Assets_iPad::prefetchedCount(), 0u) << "a cached picture is not decoded again";
}

TEST_F(AssetsTest, ADroppedEntryTakesItsPrefetchAlongAndALateResultIsNotKept) {
    Assets_iPad::prefetch("Game1Screen2Bg_1024x768");
    Assets_iPad::prefetch("Game1Screen3Bg_1024x768");
    deliverPrefetches();
    Assets_iPad::prefetch("Game1Screen4Bg_1024x768");
    Assets_iPad::removeFromDictionary("Game1Screen2Bg_1024x768");  // decoded
    // Results arrive only when a frame runs, so this one is still undelivered even if the worker
    // has already finished it.
    Assets_iPad::removeFromDictionary("Game1Screen4Bg_1024x768");  // still decoding
    deliverPrefetches();
    // Of the three requests only Game1Screen3Bg_1024x768 is left: the second screen's result was
    // dropped after delivery, and the fourth's was discarded on arrival.
    EXPECT_EQ(Assets_iPad::prefetchedCount(), 1u);
    // Resetting must clear waiting prefetches too, not just cached textures.
    Assets_iPad::reset();
    EXPECT_EQ(Assets_iPad::prefetchedCount(), 0u);
}

}  // namespace
}  // namespace game
