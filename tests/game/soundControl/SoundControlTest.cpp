// Background music, item sounds and random voices on the headless loop, against the recording sink and
// the game's own generated sound files.
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/BackgroundSoundsData.h"
#include "game/data/RandomSoundData.h"
#include "game/soundControl/GetRandomSound.h"
#include "game/soundControl/PlayItemSound.h"
#include "game/soundControl/SoundControl.h"
#include "game/soundControl/SoundTags.h"
#include "host/app/HeadlessDriver.h"
#include "host/core/DecodeWorker.h"
#include "host/files/File.h"
#include "host/media/Sound.h"
#include "host/stage/Random.h"

namespace game::soundControl {
namespace {

using Change = host::SoundSink::Change;
using Entry = host::RecordingSoundSink::Entry;
constexpr std::string_view kMenuTrack = data::BackgroundSoundsData::mainMenuBackgroundSoundLink;

class SoundControlTest : public ::testing::Test {
protected:
    SoundControlTest() { host::File::setApplicationDirectory(NIMBLE_BINARY_DIR); }

    // Runs the loop for about `ms` milliseconds of virtual time.
    void runFor(double ms) { driver.runFrames(static_cast<int>(std::lround(ms * 60 / 1000))); }
    const std::vector<Entry>& entries() { return driver.sound().entries(); }

    // Declared before the driver, so it is built first and destroyed last, and is in place for the
    // driver's whole life.
    host::DecodeWorker::InlineDecoding inlineDecoding;
    host::HeadlessDriver driver{{64, 64, host::HeadlessDriver::Device::Recording}};
};

TEST_F(SoundControlTest, NothingToStopOrResumeBeforeTheFirstTrack) {
    SoundControl music;
    music.stopSound();
    music.playSound();
    // runFor() rounds to whole frames at 60 a second: 100 ms is 6 frames.
    runFor(100);
    EXPECT_TRUE(entries().empty());
    // NaN stands for "never paused"; it compares unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(music.pausePosition()));
}

TEST_F(SoundControlTest, ResumingRestartsEveryRepetitionAtThePausedPlace) {
    // A second sound on the same file, used only to learn the track's length. It is never played,
    // so it adds no entry, and the single entry expected below is the music's own.
    auto probe = host::make<host::Sound>(kMenuTrack);
    runFor(17);
    const double length = probe->length();
    // The track must outlast the 2000 ms played before the pause, or the paused place would
    // already lie in a later repetition. Everything below is worked out from this length, so the
    // test stops here if it is too short.
    ASSERT_GT(length, 3000);

    SoundControl music;
    music.addSoundLink(kMenuTrack);
    ASSERT_EQ(entries().size(), 1u);
    // The time is copied from the entry itself, so it is the one field this comparison leaves
    // open.
    const Entry started{Change::Play, entries()[0].timeMs, std::string(kMenuTrack), 0,
                        SoundControl::LOOPS,  SoundControl::VOLUME, 0,          std::string(SoundTags::BACKGROUND)};
    EXPECT_EQ(entries()[0], started);
    runFor(2000);
    music.pauseSound();
    const double paused = music.pausePosition();
    // A frame lasts about 16.7 ms, so 40 ms allows a little over two frames of difference.
    EXPECT_NEAR(paused, 2000, 40);
    ASSERT_EQ(entries().back().change, Change::Stop);

    runFor(1000);  // the pause lasts a second: the place does not move
    music.playSound();
    EXPECT_EQ(entries().back().change, Change::Play);
    // Compared with the reported place rather than with 2000, so the frame rounding above does not
    // matter here.
    EXPECT_DOUBLE_EQ(entries().back().startTime, paused);
    EXPECT_EQ(entries().back().loops, SoundControl::LOOPS);
    EXPECT_DOUBLE_EQ(entries().back().volume, SoundControl::VOLUME);

    // Past the end of the track and 500 ms into the next repetition, which began at the paused place,
    // not at the start of the file.
    runFor(length - paused + 500);
    music.stopSound();
    EXPECT_EQ(entries().back().change, Change::Stop);
    // For a 10000 ms track paused at 2000, the loop runs 8500 ms: 8000 to the end, then 500 into
    // the repetition, which gives 2500. A repetition from the start of the file would stand at 500
    // and fail.
    EXPECT_NEAR(entries().back().position, paused + 500, 40);
    EXPECT_DOUBLE_EQ(music.pausePosition(), paused) << "stopping keeps the paused place";
}

TEST_F(SoundControlTest, ANewItemSoundCutsThePreviousOneAndAnEmptyUrlOnlyStops) {
    const std::string first(data::RandomSoundData::gameYesSoundsArray[0]);
    const std::string second(data::RandomSoundData::gameNoSoundsArray[0]);
    PlayItemSound::stopSound();  // nothing sounds yet: nothing happens
    PlayItemSound::playSound(first);
    runFor(100);
    PlayItemSound::playSound(second);
    runFor(100);
    PlayItemSound::playSound("");

    // Only the change and the URL are kept, so the order is tested without depending on frame
    // times.
    std::vector<std::pair<Change, std::string>> seen;
    for (const Entry& entry : entries()) {
        seen.emplace_back(entry.change, entry.url);
        EXPECT_EQ(entry.tag, SoundTags::ITEM);
        EXPECT_EQ(entry.loops, 0);
        EXPECT_EQ(entry.volume, 1);
    }
    // The call to stopSound() before the first sound must leave no entry, so the list opens with a
    // Play.
    const std::vector<std::pair<Change, std::string>> expected = {
        {Change::Play, first}, {Change::Stop, first}, {Change::Play, second}, {Change::Stop, second}};
    EXPECT_EQ(seen, expected);
    // The last call stopped the second sound but did not replace it.
    EXPECT_EQ(PlayItemSound::sound()->url(), second);
}

TEST(GetRandomSound, RoundingWeightsTheEndsHalfOverASeededRun) {
    struct Case {
        int min, max;
        std::vector<double> shares;  // expected share of min, min + 1, ...
    };
    // The shares follow from rounding an even draw over the range. For 0 to 2, 0 takes the draws
    // below 0.5, 1 those from 0.5 to 1.5, and 2 the rest: a quarter, a half and a quarter. For 0
    // to 3 the ends get 0.5 / 3 = 1/6 each. The 6 to 8 case shows that the lower bound only shifts
    // the result.
    const Case cases[] = {
        {0, 0, {1}},
        {0, 2, {0.25, 0.5, 0.25}},
        {0, 3, {1.0 / 6, 1.0 / 3, 1.0 / 3, 1.0 / 6}},
        {6, 8, {0.25, 0.5, 0.25}},
    };
    // With this many draws the standard deviation of a share is at most about 0.002, so the
    // tolerance of 0.01 is some five times that.
    constexpr int kDraws = 60000;
    for (const Case& c : cases) {
        // Seeded anew for each case, so adding or reordering cases does not change the others'
        // draws.
        host::Random::seed(7);
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) ++counts[GetRandomSound::myRandNumber(c.min, c.max)];
        // A value outside the range would add a key and one never drawn would leave a key out.
        // This has to come before the loop below, whose counts[] would insert missing keys as
        // zero.
        ASSERT_EQ(counts.size(), c.shares.size()) << c.min << ".." << c.max;
        for (std::size_t k = 0; k < c.shares.size(); ++k)
            EXPECT_NEAR(counts[c.min + static_cast<int>(k)] / double(kDraws), c.shares[k], 0.01)
                << c.min << ".." << c.max << " value " << c.min + k;
    }

