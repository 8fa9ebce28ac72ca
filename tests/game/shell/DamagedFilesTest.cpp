// The player always goes on past a damaged file. Each file the game reads after start-up is broken in
// each way a file breaks, one at a time, in a copy of the generated assets; the player then plays on
// from the home screen: game 1's sub-menu, a page, home, another page, home and the first page again.
// Whatever was broken is traced once in the run, naming the file, however often it is read, nothing
// escapes a callback, the loading picture leaves, every button with a picture stays, and the pages still
// arm. Every page kind survives its atlas damaged in each way, down to each of its regions refused in
// turn. And a page whose description lacks the frames its pictures turn to, or holds regions of no size
// or absurd frames, plays on with one line for each thing it lacks.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "GameVoices.h"
#include "game/data/AssetsCatalogueData.h"
#include "game/data/DataArraysGame2.h"
#include "game/data/DataArraysGame3.h"
#include "host/core/ScopeGuard.h"
#include "prism/display/Button.h"
#include "prism/display/Stage.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

enum class Damage { deleted, truncated, garbage, hugePngHeader, malformedXml };

const char* name(Damage damage) {
    switch (damage) {
        case Damage::deleted:
            return "deleted";
        case Damage::truncated:
            return "truncated";
        case Damage::garbage:
            return "garbage";
        case Damage::hugePngHeader:
            return "PNG header claiming 60000x60000";
        case Damage::malformedXml:
            return "malformed XML";
    }
    return "";
}

// The page of game 1 whose files are broken, and the page opened afterwards.
constexpr int kBrokenPage = 2;
constexpr int kOtherPage = 4;

// A file the game reads after start-up, by what it is for; `path` below the application folder.
struct DamagedFile {
    const char* what;
    std::string (*path)(int width);
};

std::string pageBackground(int width) {
    const std::string key =
        "Game1Screen" + std::to_string(kBrokenPage) + "Bg_1024x768" + (width == 1136 ? "_5" : "");
    return std::string(data::AssetsCatalogueData::find(key)->file);
}

const DamagedFile kFiles[] = {
    {"menu atlas picture", [](int) { return std::string("assets/mainMenu/elements/elements.png"); }},
    {"menu atlas description", [](int) { return std::string("assets/mainMenu/elements/elements.xml"); }},
    {"menu texture description", [](int) { return std::string("assets/mainMenu/elements/textures.xml"); }},
    {"sub-menu background", [](int) { return std::string("assets/embedded/mainMenuBackgroundBlue.png"); }},
    {"home button", [](int) { return std::string("assets/embedded/homeButton.png"); }},
    {"sub-menu thumbnail", [](int) { return std::string("assets/embedded/game1SubMenu/screen2.png"); }},
    {"page background", pageBackground},
    {"page atlas picture", [](int) { return std::string("assets/game1/spriteShits/screen2.png"); }},
    {"page atlas description", [](int) { return std::string("assets/game1/spriteShits/screen2.xml"); }},
    {"game texture description", [](int) { return std::string("assets/game1/spriteShits/textures.xml"); }},
    // Played at the launch and on every return to the menu.
    {"menu music", [](int) { return std::string("assets/sounds/backgroundSounds/mainMenu.mp3"); }},
};

