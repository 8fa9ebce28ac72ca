// Checks the generated asset tree against the content tables compiled into the game: every file the game
// will ask for exists and decodes, and the art keeps the game's rules (frame counts, exact sizes, pieces
// that do not start on a target, a maze that leads out).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "assets/AssetFiles.h"
#include "game/data/AssetsCatalogueData.h"
#include "game/data/BackgroundSoundsData.h"
#include "game/data/DataArraysGame1.h"
#include "game/data/DataArraysGame2.h"
#include "game/data/DataArraysGame3.h"
#include "game/data/DataArraysMainMenu.h"
#include "game/data/RandomSoundData.h"

namespace assets_test {
namespace {

using namespace game::data;

constexpr int kScreens[] = {0, 9, 9, 7};
constexpr int kWideShift = 88;

struct Placed {
    std::string_view prefix;
    int x;
    int y;
};

std::vector<Placed> placed(StringTable prefixes, IntTable xs, IntTable ys) {
    std::vector<Placed> out;
    for (std::size_t i = 0; i < prefixes.size(); ++i) out.push_back({prefixes[i], xs[i], ys[i]});
    return out;
}

std::vector<Placed> bigItems(int game, int screen) {
    const std::size_t s = static_cast<std::size_t>(screen - 1);
    if (game == 1)
        return placed(DataArraysGame1::ItemsArrays[s], DataArraysGame1::ItemsXArrays[s],
                      DataArraysGame1::ItemsYArrays[s]);
    if (game == 2)
        return placed(DataArraysGame2::ItemsArrays[s], DataArraysGame2::ItemsXArrays[s],
                      DataArraysGame2::ItemsYArrays[s]);
    return placed(DataArraysGame3::ItemsArrays[s], DataArraysGame3::ItemsXArrays[s],
                  DataArraysGame3::ItemsYArrays[s]);
}

std::vector<Placed> smallItems(int game, int screen) {
    if (game == 2) {
        const int k = screen == 3 ? 0 : screen == 7 ? 1 : screen == 9 ? 2 : -1;
        if (k < 0) return {};
        return placed(DataArraysGame2::ItemsSmallArrays[k], DataArraysGame2::ItemsSmallXArrays[k],
                      DataArraysGame2::ItemsSmallYArrays[k]);
    }
    if (game == 3) {
        const std::size_t s = static_cast<std::size_t>(screen - 1);
        return placed(DataArraysGame3::ItemsSmallArrays[s], DataArraysGame3::ItemsSmallXArrays[s],
                      DataArraysGame3::ItemsSmallYArrays[s]);
    }
    return {};
}

std::string atlasName(int game, int screen) {
    return "game" + std::to_string(game) + "Screen" + std::to_string(screen) + "TextureAtlas";
}

// What a texture-description file names: atlas image name -> (picture, atlas XML) files.
struct Description {
    std::map<std::string, std::pair<std::filesystem::path, std::filesystem::path>> atlases;
};

Description readDescription(std::string_view appPath) {
    Description description;
    pugi::xml_document doc;
    const std::filesystem::path file = fileOf(appPath);
    const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
    if (!parsed) {
        ADD_FAILURE() << file << ": " << parsed.description();
        return description;
    }
    const pugi::xml_node root = doc.document_element();
    const std::string folder = root.child("directory").attribute("path").as_string();
    EXPECT_EQ(std::string(root.child("directory").attribute("scale").as_string()), "1") << file;
    for (const pugi::xml_node image : root.children("image")) {
        EXPECT_EQ(std::string(image.attribute("type").as_string()), "atlas") << file;
        description.atlases[image.attribute("name").as_string()] = {
            fileOf(folder + "/" + image.attribute("src").as_string()),
            fileOf(folder + "/" + image.attribute("xml").as_string())};
    }
    return description;
}

// Every page's atlas, read once for all tests.
class AssetTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(std::filesystem::is_directory(assetsRoot()))
            << assetsRoot() << " is missing: build the generated_assets target";
        const Description menu = readDescription("assets/mainMenu/elements/textures.xml");
        ASSERT_TRUE(menu.atlases.contains("elementsTextureAtlas"));
        sAtlases["elementsTextureAtlas"] = readAtlas(menu.atlases.at("elementsTextureAtlas").second);
        sPictures["elementsTextureAtlas"] = menu.atlases.at("elementsTextureAtlas").first;
        for (int game = 1; game <= 3; ++game) {
            const Description d =
                readDescription("assets/game" + std::to_string(game) + "/spriteShits/textures.xml");
            EXPECT_EQ(d.atlases.size(), static_cast<std::size_t>(kScreens[game]));
            for (int s = 1; s <= kScreens[game]; ++s) {
                const auto found = d.atlases.find(atlasName(game, s));
                ASSERT_NE(found, d.atlases.end()) << atlasName(game, s) << " is not described";
                ASSERT_TRUE(std::filesystem::exists(found->second.first)) << found->second.first;
                sAtlases[atlasName(game, s)] = readAtlas(found->second.second);
                sPictures[atlasName(game, s)] = found->second.first;
            }
        }
    }

