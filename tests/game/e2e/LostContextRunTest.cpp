// The executable's headless run of the game when the GPU context is lost: the game leaves the
// framework's lost-context handling off, so a loss is fatal and shows the banner once a new context
// arrives, and the run must then end as a failure, with one trace line saying why, whatever moment of the
// game the loss hits. A loss no new context follows shows no banner, and must fail the run all the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <unistd.h>

#include "game/Nimblepod2_iPhone.h"
#include "host/app/Launcher.h"
#include "host/core/Trace.h"
#include "prism/core/Messages.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// At 1136x640: "Puzzles" on the home screen, then its first and third thumbnails (Seasons, Shapes).
constexpr const char* kOpenPuzzles = "300 tap 728 360\n";
constexpr const char* kOpenSeasons = "300 tap 728 360\n650 tap 307 150\n";
constexpr const char* kOpenShapes = "300 tap 728 360\n650 tap 848 150\n";
// A swipe to the next page, once the page has come to rest.
constexpr const char* kTurnThePage = "1000 press 900 320\n1001 move 300 320\n1002 release 300 320\n";

struct Moment {
    const char* name;
    std::string script;  // the loss, and a few frames later the new context a device gives after one
    int frames = 0;      // 0: to the script's end
    bool restored = true;

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

class LostContextRunTest : public ::testing::TestWithParam<Moment> {
protected:
    void TearDown() override { fs::remove(script); }

    fs::path script =
        fs::temp_directory_path() / ("nimble-lost-context-" + std::to_string(::getpid()) + ".txt");
};

TEST_P(LostContextRunTest, EndsTheRunAsAFailureWithOneLineSayingWhy) {
    std::ofstream(script) << GetParam().script;
    host::AppOptions options;
    options.headless = true;
    options.script = script;
    options.assets = NIMBLE_BINARY_DIR;
    options.frames = GetParam().frames;

    host::ScopedTraceCapture traces;
    EXPECT_EQ(host::Launcher::run(options, &Nimblepod2_iPhone::launch, &Nimblepod2_iPhone::shutDown), 1);
    const std::string reason =
        GetParam().restored
            ? "The run failed on a fatal error: " + std::string(prism::core::messages::CONTEXT_LOST_BANNER)
            : std::string(host::Launcher::CONTEXT_LOST);
    // The reason is the last line, and nothing else speaks of the loss: the framework's start-up lines
    // and its own log line of the loss come before it, never a line per refused device call.
    ASSERT_FALSE(traces.lines().empty());
    EXPECT_EQ(traces.lines().back(), reason);
    for (std::size_t i = 0; i + 1 < traces.lines().size(); ++i)
        EXPECT_TRUE(traces.lines()[i].starts_with("[Prism] ")) << traces.lines()[i];
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LostContextRunTest,
    ::testing::Values(
        Moment{"TheMenusSlideIn", "20 lose-context\n40 restore-context\n"},
        Moment{"ASubMenu", std::string(kOpenPuzzles) + "600 lose-context\n620 restore-context\n"},
        Moment{"APageOpening", std::string(kOpenSeasons) + "670 lose-context\n700 restore-context\n"},
        // The atlas's picture arrives once the new context is there, and finds the framework's lost one.
        Moment{"APageOpeningRestoredAtOnce", std::string(kOpenSeasons) + "700 lose-context\n705 restore-context\n",
               800},
        // The page asks for its pictures while it opens and as the next one slides in: after a restore
        // they find the framework's lost context, however soon the new one came.
        Moment{"APageOpeningRestoredAtTheNextFrame",
               std::string(kOpenSeasons) + "660 lose-context\n661 restore-context\n", 760},
        Moment{"APageOpeningRestoredSoon", std::string(kOpenSeasons) + "654 lose-context\n674 restore-context\n",
               760},
        Moment{"APageTurnsSlideRestoredAtTheNextFrame",
               std::string(kOpenSeasons) + std::string(kTurnThePage) + "1005 lose-context\n1006 restore-context\n",
               1160},
        Moment{"APageTurnsSlideRestoredLater",
               std::string(kOpenSeasons) + std::string(kTurnThePage) + "1003 lose-context\n1058 restore-context\n",
               1160},
        Moment{"APageTurn",
               std::string(kOpenSeasons) + std::string(kTurnThePage) + "1015 lose-context\n1040 restore-context\n"},
        Moment{"ADrag", std::string(kOpenShapes) +
                            "1000 press 188 566\n1005 move 300 400\n1010 lose-context\n"
                            "1015 move 320 380\n1020 release 320 380\n1040 restore-context\n"},
        // The sub-menu asks for its pictures' textures after the loss.
        Moment{"ASubMenuNeverRestored", std::string(kOpenPuzzles) + "305 lose-context\n", 700, false},
        Moment{"APageNeverRestored", std::string(kOpenSeasons) + "670 lose-context\n", 760, false}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