    // The same seed gives the same run.
    std::array<int, 20> first{}, second{};
    host::Random::seed(42);
    for (int& n : first) n = GetRandomSound::myRandNumber(0, 3);
    host::Random::seed(42);
    for (int& n : second) n = GetRandomSound::myRandNumber(0, 3);
    EXPECT_EQ(first, second);
}

TEST(GetRandomSound, PraiseNeverDrawsWellDoneAndAnythingElseDrawsARetryVoice) {
    const auto& yes = data::RandomSoundData::gameYesSoundsArray;
    const auto& no = data::RandomSoundData::gameNoSoundsArray;
    host::Random::seed(3);
    std::map<std::string_view, int> praise;
    for (int i = 0; i < 2000; ++i) ++praise[GetRandomSound::getRandomSound("yes")];
    // Exactly three keys means that each of the other praise voices came up at least once.
    EXPECT_EQ(praise.size(), 3u);
    EXPECT_EQ(praise.count(yes[3]), 0u) << "wellDone is played by the games themselves";
    for (std::string_view type : {"no", "", "Yes", "maybe"}) {
        // A fresh map for each type, so every one of them has to reach all four voices by itself.
        std::map<std::string_view, int> retry;
        for (int i = 0; i < 400; ++i) ++retry[GetRandomSound::getRandomSound(type)];
        EXPECT_EQ(retry.size(), 4u) << '"' << type << '"';
        for (const auto& [url, count] : retry) EXPECT_NE(std::find(no.begin(), no.end(), url), no.end()) << url;
    }
}

}  // namespace
}  // namespace game::soundControl