    static const Atlas& atlas(int game, int screen) { return sAtlases.at(atlasName(game, screen)); }

    // The piece's box as the game places it: the table position, shifted on the wide stage, at the size of
    // its first frame.
    static Region boxOf(int game, int screen, const Placed& p, int xDev) {
        const std::vector<std::string> frames = atlas(game, screen).framesOf(p.prefix);
        if (frames.empty()) return {};
        const Region& r = atlas(game, screen).regions.at(frames.front());
        return {p.x + xDev, p.y, r.width, r.height};
    }

    // The bounding box of what a frame draws (pixels at least a quarter opaque), in the frame's own
    // coordinates: what a child sees of it, however large its region.
    static Region inkOf(int game, int screen, const std::string& frame) {
        const Picture& picture = atlasPicture(game, screen);
        const Region& r = atlas(game, screen).regions.at(frame);
        int x0 = r.width, y0 = r.height, x1 = -1, y1 = -1;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if ((picture.at(r.x + x, r.y + y) & 0xff) >= kInkAlpha)
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        return x1 < 0 ? Region{} : Region{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    static const Picture& atlasPicture(int game, int screen) {
        const std::string name = atlasName(game, screen);
        auto found = sPixels.find(name);
        if (found == sPixels.end()) found = sPixels.emplace(name, readPng(sPictures.at(name))).first;
        return found->second;
    }

    static constexpr std::uint32_t kInkAlpha = 64;
    inline static std::map<std::string, Picture> sPixels;
    inline static std::map<std::string, Atlas> sAtlases;
    inline static std::map<std::string, std::filesystem::path> sPictures;
};

// Strict overlap, as the game's rectangle test counts it: boxes that only touch do not intersect.
bool intersects(const Region& a, const Region& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool isPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

TEST_F(AssetTree, CataloguePicturesExistAtTheirSizes) {
    std::map<std::string_view, Picture> byKey;
    for (const CataloguePicture& p : AssetsCatalogueData::pictures) {
        byKey[p.key] = readPng(fileOf(p.file));
        EXPECT_GT(byKey[p.key].width, 0) << p.key;
    }
    for (const CataloguePicture& p : AssetsCatalogueData::pictures) {
        const std::string_view key = p.key;
        if (key.ends_with("Bg_1024x768")) {
            EXPECT_EQ(byKey[key].width, 960) << key;
            EXPECT_EQ(byKey[key].height, 640) << key;
        } else if (key.ends_with("Bg_1024x768_5")) {
            EXPECT_EQ(byKey[key].width, 1136) << key;
            EXPECT_EQ(byKey[key].height, 640) << key;
        }
    }
    // The stop button is placed by the play button's width.
    EXPECT_EQ(byKey["PlaySound_1024x768"].width, byKey["StopSound_1024x768"].width);
    EXPECT_EQ(byKey["PlaySound_1024x768"].height, byKey["StopSound_1024x768"].height);
    // Taller than 50 points, the home button would cover the first thumbnail; taller than 90 points, game
    // button 1 would reach into game button 3.
    EXPECT_LE(byKey["HomeButton_1024x768"].height, 50);
    EXPECT_LE(byKey["Game1Button_1024x768"].height, 90);
    EXPECT_LE(byKey["Game1Button_1024x768"].width, 230);

    const Picture logo = readPng(fileOf("../assets/logo.png"));
    EXPECT_EQ(logo.width, 1136);
    EXPECT_EQ(logo.height, 640);
    EXPECT_GT(readPng(fileOf("../assets/loader.png")).width, 0);
}

TEST_F(AssetTree, AtlasPicturesHoldEveryRegionWithPadding) {
    for (const auto& [name, file] : sPictures) {
        const Picture picture = readPng(file);
        EXPECT_TRUE(isPowerOfTwo(picture.width) && isPowerOfTwo(picture.height)) << name;
        EXPECT_LE(picture.width, 2048) << name;
        EXPECT_LE(picture.height, 1024) << name;
        std::vector<Region> seen;
        for (const auto& [frame, r] : sAtlases.at(name).regions) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= picture.width &&
                        r.y + r.height <= picture.height)
                << name << " " << frame;
            // Grown by one pixel on each side, no two regions meet: at least 2 px lie between them.
            const Region grown{r.x - 1, r.y - 1, r.width + 2, r.height + 2};
            for (const Region& other : seen) EXPECT_FALSE(intersects(grown, other)) << name << " " << frame;
            seen.push_back(r);
        }
    }
}

// Frames are chosen by prefix and ordered by name, so each prefix must select exactly its own frames,
// numbered from 0001.
void expectFramesOf(const Atlas& atlas, std::string_view prefix, std::size_t atLeast,
                    const std::string& where) {
    const std::vector<std::string> frames = atlas.framesOf(prefix);
    EXPECT_GE(frames.size(), atLeast) << where << " " << prefix;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        char counter[24];
        std::snprintf(counter, sizeof counter, "%04zu", i + 1);
        EXPECT_EQ(frames[i], std::string(prefix) + counter) << where;
    }
}

