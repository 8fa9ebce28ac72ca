// The player always goes on past a damaged file. Each file the game reads after start-up is broken in
// each way a file breaks, one at a time, in a copy of the generated assets; the player then plays on
// from the home screen: game 1's sub-menu, a page, home, another page. Whatever was broken is traced
// once, naming the file, nothing escapes a callback, the loading picture leaves, every button with a
// picture stays, and the pages still arm. And every page kind survives its atlas damaged in each way,
// down to each of its regions refused in turn.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "game/data/AssetsCatalogueData.h"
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
// with its thumbnail broken, the page after it), its music and home buttons, and another page.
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
}

INSTANTIATE_TEST_SUITE_P(WidthsAndFiles, DamagedFilesTest,
                         ::testing::Combine(::testing::Values(960, 1136),
                                            ::testing::Range<std::size_t>(0, std::size(kFiles))));

TEST_P(DamagedFilesTest, ThePlayerReachesHomeAndAnotherPageWhateverWayTheFileIsBroken) {
    const std::string path = file().path(width());
    std::vector<Damage> damages{Damage::deleted, Damage::truncated, Damage::garbage, Damage::hugePngHeader};
    if (path.ends_with(".xml")) damages.push_back(Damage::malformedXml);
    for (const Damage kind : damages) {
        SCOPED_TRACE(std::string(file().what) + " (" + path + "), " + name(kind));
        damage(path, kind);
        {
            GameHarness game({.width = width(), .appFolder = sApp});
            playOn(game, path);
            EXPECT_TRUE(game.errors().empty()) << ::testing::PrintToString(game.errors());
        }
        repair(path);
    }
}

// One page of each kind, and a page of the same game opened after it.
struct KindPage {
    const char* kind;
    int game;
    int page;
    int otherPage;
};

const KindPage kKindPages[] = {
    {"tap-to-hear", 2, 1, 2},    {"state toggle", 2, 5, 2}, {"find-the-match", 2, 8, 2},
    {"drag-to-target", 2, 3, 2}, {"instruments", 3, 3, 2},  {"feed", 3, 7, 2},
    {"sorting", 3, 1, 2},        {"maze", 3, 4, 2},
};

std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A region element of an atlas description, and where the digits of its width stand.
struct RegionElement {
    std::size_t at, length, widthAt, widthLength;
};

std::vector<RegionElement> regionElements(const std::string& xml) {
    std::vector<RegionElement> found;
    for (std::size_t at = xml.find("<SubTexture "); at != std::string::npos; at = xml.find("<SubTexture ", at + 1)) {
        const std::size_t end = xml.find('>', at), width = xml.find(" width=\"", at);
        if (end == std::string::npos || width == std::string::npos || width > end) continue;
        const std::size_t digits = width + 8;
        found.push_back({at, end + 1 - at, digits, xml.find('"', digits) - digits});
    }
    return found;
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

    // Opens `page` from the menu and leaves it by its home button; the page must arm.
    void visit(GameHarness& game, int page, const std::string& damagedFile) {
        const std::size_t tracedBefore = game.traces().size();
        game.chooseScreen(kind().game, page);
        ASSERT_NE(game.runUntilArmed(), nullptr) << "the page arms with what it has";
        EXPECT_EQ(game.page()->screenNumber(), page);
        const auto naming = std::count_if(game.traces().begin() + static_cast<std::ptrdiff_t>(tracedBefore),
                                          game.traces().end(), [&](const std::string& line) {
                                              return line.find(damagedFile) != std::string::npos;
                                          });
        EXPECT_LE(naming, 1) << "one line per file and cause: " << ::testing::PrintToString(game.traces());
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

    for (const Damage kind : {Damage::deleted, Damage::garbage}) {
        SCOPED_TRACE(std::string("atlas picture ") + name(kind));
        damage(picture, kind);
        visit(game, this->kind().page, picture);
        repair(picture);
    }
    {
        SCOPED_TRACE("atlas description malformed");
        damage(description, Damage::malformedXml);
        visit(game, this->kind().page, description);
        repair(description);
    }

    const std::vector<RegionElement> regions = regionElements(intact);
    ASSERT_FALSE(regions.empty());
    {
        SCOPED_TRACE("first region removed");
        const RegionElement& first = regions.front();
        writeBytes(sApp / description, bytes(intact.substr(0, first.at) + intact.substr(first.at + first.length)));
        visit(game, this->kind().page, description);
    }
    for (const RegionElement& each : regions) {
        SCOPED_TRACE("refused: " + intact.substr(each.at, each.length));
        std::string refused = intact;
        refused.replace(each.widthAt, each.widthLength, "9999");
        writeBytes(sApp / description, bytes(refused));
        visit(game, this->kind().page, description);
    }
    repair(description);

    game.chooseScreen(this->kind().game, this->kind().otherPage);
    ASSERT_NE(game.runUntilArmed(), nullptr) << "another page opens";
    EXPECT_TRUE(game.errors().empty()) << ::testing::PrintToString(game.errors());
}

}  // namespace
}  // namespace game::test
