/*
 * Drives the shared texture library through its static front and checks what it then holds. A
 * request names images; held ones count at once, the rest are decoded and delivered on a later
 * loop turn, and the completion function runs when the last name is accounted for. Tests therefore
 * prepare, run a turn and then look at the call counter, the entries, the device log, the traces
 * or the driver's errors. The library is one instance for all tests, so a new image name that gets
 * loaded must also be disposed in the fixture's TearDown.
 */
#include "prism/extensions/tavro/Library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Error.h"
#include "host/core/Scheduler.h"
#include "host/core/Trace.h"
#include "prism/extensions/tavro/AssetsLibrary.h"
#include "prism/extensions/tavro/LibraryFixture.h"
#include "support/ExpectError.h"

namespace prism::extensions::tavro {
namespace {

using host::Ref;
using host::RefCounted;
using Names = std::vector<std::string>;
using test_support::expectError;

class LibraryTest : public LibraryFixture {
protected:
    // Prepares `names` and counts the completion calls in `calls`.
    void prepare(Names names, int& calls) {
        // The counter is captured by reference, so it has to live until the request has completed
        // or failed.
        AssetsLibrary::prepareTextures(std::move(names), [&calls] { ++calls; });
    }
};

TEST_F(LibraryTest, IsASingleton) {
    EXPECT_EQ(&Library::getIntance(), &Library::getIntance());
    // The fixture has already made the instance, so constructing another one raises.
    expectError([] { Library second; }, "Library Class is Singleton.");
}

TEST_F(LibraryTest, RequestOfTwoAtlasesCompletesOnALaterTurnWithBothHeld) {
    int calls = 0;
    EXPECT_EQ(AssetsLibrary::getTexture("one"), nullptr);
    AssetsLibrary::prepareTextures({"one", "two"}, [&] {
        // Both entries must be stored before the completion function runs, since callers fetch
        // them from inside it.
        ++calls;
        EXPECT_NE(AssetsLibrary::getTexture("one"), nullptr);
        EXPECT_NE(AssetsLibrary::getTexture("two"), nullptr);
    });
    // Decoding runs inline here, yet delivery still waits for the loop, so the caller always
    // returns from a request with missing names before it completes.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(library().textureExist("one"));
    runTurn();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(AssetsLibrary::getTexture("one"), AssetsLibrary::getTexture("two"));
    // Another turn would show a completion that fires twice.
    runTurn();
    EXPECT_EQ(calls, 1);
}

TEST_F(LibraryTest, HeldNamesCountAtOnce) {
    int first = 0;
    prepare({"logo"}, first);
    runTurn();
    Ref<RefCounted> logo = AssetsLibrary::getTexture("logo");
    ASSERT_NE(logo, nullptr);

    int allHeld = 0;
    prepare({"logo", "logo"}, allHeld);
    EXPECT_EQ(allHeld, 1);  // inside the call

    int mixed = 0;
    // One missing name is enough to put off the completion, even though logo is held.
    prepare({"logo", "one"}, mixed);
    EXPECT_EQ(mixed, 0);
    runTurn();
    EXPECT_EQ(mixed, 1);
    EXPECT_EQ(AssetsLibrary::getTexture("logo"), logo);  // the held entry was not reloaded
    EXPECT_TRUE(library().textureExist("one"));
}

TEST_F(LibraryTest, EmptyRequestCompletesInsideTheCall) {
    int calls = 0;
    prepare({}, calls);
    EXPECT_EQ(calls, 1);
}

TEST_F(LibraryTest, DisposeThenPrepareLoadsAgainFromTheFile) {
    int calls = 0;
    prepare({"logo"}, calls);
    runTurn();
    // This reference keeps the old object alive after the library lets go of it. Its disposal can
    // then be checked, and its address cannot be reused by the reloaded entry compared below.
    Ref<RefCounted> before = AssetsLibrary::getTexture("logo");
    // A name that is not held is passed over without an error.
    AssetsLibrary::disposeTextures({"logo", "never loaded"});
    EXPECT_TRUE(isDisposed(before));
    EXPECT_EQ(AssetsLibrary::getTexture("logo"), nullptr);

    prepare({"logo"}, calls);
    // The count stays at 1 inside the call: a disposed name no longer counts as held and has to be
    // loaded again.
    EXPECT_EQ(calls, 1);
    runTurn();
    EXPECT_EQ(calls, 2);
    Ref<RefCounted> after = AssetsLibrary::getTexture("logo");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_FALSE(isDisposed(after));
}

TEST_F(LibraryTest, RequestsUnderWayEachCompleteOnceAndADuplicateResultIsDisposed) {
    // Reading the log empties it, so this call discards what starting up recorded and the later
    // count covers this test alone.
    deviceTextures();
    int firstCalls = 0, secondCalls = 0, thirdCalls = 0;
    prepare({"one"}, firstCalls);
    prepare({"two", "one"}, secondCalls);
    prepare({"logo"}, thirdCalls);
    runTurn();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(thirdCalls, 1);
    // The second request's "one" arrived after the first request's: the entry lent out first stays.
    Ref<RefCounted> one = AssetsLibrary::getTexture("one");
    ASSERT_NE(one, nullptr);
    EXPECT_FALSE(isDisposed(one));
    EXPECT_TRUE(library().textureExist("two"));
    EXPECT_TRUE(library().textureExist("logo"));
    const DeviceTextures textures = deviceTextures();
    // Requests under way do not share their loads: one, two, one again and logo make four
    // textures. The second one finds the name taken and is the single texture disposed.
    EXPECT_EQ(textures.created, 4);
    EXPECT_EQ(textures.disposed, 1);
}

TEST_F(LibraryTest, NameRequestedTwiceIsLoadedOnceAndCountedForEach) {
    deviceTextures();
    int calls = 0;
    prepare({"one", "one", "two"}, calls);
    runTurn();
    EXPECT_EQ(calls, 1);
    // Within a single request a repeated name shares its load, so three names make two textures.
    EXPECT_EQ(deviceTextures().created, 2);
    EXPECT_TRUE(library().textureExist("one"));
    EXPECT_TRUE(library().textureExist("two"));
}

TEST_F(LibraryTest, ARequestThatCannotStartRaisesWithNothingStarted) {
    const std::string sd = "assets/screen/sd/";
    struct Case {
        // The loadable name stands first on purpose: if loading began before all names were
        // checked, it would be left pending or held after the error.
        Names names;
        std::string message;
    } cases[] = {
        {{"logo", "unknown"}, std::string("unknown: not found")},
        {{"one", "noFile"}, sd + "absent.png: no such file"},
        {{"one", "noAtlasXml"}, sd + "absent.xml: no such file"},
    };
    for (const Case& c : cases) {
        int calls = 0;
        expectError([&] { prepare(c.names, calls); }, c.message);
        EXPECT_FALSE(host::Scheduler::main().hasPending()) << c.message;
        runTurn();
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(library().textureExist(c.names.front())) << c.message;
    }
}

TEST_F(LibraryTest, MalformedAtlasDescriptionRaisesNamingItsFile) {
    // The fixture's good file is overwritten. SetUp writes a fresh folder for each test, so others
    // do not see this.
    write("assets/screen/sd/two.xml", "<TextureAtlas><SubTexture");
    int calls = 0;
    try {
        prepare({"two"}, calls);
        ADD_FAILURE() << "malformed atlas accepted";
    } catch (const host::PlatformError& e) {
        EXPECT_NE(std::string(e.what()).find("assets/screen/sd/two.xml"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(host::Scheduler::main().hasPending());
}

TEST_F(LibraryTest, UndecodablePictureIsTracedAndTheRequestCompletesWithoutIt) {
    host::ScopedTraceCapture traces;
    int calls = 0;
    prepare({"broken", "logo"}, calls);
    runTurn();
    // A picture that fails to decode still counts as answered, unlike a texture that cannot be
    // made, which fails the whole request.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(library().textureExist("broken"));
    EXPECT_TRUE(library().textureExist("logo"));
    EXPECT_EQ(traces.lines(), Names{"assets/screen/sd/broken.png: not a PNG image"});
}

TEST_F(LibraryTest, TextureThatCannotBeMadeFailsTheRequestAndDropsWhatArrivesLater) {
    deviceTextures();
    int calls = 0;
    // The oversized picture decodes properly and fails only when its texture is made. It is named
    // first so that logo arrives when the request has already failed.
    prepare({"huge", "logo"}, calls);
    runTurn();
    runTurn();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(library().textureExist("huge"));
    EXPECT_FALSE(library().textureExist("logo"));
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(driver->errors().size(), 1u);
    EXPECT_NE(driver->errors()[0].find("Texture too large: 4097x1"), std::string::npos) << driver->errors()[0];
    EXPECT_EQ(deviceTextures().created, 0);  // the later picture never became a texture
}

// The framework, not handling a lost context, keeps the lost one after a new one has come and tells of the
// loss once: a picture arriving then makes no texture, like any texture that cannot be made, and adds no
// error of its own.
TEST_F(LibraryTest, APictureArrivingAfterTheContextWasLostFailsTheRequestWithoutAnErrorOfItsOwn) {
    driver->restoreContext();
    // The turn comes before the request so that the picture arrives with the context already lost.
    runTurn();
    int calls = 0;
    prepare({"logo"}, calls);
    runTurn();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(library().textureExist("logo"));
    EXPECT_EQ(driver->errors(), std::vector<std::string>{});
}

TEST_F(LibraryTest, AnAtlasWithOneBadRegionLoadsWithTheOthersAndTracesTheBadOne) {
    host::ScopedTraceCapture traces;
    int calls = 0;
    prepare({"badRegions"}, calls);
    runTurn();
    EXPECT_EQ(calls, 1);
    const auto atlas = host::ref_cast<textures::TextureAtlas>(AssetsLibrary::getTexture("badRegions"));
    ASSERT_NE(atlas, nullptr);
    // Region a has no x and is left out; b covers x 2 to 4 of the 4 pixel wide picture and stays
    // usable.
    EXPECT_EQ(atlas->getNames(), std::vector<std::string>{"b"});
    EXPECT_EQ(atlas->getTexture("a"), nullptr);
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_TRUE(traces.lines()[0].starts_with("assets/screen/sd/bad-regions.xml: regions left out: 'a' (x"))
        << traces.lines()[0];
}

TEST_F(LibraryTest, DescriptionPathsStayInsideTheApplicationFolder) {
    write("assets/screen/escape.xml",
          R"(<textures><directory scale="1" path="assets/../../outside"/><image name="other" src="a.png"/></textures>)");
    // Loading this description succeeds, since the folder is only resolved when a picture is
    // requested. From assets the path climbs two levels, which ends one above the application
    // folder. A description path that itself climbs out is refused by initLibrary.
    library().initLibrary("assets/screen/escape.xml");
    int calls = 0;
    EXPECT_THROW(prepare({"other"}, calls), host::PlatformError);
    EXPECT_FALSE(host::Scheduler::main().hasPending());
    EXPECT_THROW(library().initLibrary("../textures.xml"), host::PlatformError);
}

TEST_F(LibraryTest, FailedInitLibraryKeepsThePreviousDescription) {
    write("assets/screen/nodir.xml", R"(<textures><image name="other" src="logo.png"/></textures>)");
    write("assets/screen/bad.xml", "<textures><directory");
    expectError([] { AssetsLibrary::initLibrary("assets/screen/missing.xml"); },
                std::string("assets/screen/missing.xml: not found"));
    EXPECT_THROW(AssetsLibrary::initLibrary("assets/screen/nodir.xml"), host::Error);
    EXPECT_THROW(AssetsLibrary::initLibrary("assets/screen/bad.xml"), host::PlatformError);
    // Three failures, a missing file, no directory and broken XML, must each leave the fixture's
    // description in place. The image other is listed in nodir.xml, so finding it would mean a
    // rejected description had been partly taken over.
    EXPECT_EQ(library().texturePath(), "assets/screen/sd");
    ASSERT_NE(library().description(), nullptr);
    EXPECT_NE(library().description()->image("logo"), nullptr);
    EXPECT_EQ(library().description()->image("other"), nullptr);
}

TEST_F(LibraryTest, EntriesOfAnEarlierDescriptionStayAndCountAsHeld) {
    int calls = 0;
    prepare({"logo"}, calls);
    runTurn();
    write("assets/screen/other.xml", R"(<textures><directory scale="1" path="assets/screen/sd"/>
        <image name="other" src="logo.png"/></textures>)");
    AssetsLibrary::initLibrary("assets/screen/other.xml");
    prepare({"logo"}, calls);  // not in the new description, but held
    // The second completion came without another turn, so the entry was found before the new
    // description was consulted.
    EXPECT_EQ(calls, 2);
}

TEST_F(LibraryTest, CompletionFunctionMayStartTheNextRequest) {
    int inner = 0;
    // This runs during the first turn. The request for one completes at once and brings inner to
    // 1, while two is delivered a turn later and brings it to 2.
    AssetsLibrary::prepareTextures({"one"}, [&] {
        prepare({"one"}, inner);  // held by now: completes inside
        prepare({"two"}, inner);
    });
    runTurn();
    EXPECT_EQ(inner, 1);
    runTurn();
    EXPECT_EQ(inner, 2);
    EXPECT_TRUE(library().textureExist("two"));
}

}  // namespace
}  // namespace prism::extensions::tavro