TEST_F(AssetTree, EveryPlacedPrefixHasItsFrames) {
    for (std::string_view prefix : DataArraysMainMenu::mainMenuElements)
        expectFramesOf(sAtlases.at("elementsTextureAtlas"), prefix, 1, "main menu");
    for (int game = 1; game <= 3; ++game)
        for (int s = 1; s <= kScreens[game]; ++s) {
            for (const Placed& p : bigItems(game, s))
                expectFramesOf(atlas(game, s), p.prefix, 1, atlasName(game, s));
            for (const Placed& p : smallItems(game, s))
                expectFramesOf(atlas(game, s), p.prefix, 1, atlasName(game, s));
        }
}

TEST_F(AssetTree, PrefixesTheGameTurnsToFrameOneHaveTwoFrames) {
    struct Page {
        int game;
        int screen;
    };
    // The numbers, the places and pictures of game 3's matching pages, and the targets of the drag pages.
    std::vector<Page> pages{{2, 5}, {3, 2}, {3, 5}, {3, 7}};
    for (const int screen : DataArraysGame2::DragScreens) pages.push_back({2, screen});
    for (const Page page : pages)
        for (const Placed& p : bigItems(page.game, page.screen))
            expectFramesOf(atlas(page.game, page.screen), p.prefix, 2, atlasName(page.game, page.screen));
    for (const Placed& p : bigItems(2, 5)) EXPECT_EQ(atlas(2, 5).framesOf(p.prefix).size(), 2u) << p.prefix;
    const std::vector<Placed> maze = bigItems(3, 4);
    expectFramesOf(atlas(3, 4), maze.back().prefix, 2, "maze exit");
    EXPECT_TRUE(atlas(3, 3).regions.contains("select_0001"));
    EXPECT_TRUE(atlas(3, 3).regions.contains("select_0002"));
}