std::vector<std::uint8_t> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A real PNG whose header claims 60000x60000 pixels (with the header's checksum made right again).
std::vector<std::uint8_t> hugePng(std::vector<std::uint8_t> png) {
    constexpr std::size_t kIhdrData = 16;  // signature (8), chunk length (4), chunk type (4)
    constexpr std::uint32_t kSide = 60000;
    for (std::size_t i = 0; i < 4; ++i) {
        png[kIhdrData + i] = static_cast<std::uint8_t>(kSide >> (24 - 8 * i));
        png[kIhdrData + 4 + i] = static_cast<std::uint8_t>(kSide >> (24 - 8 * i));
    }
    const uLong crc = crc32(0, &png[kIhdrData - 4], 4 + 13);
    for (std::size_t i = 0; i < 4; ++i)
        png[kIhdrData + 13 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return png;
}

class DamagedFilesTest : public ::testing::TestWithParam<std::tuple<int, std::size_t>> {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/nimble-damaged-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        sApp = pattern;
        fs::copy(fs::path(NIMBLE_BINARY_DIR) / "assets", sApp / "assets", fs::copy_options::recursive);
    }
    static void TearDownTestSuite() { fs::remove_all(sApp); }

    int width() const { return std::get<0>(GetParam()); }
    const DamagedFile& file() const { return kFiles[std::get<1>(GetParam())]; }

    void damage(const std::string& path, Damage damage) const {
        const fs::path file = sApp / path;
        const std::vector<std::uint8_t> intact = readBytes(file);
        switch (damage) {
            case Damage::deleted:
                fs::remove(file);
                break;
            case Damage::truncated:
                writeBytes(file,
                           {intact.begin(), intact.begin() + static_cast<std::ptrdiff_t>(intact.size() / 2)});
                break;
            case Damage::garbage: {
                std::vector<std::uint8_t> garbage(intact.size());
                std::uint32_t state = 12345;
                for (auto& byte : garbage)
                    byte = static_cast<std::uint8_t>((state = state * 1103515245 + 12345) >> 16);
                writeBytes(file, garbage);
                break;
            }
            case Damage::hugePngHeader:
                writeBytes(file, hugePng(readBytes(sApp / "assets/loader.png")));
                break;
            case Damage::malformedXml:
                writeBytes(
                    file, {intact.begin(), intact.begin() + static_cast<std::ptrdiff_t>(intact.size() - 12)});
                break;
        }
    }
    static void repair(const std::string& path) {
        fs::copy_file(fs::path(NIMBLE_BINARY_DIR) / path, sApp / path, fs::copy_options::overwrite_existing);
    }

    static inline fs::path sApp;
};

bool loadingPictureShown(const GameHarness& game) {
    return game.app().preloader().parent() == &game.app();
}

const prism::display::Button* thumbnail(const views::MainMenu& menu, int screen) {
    for (const auto& button : menu.thumbnails())
        if (button->name() == std::to_string(screen)) return button.get();
    return nullptr;
}

// Plays on from the launch as far as a player would: home screen, game 1's sub-menu, the broken page (or,
// with its thumbnail broken, the page after it), its music and home buttons, another page, and home and
// the first page again, which reads its files anew.
void playOn(GameHarness& game, const std::string& path) {
    game.advance(4);
    ASSERT_TRUE(game.mainMenu());
    views::MainMenu& menu = *game.mainMenu();
    EXPECT_FALSE(loadingPictureShown(game));
    EXPECT_NE(menu.pic(), nullptr) << "the title stays";
    for (int number = 1; number <= 3; ++number) ASSERT_NE(menu.gameButton(number), nullptr) << number;

    game.tapOn(*menu.gameButton(1));
    game.advance(6);
    const bool thumbnailBroken = path.find("SubMenu/") != std::string::npos;
    EXPECT_EQ(menu.thumbnails().size(), thumbnailBroken ? 8u : 9u) << "every thumbnail with a picture";
    const prism::display::Button* first = thumbnail(menu, thumbnailBroken ? kBrokenPage + 1 : kBrokenPage);
    ASSERT_NE(first, nullptr);
    game.tapOn(*first);
    ASSERT_TRUE(game.runUntilArmed()) << "the page is armed with what it has";
    EXPECT_FALSE(loadingPictureShown(game));
    const auto namingTheFile = [&] {
        return std::count_if(game.traces().begin(), game.traces().end(),
                             [&](const std::string& line) { return line.find(path) != std::string::npos; });
    };
    EXPECT_EQ(namingTheFile(), 1) << "traced once, naming the file: "
                                  << ::testing::PrintToString(game.traces());
    EXPECT_TRUE(std::none_of(game.traces().begin(), game.traces().end(), [](const std::string& line) {
        return line.starts_with("Empty texture array");
    })) << "no follow-on line for a cause reported already";

    game.clearEvents();
    game.tapOn(game.frameButtons()->playSound());
    game.advance(0.1);
    ASSERT_FALSE(game.events().empty()) << "the music button answers";
    EXPECT_TRUE(game.events().front().starts_with("game backgroundSoundControl stopPlay"))
        << game.events().front();

    game.tapOn(game.frameButtons()->homeButton());
    game.advance(1.5);
    ASSERT_TRUE(menu.visible());
    EXPECT_EQ(menu.alpha(), 1);
    game.tapOn(*thumbnail(menu, kOtherPage));
    ASSERT_TRUE(game.runUntilArmed()) << "another page opens";
    EXPECT_FALSE(loadingPictureShown(game));
    EXPECT_EQ(game.page()->screenNumber(), kOtherPage);

    game.tapOn(game.frameButtons()->homeButton());
    game.advance(1.5);
    game.tapOn(*thumbnail(menu, thumbnailBroken ? kBrokenPage + 1 : kBrokenPage));
    ASSERT_TRUE(game.runUntilArmed()) << "the first page opens again";
    EXPECT_EQ(namingTheFile(), 1) << "once in the run, however often it is read: "
                                  << ::testing::PrintToString(game.traces());
}

INSTANTIATE_TEST_SUITE_P(WidthsAndFiles, DamagedFilesTest,
                         ::testing::Combine(::testing::Values(960, 1136),
                                            ::testing::Range<std::size_t>(0, std::size(kFiles))));

TEST_P(DamagedFilesTest, ThePlayerReachesHomeAndAnotherPageWhateverWayTheFileIsBroken) {
    const std::string path = file().path(width());
    std::vector<Damage> damages{Damage::deleted, Damage::garbage, Damage::hugePngHeader};
    // The first half of an MP3 is a shorter sound, no damage to see.
    if (!path.ends_with(".mp3")) damages.push_back(Damage::truncated);
    if (path.ends_with(".xml")) damages.push_back(Damage::malformedXml);
    for (const Damage kind : damages) {
        SCOPED_TRACE(std::string(file().what) + " (" + path + "), " + name(kind));
        damage(path, kind);
        {
            GameHarness game({.width = width(), .appFolder = sApp});
            playOn(game, path);
            EXPECT_TRUE(game.driver().errors().empty()) << ::testing::PrintToString(game.driver().errors());
            // Every other sound loads.
            for (const std::string& failure : game.driver().sound().failures())
                EXPECT_TRUE(failure.starts_with(path)) << failure;
        }
        repair(path);
    }
}

// One page of each kind, and a page of the same game opened after it. `firstRegionAlone`: the first region
// of its atlas is the only frame of a picture the page shows as it opens, so that the page misses it.
struct KindPage {
    const char* kind;
    int game;
    int page;
    int otherPage;
    bool firstRegionAlone;
};

const KindPage kKindPages[] = {
    {"tap-to-hear", 2, 1, 2, false},   {"state toggle", 2, 5, 2, false}, {"find-the-match", 2, 8, 2, true},
    {"drag-to-target", 2, 3, 2, true}, {"instruments", 3, 3, 2, true},   {"feed", 3, 7, 2, true},
    {"sorting", 3, 1, 2, true},        {"maze", 3, 4, 2, true},
};

std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The atlas description `xml` with each region element replaced by what `rewrite` makes of it, given its
// index and its text ("" removes it).
std::string rewriteRegions(const std::string& xml,
                           const std::function<std::string(std::size_t, const std::string&)>& rewrite) {
    std::string result;
    std::size_t done = 0, index = 0;
    for (std::size_t at = xml.find("<SubTexture "); at != std::string::npos; at = xml.find("<SubTexture ", done)) {
        const std::size_t end = xml.find('>', at) + 1;
        result.append(xml, done, at - done).append(rewrite(index++, xml.substr(at, end - at)));
        done = end;
    }
    return result.append(xml, done);
}

std::size_t regionCount(const std::string& xml) {
    std::size_t count = 0;
    rewriteRegions(xml, [&](std::size_t, const std::string& element) { return ++count, element; });
    return count;
}

// A region element with the attribute `name` set to `value`.
std::string withAttribute(std::string element, const std::string& name, const std::string& value) {
    const std::size_t at = element.find(" " + name + "=\"");
    if (at == std::string::npos) return element.insert(element.rfind('/'), " " + name + "=\"" + value + "\" ");
    const std::size_t digits = at + name.size() + 3;
    return element.replace(digits, element.find('"', digits) - digits, value);
}

// The lines of the run naming `file`, from line `from` of its trace on.
std::vector<std::string> linesNaming(const GameHarness& game, const std::string& file, std::size_t from = 0) {
    std::vector<std::string> naming;
    std::copy_if(game.traces().begin() + static_cast<std::ptrdiff_t>(from), game.traces().end(),
                 std::back_inserter(naming), [&](const std::string& line) { return line.find(file) != std::string::npos; });
    return naming;
}

// One launch per kind, reused for every damage: each opens the damaged page from the menu, which must
// arm, and goes home; the atlas is read anew on every visit.
class DamagedPageKindTest : public DamagedFilesTest {
protected:
    const KindPage& kind() const { return kKindPages[std::get<1>(GetParam())]; }
    std::string atlasFile(const char* extension) const {
        return "assets/game" + std::to_string(kind().game) + "/spriteShits/screen" +
               std::to_string(kind().page) + extension;
    }

    // Opens `page` from the menu and leaves it by its home button; the page must arm, and the visit trace
    // `lines` lines naming `damagedFile`.
    void visit(GameHarness& game, int page, const std::string& damagedFile, std::size_t lines) {
        const std::size_t tracedBefore = game.traces().size();
        game.chooseScreen(kind().game, page);
        ASSERT_NE(game.runUntilArmed(), nullptr) << "the page arms with what it has";
        EXPECT_EQ(game.page()->screenNumber(), page);
        EXPECT_EQ(linesNaming(game, damagedFile, tracedBefore).size(), lines)
            << "one line per file and cause, once in the run: " << ::testing::PrintToString(game.traces());
        EXPECT_TRUE(std::none_of(game.traces().begin(), game.traces().end(), [](const std::string& line) {
            return line.starts_with("Empty texture array");
        })) << ::testing::PrintToString(game.traces());
        askTheQuestion(game);
        game.tapOn(game.frameButtons()->homeButton());
        game.advance(1.5);
        ASSERT_EQ(game.page(), nullptr) << "home answers";
        ASSERT_TRUE(game.mainMenu()->visible());
    }

    // The instruments' question button answers, with its picture or without.
    static void askTheQuestion(GameHarness& game) {
        const auto buttons = game.findAll([&](const prism::display::DisplayObject& object) {
            const auto* button = dynamic_cast<const prism::display::Button*>(&object);
            const auto* frame = game.frameButtons();
            return button && button != &frame->homeButton() && !frame->isMusicSwitch(button) &&
                   button->stage() && game.page() && game.page()->contains(button);
        });
        if (buttons.empty()) return;
        game.newVoices();
        game.tapOn(*buttons.front());
        game.advance(0.1);
        EXPECT_EQ(game.newVoices().size(), 1u) << "the question is asked";
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPageKindTest,
                         ::testing::Combine(::testing::Values(1136),
                                            ::testing::Range<std::size_t>(0, std::size(kKindPages))));

TEST_P(DamagedPageKindTest, EveryPageKindArmsAndLetsThePlayerHomeWhateverBecameOfItsAtlas) {
    SCOPED_TRACE(kind().kind);
    const std::string picture = atlasFile(".png");
    const std::string description = atlasFile(".xml");
    const std::string intact = text(readBytes(sApp / description));
    GameHarness game({.width = width(), .appFolder = sApp});
    game.advance(4);

    {
        SCOPED_TRACE("atlas picture deleted");
        damage(picture, Damage::deleted);
        visit(game, kind().page, picture, 1);
        repair(picture);
    }
    {
        SCOPED_TRACE("atlas picture garbled, visited twice");
        damage(picture, Damage::garbage);
        visit(game, kind().page, picture, 1);
        visit(game, kind().page, picture, 0);
        repair(picture);
    }
    {
        SCOPED_TRACE("atlas description malformed");
        damage(description, Damage::malformedXml);
        visit(game, kind().page, description, 1);
        repair(description);
    }
    {
        SCOPED_TRACE("first region removed");
        writeBytes(sApp / description, bytes(rewriteRegions(intact, [](std::size_t k, const std::string& element) {
                       return k == 0 ? "" : element;
                   })));
        visit(game, kind().page, description, kind().firstRegionAlone ? 1 : 0);
    }
    for (std::size_t refused = 0; refused < regionCount(intact); ++refused) {
        const std::string damaged = rewriteRegions(intact, [&](std::size_t k, const std::string& element) {
            return k == refused ? withAttribute(element, "width", "9999") : element;
        });
        SCOPED_TRACE("refused region " + std::to_string(refused));
        writeBytes(sApp / description, bytes(damaged));
        visit(game, kind().page, description, 1);
    }
    repair(description);

    game.chooseScreen(kind().game, kind().otherPage);
    ASSERT_NE(game.runUntilArmed(), nullptr) << "another page opens";
    EXPECT_TRUE(game.errors().empty()) << ::testing::PrintToString(game.errors());
}

// --- descriptions that lack what a page needs --------------------------------------------------------------

std::string withoutSecondFrames(const std::string& xml) {
    return rewriteRegions(xml, [](std::size_t, const std::string& element) {
        return element.find("0002\"") == std::string::npos ? element : "";
    });
}

std::string zeroSized(const std::string& xml) {
    return rewriteRegions(xml, [](std::size_t, const std::string& element) {
        return withAttribute(withAttribute(element, "width", "0"), "height", "0");
    });
}

// Each region drawn 5000 pixels right of a frame of its own size.
std::string absurdFrames(const std::string& xml) {
    return rewriteRegions(xml, [](std::size_t, const std::string& element) {
        std::string framed = withAttribute(element, "frameX", "5000");
        framed = withAttribute(framed, "frameY", "0");
        framed = withAttribute(framed, "frameWidth", "300");
        return withAttribute(framed, "frameHeight", "300");
    });
}

int frameOf(const itemObject::Item_iPad1_2& item) {
    return GameHarness::look(item).currentFrame;
}

// Drops the page's first piece on the first target, its own; it lands there, as it would with the target's
// filled frame, and the target shows what it has.
void dropTheFirstPiece(GameHarness& game, std::string_view piece, std::string_view target) {
    itemObject::Item_iPad1_2& dropped = *game.item(piece);
    const itemObject::Item_iPad1_2& place = *game.item(target);
    game.newVoices();
    game.drag(game.grip(dropped), GameHarness::centre(place));
    game.advance(0.5);
    const std::vector<std::string> said = game.newVoices();
    ASSERT_FALSE(said.empty());
    EXPECT_FALSE(isRetry(said.back())) << "praised: " << said.back();
    EXPECT_FALSE(dropped.visible()) << "landed, not floating over its place";
    EXPECT_FALSE(game.page()->dragging());
    EXPECT_EQ(frameOf(place), 0);
}

struct DamagedDescription {
    const char* what;
    int game;
    int page;
    std::string (*damage)(const std::string& xml);
    // What the player does on the armed page, and what becomes of it.
    std::function<void(GameHarness&)> play;
    // The start of each line naming the description, after "<description>: ".
    std::vector<std::string> lines;
};

const DamagedDescription kDescriptions[] = {
    {"numbers without their counted objects", 2, 5, withoutSecondFrames,
     [](GameHarness& game) {
         game.newVoices();
         for (const char* card : {"1_", "2_", "3_", "1_", "2_", "3_"}) {
             game.tapOn(*game.item(card));
             EXPECT_EQ(frameOf(*game.item(card)), 0) << card;
         }
         const auto& numerals = data::DataArraysGame2::game2Screen5State1SoundArray;
         EXPECT_EQ(game.newVoices(), (std::vector<std::string>{
                                         std::string(numerals[0]), std::string(numerals[1]), std::string(numerals[2]),
                                         std::string(numerals[0]), std::string(numerals[1]), std::string(numerals[2])}))
             << "each says what it shows";
     },
     // Three cards lack their frame, one description is damaged: it says so once.
     {"no frame 2 among the regions beginning with '1_'"}},
    {"shape outlines without their filled frames", 2, 3, withoutSecondFrames,
     [](GameHarness& game) { dropTheFirstPiece(game, "circleSmall_", "circle_"); },
     {"no frame 2 among the regions beginning with 'circle_'"}},
    {"truck places without their filled frames", 3, 2, withoutSecondFrames,
     [](GameHarness& game) { dropTheFirstPiece(game, "bortSmall_", "bort_"); },
     {"no frame 2 among the regions beginning with 'bort_'"}},
    {"maze exit without its arrival frame", 3, 4, withoutSecondFrames,
     [](GameHarness& game) {
         // How the mouse came to the exit is the maze's own test: here it is dropped there.
         itemObject::Item_iPad1_2& mouse = *game.item("mSmall_");
         const itemObject::Item_iPad1_2& exit = *game.item("27_");
         mouse.setX(exit.x());
         mouse.setY(exit.y());
         game.newVoices();
         const host::geom::Point at = game.grip(mouse);
         game.press(at.x, at.y);
         game.release(at.x, at.y);
         EXPECT_EQ(game.newVoices(), (std::vector<std::string>{std::string(data::DataArraysGame3::game3Screen4SoundArray[0])}));
         EXPECT_FALSE(mouse.visible()) << "through";
         EXPECT_EQ(frameOf(exit), 0);
         game.tap(600, 600);
         EXPECT_TRUE(mouse.visible()) << "back at the start";
     },
     {"no frame 2 among the regions beginning with '27_'"}},
    {"animals without their fed frames", 3, 7, withoutSecondFrames,
     [](GameHarness& game) {
         itemObject::Item_iPad1_2& animal = *game.item("kon");
         game.newVoices();
         game.tapOn(animal);
         EXPECT_EQ(game.newVoices().size(), 1u);
         EXPECT_FALSE(animal.touchable()) << "fed";
         EXPECT_FALSE(game.item("koS")->visible()) << "its food is gone";
         EXPECT_EQ(frameOf(animal), 0);
     },
     {"no frame 2 among the regions beginning with 'kon'"}},
    {"regions of zero size", 2, 5, zeroSized, [](GameHarness&) {},
     {"regions left out: '1_0001' (zero size), '1_0002' (zero size), '2_0001' (zero size)"}},
    {"frames that do not hold their regions", 2, 5, absurdFrames, [](GameHarness&) {},
     {"regions left out: '1_0001' (frame not around the region), '1_0002' (frame not around the region)"}},
};

// One launch per description, at both widths: the page opens, the player plays the damaged part of it and
// goes home and back, and the description is reported once, with the first thing found lacking.
class DamagedDescriptionTest : public DamagedFilesTest {
protected:
    const DamagedDescription& description() const { return kDescriptions[std::get<1>(GetParam())]; }
};

INSTANTIATE_TEST_SUITE_P(WidthsAndDescriptions, DamagedDescriptionTest,
                         ::testing::Combine(::testing::Values(960, 1136),
                                            ::testing::Range<std::size_t>(0, std::size(kDescriptions))));

TEST_P(DamagedDescriptionTest, ThePagePlaysOnAndTheDescriptionIsReportedOnce) {
    const DamagedDescription& damaged = description();
    SCOPED_TRACE(damaged.what);
    const std::string file = "assets/game" + std::to_string(damaged.game) + "/spriteShits/screen" +
                             std::to_string(damaged.page) + ".xml";
    writeBytes(sApp / file, bytes(damaged.damage(text(readBytes(sApp / file)))));
    // The next case starts from the intact description, whatever became of this one.
    const host::ScopeGuard repairAfter([&] { repair(file); });
    GameHarness game({.width = width(), .appFolder = sApp});
    game.advance(4);
    ASSERT_NE(game.openPage(damaged.game, damaged.page), nullptr) << "the page arms";
    game.advance(1);
    damaged.play(game);
    game.tapOn(game.frameButtons()->homeButton());
    game.advance(1.5);
    ASSERT_NE(game.openPage(damaged.game, damaged.page), nullptr) << "and arms again";

    const std::vector<std::string> naming = linesNaming(game, file);
    ASSERT_EQ(naming.size(), damaged.lines.size()) << ::testing::PrintToString(game.traces());
    for (std::size_t i = 0; i < naming.size(); ++i)
        EXPECT_TRUE(naming[i].starts_with(file + ": " + damaged.lines[i])) << naming[i];
    EXPECT_TRUE(game.errors().empty()) << ::testing::PrintToString(game.errors());
}

}  // namespace
}  // namespace game::test
