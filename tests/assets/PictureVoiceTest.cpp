// Pictures and the voices that go with them must never contradict each other: what a voice names is
// what the picture shows while it speaks.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "assets/AssetFiles.h"
#include "game/data/DataArraysGame1.h"
#include "game/itemObject/Item_iPad1_2.h"

namespace assets_test {
namespace {

using game::data::DataArraysGame1;

// The spoken text of a sound, as the manifest records it.
std::string spokenText(std::string_view url) {
    const std::string path = fileOf(url).lexically_relative(assetsRoot()).generic_string();
    std::ifstream in(assetsRoot() / "manifest.tsv");
    EXPECT_TRUE(in) << "manifest.tsv is missing: build the generated_assets target";
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(path + '\t')) continue;
        return line.substr(line.rfind('\t') + 1);
    }
    ADD_FAILURE() << url << " is not in the manifest";
    return "";
}

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

struct Frames {
    Picture atlas;
    Atlas regions;

    static Frames of(std::string_view page) {
        const std::string base = "assets/game1/spriteShits/" + std::string(page);
        return {readPng(fileOf(base + ".png")), readAtlas(fileOf(base + ".xml"))};
    }
    // Calls paint(x, y, rgba) for every pixel of the frame at least half opaque, in frame coordinates.
    template <typename Paint>
    void eachInked(const std::string& frame, Paint&& paint) const {
        const Region& r = regions.regions.at(frame);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (const std::uint32_t px = atlas.at(r.x + x, r.y + y); (px & 0xff) >= 0x80) paint(x, y, px);
    }
};

int channel(std::uint32_t rgba, int shift) {
    return static_cast<int>((rgba >> shift) & 0xff);
}

enum Lamp { kRed, kYellow, kGreen, kNone };

// The lamp that is lit: the colour with the most bright pixels (an unlit lamp is a dim tone of it).
Lamp litLamp(const Frames& frames, const std::string& frame) {
    std::array<int, 3> bright{};
    frames.eachInked(frame, [&](int, int, std::uint32_t px) {
        const int r = channel(px, 24), g = channel(px, 16), b = channel(px, 8);
        if (r > 200 && g < 100 && b < 100) ++bright[kRed];
        if (r > 200 && g > 170 && b < 100) ++bright[kYellow];
        if (g > 170 && r < 120 && b < 140) ++bright[kGreen];
    });
    const auto most = std::ranges::max_element(bright);
    return *most > 0 ? static_cast<Lamp>(most - bright.begin()) : kNone;
}

// Either light answers with any of the three sounds, chosen at random, while its frames play once and it
// comes back to rest on its first frame. So every sound names the colours in the order the frames light
// them, and lasts as long as they run.
TEST(PictureVoice, TheTrafficLightsLightTheColoursInTheOrderAndForAsLongAsEveryVoiceNamesThem) {
    const Frames page = Frames::of("screen3");
    std::vector<double> voiceSeconds;
    for (std::size_t k = 6; k <= 8; ++k) {
        const std::string_view url = DataArraysGame1::game1Screen3ItemsSounds[k];
        const std::string text = lowered(spokenText(url));
        const std::size_t red = text.find("red"), yellow = text.find("yellow"), green = text.find("green");
        EXPECT_TRUE(red != std::string::npos && yellow != std::string::npos && green != std::string::npos &&
                    red < yellow && yellow < green)
            << url << " \"" << text << "\" names red, yellow and green in that order";
        voiceSeconds.push_back(mp3Seconds(fileOf(url)));
    }
    for (const std::string_view prefix : {"sf1_", "sf2_"}) {
        const std::vector<std::string> frames = page.regions.framesOf(prefix);
        ASSERT_GE(frames.size(), 3u) << prefix;
        std::vector<Lamp> lit;
        for (const std::string& frame : frames) lit.push_back(litLamp(page, frame));
        EXPECT_EQ(lit.front(), kRed) << prefix << " rests on red";
        EXPECT_EQ(lit.back(), kGreen) << prefix;
        EXPECT_TRUE(std::ranges::is_sorted(lit)) << prefix << " lights red, then yellow, then green";
        EXPECT_NE(std::ranges::find(lit, kYellow), lit.end()) << prefix;

        const double runSeconds = static_cast<double>(frames.size()) / game::itemObject::Item_iPad1_2::FPS;
        for (const double voice : voiceSeconds) EXPECT_NEAR(runSeconds, voice, 0.75) << prefix;
    }
}

// Big enough to find with a finger and to see which lamp is lit: the light fills its region, which is at
// least 70 points tall.
TEST(PictureVoice, TheTrafficLightsFillARegionAFingerCanFind) {
    const Frames page = Frames::of("screen3");
    for (const std::string_view prefix : {"sf1_", "sf2_"}) {
        const std::string frame = page.regions.framesOf(prefix).front();
        const Region& r = page.regions.regions.at(frame);
        EXPECT_GE(std::max(r.width, r.height), 70) << prefix;
        EXPECT_GE(std::min(r.width, r.height), 44) << prefix;
        int left = r.width, right = -1, top = r.height, bottom = -1;
        page.eachInked(frame, [&](int x, int y, std::uint32_t) {
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        });
        EXPECT_GE(right - left + 1, r.width * 9 / 10) << prefix;
        EXPECT_GE(bottom - top + 1, r.height * 9 / 10) << prefix;
    }
}

// A crow with an orange beak and legs is a blackbird to any parent: no warm colour anywhere on it.
TEST(PictureVoice, TheCrowIsBlackFromBeakToFeet) {
    const Frames page = Frames::of("screen4");
    const std::vector<std::string> frames = page.regions.framesOf("crow_");
    ASSERT_FALSE(frames.empty());
    for (const std::string& frame : frames) {
        int inked = 0, coloured = 0;
        page.eachInked(frame, [&](int, int, std::uint32_t px) {
            const int r = channel(px, 24), g = channel(px, 16), b = channel(px, 8);
            const int high = std::max({r, g, b}), low = std::min({r, g, b});
            ++inked;
            if (high > 0x70 && high - low > high / 3) ++coloured;
        });
        EXPECT_GT(inked, 1000) << frame;
        EXPECT_EQ(coloured, 0) << frame;
    }
}

}  // namespace
}  // namespace assets_test