TEST_F(AssetTree, FindTheMatchLargePicturesHaveTheirTableSizes) {
    for (std::size_t k = 0; k < DataArraysGame2::item8Array.size(); ++k) {
        const std::vector<std::string> frames = atlas(2, 8).framesOf(DataArraysGame2::item8Array[k]);
        ASSERT_FALSE(frames.empty()) << DataArraysGame2::item8Array[k];
        for (const std::string& frame : frames) {
            EXPECT_EQ(atlas(2, 8).regions.at(frame).width, DataArraysGame2::item8WidthArray[k]) << frame;
            EXPECT_EQ(atlas(2, 8).regions.at(frame).height, DataArraysGame2::item8HeightArray[k]) << frame;
        }
    }
}

// A large picture waits with only its right 50 points on the stage until the child taps it, then slides
// in whole: it must fill its frame, and what peeks in must be a good part of the thing, not an empty
// corner or a sliver (an emoji stops at its bitmap's size, far smaller than these frames).
TEST_F(AssetTree, FindTheMatchLargePicturesFillTheirFramesAndPeekInWithAPartOfThemselves) {
    constexpr int kPeek = 50;
    constexpr std::uint32_t kHalfOpaque = 128;
    constexpr double kFrameShare = 0.45, kPeekShare = 0.35;
    const Picture& picture = atlasPicture(2, 8);
    for (const std::string_view prefix : DataArraysGame2::item8Array)
        for (const std::string& frame : atlas(2, 8).framesOf(prefix)) {
            const Region& r = atlas(2, 8).regions.at(frame);
            ASSERT_GT(r.width, kPeek) << frame;
            int inked = 0, peeking = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x)
                    if ((picture.at(r.x + x, r.y + y) & 0xff) >= kHalfOpaque) {
                        ++inked;
                        if (x >= r.width - kPeek) ++peeking;
                    }
            const double frameShare = static_cast<double>(inked) / (r.width * r.height);
            const double peekShare = static_cast<double>(peeking) / (kPeek * r.height);
            std::printf("%-20s %3dx%-3d frame %.2f, peeking %.2f\n", frame.c_str(), r.width, r.height, frameShare,
                        peekShare);
            EXPECT_GE(frameShare, kFrameShare) << frame << " fills too little of its frame";
            EXPECT_GE(peekShare, kPeekShare) << frame << " shows too little of itself where it peeks in";
        }
}

// A piece that starts over its own target counts as a right drop, and one inside a basket can never be
// sorted: no piece may start over a target or over another piece.
TEST_F(AssetTree, NoPieceStartsOverATargetOrAnotherPiece) {
    struct Page {
        int game;
        int screen;
    };
    for (const Page page :
         {Page{2, 3}, Page{2, 7}, Page{2, 9}, Page{3, 1}, Page{3, 2}, Page{3, 5}, Page{3, 6}, Page{3, 7}})
        for (int xDev : {0, kWideShift}) {
            const std::vector<Placed> targets = bigItems(page.game, page.screen);
            const std::vector<Placed> pieces = smallItems(page.game, page.screen);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const Region piece = boxOf(page.game, page.screen, pieces[i], xDev);
                for (const Placed& t : targets)
                    EXPECT_FALSE(intersects(piece, boxOf(page.game, page.screen, t, xDev)))
                        << atlasName(page.game, page.screen) << " xDev " << xDev << ": " << pieces[i].prefix
                        << " over " << t.prefix;
                for (std::size_t j = i + 1; j < pieces.size(); ++j)
                    EXPECT_FALSE(intersects(piece, boxOf(page.game, page.screen, pieces[j], xDev)))
                        << atlasName(page.game, page.screen) << " xDev " << xDev << ": " << pieces[i].prefix
                        << " over " << pieces[j].prefix;
            }
        }
}

// A piece is picked up by a small finger and must be made out by a small eye: whatever its region, what
// it draws is at least about 70 points in its larger dimension.
TEST_F(AssetTree, EveryDraggedPieceIsBigEnoughToSeeAndTouch) {
    struct Page {
        int game;
        int screen;
    };
    for (const Page page :
         {Page{2, 3}, Page{2, 7}, Page{2, 9}, Page{3, 1}, Page{3, 2}, Page{3, 5}, Page{3, 6}})
        for (const Placed& piece : smallItems(page.game, page.screen)) {
            const Region ink =
                inkOf(page.game, page.screen, atlas(page.game, page.screen).framesOf(piece.prefix).front());
            EXPECT_GE(std::max(ink.width, ink.height), 68)
                << atlasName(page.game, page.screen) << " " << piece.prefix << " draws " << ink.width << "x"
                << ink.height;
        }
}

// The truck's parts are drawn to join where the page puts them: once every place is filled, what they
// draw together is one truck, no part hanging apart from the rest.
TEST_F(AssetTree, TheFinishedTruckIsInOnePiece) {
    constexpr int kWidth = 960, kHeight = 640;
    std::vector<bool> inked(kWidth * kHeight, false);
    const Picture& picture = atlasPicture(3, 2);
    for (const Placed& place : bigItems(3, 2)) {
        const Region& r = atlas(3, 2).regions.at(atlas(3, 2).framesOf(place.prefix).back());
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if ((picture.at(r.x + x, r.y + y) & 0xff) >= kInkAlpha)
                    inked[static_cast<std::size_t>((place.y + y) * kWidth + place.x + x)] = true;
    }
    // Flood the drawn pixels from the first one, through neighbours that touch by an edge or a corner.
    const auto first = std::find(inked.begin(), inked.end(), true);
    ASSERT_NE(first, inked.end());
    std::vector<bool> reached(inked.size(), false);
    std::vector<int> frontier{static_cast<int>(first - inked.begin())};
    reached[frontier.front()] = true;
    while (!frontier.empty()) {
        const int at = frontier.back();
        frontier.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = at % kWidth + dx, y = at / kWidth + dy;
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                const auto next = static_cast<std::size_t>(y * kWidth + x);
                if (inked[next] && !reached[next])
                    reached[next] = true, frontier.push_back(static_cast<int>(next));
            }
    }
    for (const Placed& place : bigItems(3, 2)) {
        const Region& r = atlas(3, 2).regions.at(atlas(3, 2).framesOf(place.prefix).back());
        bool joined = false;
        for (int y = 0; y < r.height && !joined; ++y)
            for (int x = 0; x < r.width && !joined; ++x)
                joined = reached[static_cast<std::size_t>((place.y + y) * kWidth + place.x + x)];
        EXPECT_TRUE(joined) << place.prefix << " is not joined to the truck";
    }
}

// Each pair of opposites on the comparing page differs in what its word names and keeps the other
// dimension: a low tower of the tall tower's blocks, a narrow present as tall as the wide one.
TEST_F(AssetTree, OppositesDifferOnlyInWhatTheirWordNames) {
    struct Pair {
        std::string_view more, less;
        bool inWidth;  // the word names the width; otherwise the height
    };
    for (const Pair pair : {Pair{"3_", "4_", true}, Pair{"5_", "6_", false}, Pair{"7_", "8_", true}}) {
        const Region more = inkOf(2, 6, atlas(2, 6).framesOf(pair.more).front());
        const Region less = inkOf(2, 6, atlas(2, 6).framesOf(pair.less).front());
        const auto [named, kept] = pair.inWidth ? std::pair{&Region::width, &Region::height}
                                                : std::pair{&Region::height, &Region::width};
        EXPECT_NEAR(more.*kept, less.*kept, 3) << pair.more << " and " << pair.less;
        EXPECT_GE(more.*named, less.*named * 3 / 2) << pair.more << " and " << pair.less;
    }
}

TEST_F(AssetTree, MazeLeadsFromTheMouseToTheExit) {
    const std::vector<Placed> items = bigItems(3, 4);
    std::vector<Region> path;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) path.push_back(boxOf(3, 4, items[i], 0));
    const Region exit = boxOf(3, 4, items.back(), 0);
    const Placed mouse = smallItems(3, 4).front();
    const Region mouseBox = boxOf(3, 4, mouse, 0);

    std::vector<bool> reached(path.size(), false);
    std::vector<std::size_t> frontier;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (intersects(mouseBox, path[i])) reached[i] = true, frontier.push_back(i);
    ASSERT_FALSE(frontier.empty()) << "the mouse starts off the path";
    while (!frontier.empty()) {
        const std::size_t at = frontier.back();
        frontier.pop_back();
        for (std::size_t j = 0; j < path.size(); ++j)
            if (!reached[j] && intersects(path[at], path[j])) reached[j] = true, frontier.push_back(j);
    }
    for (std::size_t i = 0; i < path.size(); ++i)
        EXPECT_TRUE(reached[i]) << "path piece " << items[i].prefix << " cut off";
    bool exitReached = false;
    for (std::size_t i = 0; i < path.size(); ++i)
        exitReached = exitReached || (reached[i] && intersects(path[i], exit));
    EXPECT_TRUE(exitReached);
}

// The hue of a pixel in bins of 10 degrees, or -1 for a pixel greyer or darker than `chroma`.
int hueBin(std::uint32_t rgba, int chroma) {
    const int r = rgba >> 24, g = (rgba >> 16) & 0xff, b = (rgba >> 8) & 0xff;
    const int high = std::max({r, g, b}), c = high - std::min({r, g, b});
    if (c < chroma || high < chroma) return -1;
    double hue = high == r ? double(g - b) / c : high == g ? 2 + double(b - r) / c : 4 + double(r - g) / c;
    hue = std::fmod(hue * 60 + 360, 360);
    return static_cast<int>(hue / 10) % 36;
}

// Pixels on a picture's outline whose hue the rest of the picture hardly shows and that are no blend of the
// colours around them: what a resampling or premultiplication fault leaves at a picture's edge. A soft edge
// only fades the picture's own colours, where two parts meet it mixes theirs, and every colour of a picture,
// a thin stalk's too, covers more than a few pixels.
std::vector<std::pair<int, int>> strayOutlinePixels(const Picture& picture, const Region& r) {
    constexpr std::uint32_t kSolid = 128;
    constexpr int kOwnColour = 12;
    // A stray pixel is a clear colour; the picture's own colours count down to greyish tints of them.
    constexpr int kClear = 64, kTint = 24;
    std::vector<char> solid(static_cast<std::size_t>(r.width + 2) * (r.height + 2), 0);
    const auto at = [&](int x, int y) -> char& { return solid[(y + 1) * (r.width + 2) + x + 1]; };
    int pixelsOfHue[36] = {};
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const std::uint32_t rgba = picture.at(r.x + x, r.y + y);
            if ((rgba & 0xff) < kSolid) continue;
            at(x, y) = 1;
            if (const int bin = hueBin(rgba, kTint); bin >= 0) ++pixelsOfHue[bin];
        }
    // Every channel within the range its solid neighbours span, give or take a rounding step.
    const auto blendOfNeighbours = [&](int x, int y) {
        const std::uint32_t self = picture.at(r.x + x, r.y + y);
        for (int shift = 8; shift <= 24; shift += 8) {
            int low = 255, high = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if ((dx || dy) && x + dx >= 0 && x + dx < r.width && y + dy >= 0 && y + dy < r.height &&
                        at(x + dx, y + dy)) {
                        const int v = (picture.at(r.x + x + dx, r.y + y + dy) >> shift) & 0xff;
                        low = std::min(low, v), high = std::max(high, v);
                    }
            const int v = (self >> shift) & 0xff;
            if (v < low - 16 || v > high + 16) return false;
        }
        return true;
    };
    std::vector<std::pair<int, int>> stray;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            if (!at(x, y) || (at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1))) continue;
            const int bin = hueBin(picture.at(r.x + x, r.y + y), kClear);
            if (bin >= 0 &&
                pixelsOfHue[(bin + 35) % 36] + pixelsOfHue[bin] + pixelsOfHue[(bin + 1) % 36] < kOwnColour &&
                !blendOfNeighbours(x, y))
                stray.emplace_back(x, y);
        }
    return stray;
}

TEST_F(AssetTree, EveryPicturesOutlineCarriesThePicturesOwnColours) {
    for (const auto& [name, file] : sPictures) {
        const Picture picture = readPng(file);
        for (const auto& [frame, region] : sAtlases.at(name).regions) {
            const auto stray = strayOutlinePixels(picture, region);
            EXPECT_TRUE(stray.empty()) << name << " " << frame << ": " << stray.size()
                                       << " stray pixels on the outline, the first at " << stray.front().first << ", "
                                       << stray.front().second;
        }
    }
    for (const CataloguePicture& p : AssetsCatalogueData::pictures) {
        const Picture picture = readPng(fileOf(p.file));
        const auto stray = strayOutlinePixels(picture, {0, 0, picture.width, picture.height});
        EXPECT_TRUE(stray.empty()) << p.key << ": " << stray.size() << " stray pixels on the outline";
    }
}

// The corridors the child sees are the corridors the game tests, shifted with the design on the wide
// stage: no corridor is drawn where the mouse may not go, and every pixel of the path is corridor but for
// the rounding of its corners (a pixel whose square of kCorner points around it lies on the path is).
TEST_F(AssetTree, MazeBackgroundsDrawThePathAndNothingElse) {
    constexpr int kCorner = 14;
    const std::vector<Placed> items = bigItems(3, 4);
    for (const auto& [key, xDev] :
         {std::pair{"Game3Screen4Bg_1024x768", 0}, std::pair{"Game3Screen4Bg_1024x768_5", kWideShift}}) {
        const Picture bg = readPng(fileOf(AssetsCatalogueData::find(key)->file));
        ASSERT_GT(bg.width, 0);
        std::vector<Region> path;
        for (std::size_t i = 0; i + 1 < items.size(); ++i) path.push_back(boxOf(3, 4, items[i], xDev));
        const auto onPath = [&](int x, int y) {
            return std::any_of(path.begin(), path.end(), [&](const Region& r) {
                return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            });
        };
        // Path pixels counted over the picture grown by kCorner on every side (pieces run off its edges).
        const int m = kCorner, gw = bg.width + 2 * m + 1, gh = bg.height + 2 * m + 1;
        std::vector<int> counted(static_cast<std::size_t>(gw) * gh, 0);
        for (int y = 1; y < gh; ++y)
            for (int x = 1; x < gw; ++x)
                counted[y * gw + x] = onPath(x - 1 - m, y - 1 - m) + counted[(y - 1) * gw + x] +
                                      counted[y * gw + x - 1] - counted[(y - 1) * gw + x - 1];
        const auto wellInside = [&](int x, int y) {
            const int x0 = x, y0 = y, x1 = x + 2 * m + 1, y1 = y + 2 * m + 1;
            return counted[y1 * gw + x1] - counted[y0 * gw + x1] - counted[y1 * gw + x0] +
                       counted[y0 * gw + x0] ==
                   (2 * m + 1) * (2 * m + 1);
        };
        const std::uint32_t corridor = bg.at(path[1].x + path[1].width / 2, path[1].y + path[1].height / 2);
        int wrong = 0;
        for (int y = 0; y < bg.height; ++y)
            for (int x = 0; x < bg.width; ++x) {
                const bool isCorridor = bg.at(x, y) == corridor;
                const bool fault = isCorridor ? !onPath(x, y) : onPath(x, y) && wellInside(x, y);
                if (fault && ++wrong <= 5)
                    ADD_FAILURE() << key << " pixel " << x << "," << y
                                  << (isCorridor ? " is corridor off the path" : " should be corridor");
            }
        EXPECT_EQ(wrong, 0) << key;
    }
}

std::vector<std::string_view> soundUrls() {
    std::vector<std::string_view> urls = {
        BackgroundSoundsData::mainMenuBackgroundSoundLink, BackgroundSoundsData::game1BackgroundSoundLink,
        BackgroundSoundsData::game2BackgroundSoundLink, BackgroundSoundsData::game3BackgroundSoundLink};
    auto add = [&urls](StringTable table) { urls.insert(urls.end(), table.begin(), table.end()); };
    add(RandomSoundData::gameYesSoundsArray);
    add(RandomSoundData::gameNoSoundsArray);
    add(DataArraysMainMenu::mainMenuItemsSounds);
    add(DataArraysMainMenu::mainMenuElementsSounds);
    add(DataArraysGame1::game1SubMenuSounds);
    add(DataArraysGame2::game2SubMenuSounds);
    add(DataArraysGame3::game3SubMenuSounds);
    for (StringTable t : DataArraysGame1::ItemsSoundsArrays) add(t);
    using G2 = DataArraysGame2;
    for (StringTable t : {G2::winterSounds,
                          G2::springSounds,
                          G2::summerSounds,
                          G2::autumnSounds,
                          G2::nightSounds,
                          G2::daySounds,
                          G2::game2Screen3State2SoundArray,
                          G2::pleaseSounds,
                          G2::thanksSounds,
                          G2::helloSounds,
                          G2::seeYouSounds,
                          G2::game2Screen5State1SoundArray,
                          G2::game2Screen5State2SoundArray,
                          G2::game2Screen6State1SoundArray,
                          G2::game2Screen7State1SoundArray,
                          G2::game2Screen7State2SoundArray,
                          G2::game2Screen8State1SoundArray,
                          G2::game2Screen8State2SoundArray,
                          G2::game2Screen8State3SoundArray,
                          G2::game2Screen9YesSoundArray,
                          G2::game2Screen9NoSoundArray})
        add(t);
    using G3 = DataArraysGame3;
    for (StringTable t :
         {G3::game3Screen1Sound, G3::game3Screen2State2Sound, G3::game3Screen3State1SoundArray,
          G3::game3Screen3State2SoundArray, G3::game3Screen4SoundArray, G3::game3Screen5Sound,
          G3::game3Screen6State2Sound, G3::game3Screen7State2Sound})
        add(t);
    std::sort(urls.begin(), urls.end());
    urls.erase(std::unique(urls.begin(), urls.end()), urls.end());
    return urls;
}

TEST_F(AssetTree, EverySoundDecodesAndLastsLongEnough) {
    const std::set<std::string_view> music = {
        BackgroundSoundsData::mainMenuBackgroundSoundLink, BackgroundSoundsData::game1BackgroundSoundLink,
        BackgroundSoundsData::game2BackgroundSoundLink, BackgroundSoundsData::game3BackgroundSoundLink};
    const std::vector<std::string_view> urls = soundUrls();
    EXPECT_EQ(urls.size(), 292u);
    for (std::string_view url : urls) {
        const std::filesystem::path file = fileOf(url);
        ASSERT_TRUE(std::filesystem::exists(file)) << url;
        const double seconds = mp3Seconds(file);
        EXPECT_GT(seconds, music.contains(url) ? 15.0 : 0.3) << url;
    }
}

// The manifest lists the tree as it is: every file once, nothing that is not there.
TEST_F(AssetTree, ManifestListsEveryFile) {
    std::ifstream in(assetsRoot() / "manifest.tsv");
    ASSERT_TRUE(in) << "manifest.tsv is missing";
    std::set<std::string> listed;
    std::string line;
    while (std::getline(in, line) && line.starts_with("# ")) {
    }
    EXPECT_TRUE(line.starts_with("path\t")) << "the table's header follows the sources";
    while (std::getline(in, line)) {
        const std::string path = line.substr(0, line.find('\t'));
        EXPECT_TRUE(listed.insert(path).second) << path << " listed twice";
        EXPECT_TRUE(std::filesystem::exists(assetsRoot() / path)) << path;
    }
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsRoot()))
        if (entry.is_regular_file() && entry.path().filename() != "manifest.tsv") {
            ++files;
            EXPECT_TRUE(listed.contains(entry.path().lexically_relative(assetsRoot()).string()))
                << entry.path();
        }
    EXPECT_EQ(files, listed.size());
}

}  // namespace
}  // namespace assets_test
