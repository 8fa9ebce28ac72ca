// Game 1 and the paged scheme under it, on a running framework instance with the generated assets, at
// both stage widths: the view is opened straight on the stage, as MainView would open it.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appbus/control/AppEventDispatcher.h"
#include "game/Assets_iPad.h"
#include "game/data/DataArraysGame1.h"
#include "game/events/BusEvents.h"
#include "game/events/SoundEvents.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/states/GameStates.h"
#include "game/views/Game1Screens.h"
#include "host/core/Clock.h"
#include "host/display/ImageDecoder.h"
#include "host/files/File.h"
#include "host/media/DecodeWorker.h"
#include "host/stage/Random.h"
#include "motion/core/MotionEngine.h"
#include "prism/core/PrismFixture.h"
#include "prism/display/MovieClip.h"
#include "prism/extensions/tavro/Library.h"

namespace game::views {
namespace {

using host::Ref;
using itemObject::Item_iPad1_2;
using prism::display::Sprite;

constexpr int kHeight = 640;

struct BusNote {
    std::string type;
    int timeMs;
};

class Game1ScreensTest : public prism_test::PrismFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        host::File::setApplicationDirectory(NIMBLE_BINARY_DIR);
        states::GameStates::sW = width();
        states::GameStates::sH = kHeight;
        states::GameStates::xDev = width() == 1136 ? 88 : 0;
        makeDriver(width(), kHeight);
        makePrism().start();
        driver->runFrames(2);
        for (std::string_view type : {events::BusEvents::ADD_PRELOADER, events::BusEvents::SCREEN_READY})
            appbus::control::AppEventDispatcher::getInstance().addEventListener(type, busListener);
    }
    void TearDown() override {
        for (std::string_view type : {events::BusEvents::ADD_PRELOADER, events::BusEvents::SCREEN_READY})
            appbus::control::AppEventDispatcher::getInstance().removeEventListener(type, busListener);
        if (view && view->parent()) leave();
        Assets_iPad::reset();
        states::GameStates::reset();
        PrismFixture::TearDown();
    }

    static int width() { return GetParam(); }
    static double xDev() { return states::GameStates::xDev; }

    // Opens game 1 at `page` and runs until the page is armed.
    void open(int page) {
        openOnly(page);
        runUntilArmed();
    }
    void openOnly(int page) {
        view = host::make<Game1Screens>();
        view->setScreenNumber(page);
        view->addEventListener("assetsLoaded", prism::events::listener([this] { ++assetsLoaded; }));
        view->addEventListener("changeGameScreen", prism::events::listener([this] { ++homePresses; }));
        prism->stage()->addChild(view);
    }
    // What MainView does once the view has faded out.
    void leave() {
        view->removeGameListeners();
        view->removeFromParent();
    }
    void runUntilArmed() {
        for (int frame = 0; frame < 60 * 10 && !view->armed(); ++frame) driver->runFrames(1);
        ASSERT_TRUE(view->armed());
    }
    void runSeconds(double seconds) { driver->runFrames(static_cast<int>(seconds * 60 + 0.5)); }
    int nowMs() const { return host::getTimer(); }

    Sprite& background() { return dynamic_cast<Sprite&>(*view->getChildAt(0)); }
    Sprite& itemLayer() { return dynamic_cast<Sprite&>(*view->getChildAt(1)); }
    prism::display::DisplayObject& button(int index) { return *view->getChildAt(2 + index); }
    std::vector<Item_iPad1_2*> items() {
        std::vector<Item_iPad1_2*> found;
        for (int i = 0; i < itemLayer().numChildren(); ++i)
            if (auto* item = dynamic_cast<Item_iPad1_2*>(itemLayer().getChildAt(i))) found.push_back(item);
        return found;
    }
    Item_iPad1_2& item(std::string_view prefix) {
        for (Item_iPad1_2* candidate : items())
            if (candidate->itemFace == prefix) return *candidate;
        throw std::runtime_error("no item " + std::string(prefix));
    }
    static host::geom::Point centre(const prism::display::DisplayObject& object) {
        return {object.x() + object.width() / 2, object.y() + object.height() / 2};
    }
    void tap(const prism::display::DisplayObject& object) {
        const auto point = centre(object);
        driver->tap(point.x, point.y);
        driver->runFrames(1);
    }
    // One move step of `dx` points (negative: the finger moves left), on the background.
    void swipe(double dx) {
        const double startX = width() / 2.0 - dx / 2;
        driver->press(startX, 630);
        driver->runFrames(1);
        driver->move(startX + dx, 630);
        driver->runFrames(1);
        driver->release(startX + dx, 630);
        driver->runFrames(1);
    }
    std::vector<std::string> itemSoundsPlayed() {
        std::vector<std::string> urls;
        for (const auto& entry : driver->sound().entries())
            if (entry.change == host::SoundSink::Change::Play && entry.tag == "item")
                urls.push_back(entry.url);
        return urls;
    }
    int busCount(std::string_view type) const {
        return static_cast<int>(
            std::count_if(bus.begin(), bus.end(), [&](const BusNote& note) { return note.type == type; }));
    }
    static bool atlasHeld(int page) {
        return prism::extensions::tavro::Library::getIntance().textureExist(
            "game1Screen" + std::to_string(page) + "TextureAtlas");
    }

    host::ImageDecoder::InlineForTests inlineImages;
    host::DecodeWorker::InlineForTests inlineSounds;
    std::vector<BusNote> bus;
    appbus::control::AppEventListener busListener{[this](appbus::control::AppEvent& event) {
        bus.push_back({event.type(), host::getTimer()});
    }};
    Ref<Game1Screens> view;
    int assetsLoaded = 0;
    int homePresses = 0;
};

TEST_P(Game1ScreensTest, OpeningShowsTheBackgroundThenLoadsTheAtlasAfterASecondAndBuildsTheFrame) {
    const int start = nowMs();
    openOnly(3);
    const std::string key = std::string("Game1Screen3Bg_1024x768") + (width() == 1136 ? "_5" : "");
    EXPECT_EQ(view->backgroundKey(3), key);
    auto& bg = dynamic_cast<prism::display::Image&>(*background().getChildAt(0));
    EXPECT_EQ(&bg.texture(), Assets_iPad::getTexture(key).get()) << "the catalogue's cached picture";
    EXPECT_EQ(bg.width(), width());

    while (!atlasHeld(3)) driver->runFrames(1);
    // Asked for at 1.0 s; the decode lands in the next loop turn.
    EXPECT_NEAR(nowMs() - start, 1000, 40);
    EXPECT_EQ(assetsLoaded, 1);
    EXPECT_EQ(Assets_iPad::gameTextureAtlas.get(),
              prism::extensions::tavro::Library::getIntance().getTexture("game1Screen3TextureAtlas").get());
    EXPECT_EQ(busCount("screenReady"), 0) << "the first page's screenReady is MainView's";

    EXPECT_EQ(button(0).x(), 20);
    EXPECT_EQ(button(0).y(), 20);
    for (int music : {1, 2}) {
        EXPECT_EQ(button(music).x(), width() - button(1).width() - 20);
        EXPECT_EQ(button(music).y(), 20);
    }
    EXPECT_TRUE(button(1).visible());
    EXPECT_FALSE(button(2).visible());
}

TEST_P(Game1ScreensTest, ItemsSlideInOnePerPacingStepAndOnlyTheArmedPageTakesSwipesAndButtons) {
    openOnly(3);
    while (assetsLoaded == 0) driver->runFrames(1);
    const auto& xs = data::DataArraysGame1::game1Screen3ItemsXArray;
    std::vector<int> placedAt{nowMs()};
    bool triedInput = false;
    while (!view->armed()) {
        ASSERT_EQ(items().size(), placedAt.size());
        // The first item is placed outside the tween pass, so its slide has begun by the time we look.
        if (items().size() > 1) {
            EXPECT_EQ(items().back()->x(), width())
                << "item " << placedAt.size() - 1 << " enters at the right edge";
        }
        if (!triedInput && items().size() == 3) {
            triedInput = true;
            // The first item has slid home and answers; the page does not.
            EXPECT_EQ(items()[0]->x(), xs[0] + xDev());
            tap(*items()[0]);
            swipe(-60);
            tap(button(0));
            EXPECT_EQ(itemSoundsPlayed(),
                      std::vector<std::string>{"../assets/game1/screen3/sounds/ambulance.mp3"});
            EXPECT_EQ(view->screenNumber(), 3);
            EXPECT_EQ(busCount("addPreloader"), 0);
            EXPECT_EQ(homePresses, 0);
        }
        const std::size_t placed = items().size();
        while (items().size() == placed && !view->armed()) driver->runFrames(1);
        if (!view->armed()) placedAt.push_back(nowMs());
    }
    ASSERT_EQ(placedAt.size(), 8u);
    const int armedAt = nowMs();
    // A wait ends on the first frame at least 0.3 s after it began: 18 frames, or 19 by rounding.
    for (std::size_t k = 1; k < placedAt.size(); ++k) EXPECT_NEAR(placedAt[k] - placedAt[k - 1], 308, 9);
    EXPECT_NEAR(armedAt - placedAt.front(), 8 * 308, 8 * 9) << "armed 8 x 0.3 s after the first item";
    runSeconds(0.2);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(items()[k]->x(), xs[k] + xDev());
}

TEST_P(Game1ScreensTest, AMultiFrameItemPlaysItsClipOnceAndASecondTapOnlyRestartsTheSound) {
    open(3);
    Item_iPad1_2& ambulance = item("ambulance_");
    const Ref<prism::display::MovieClip> clip = ambulance.item;
    ASSERT_EQ(clip->numFrames(), 4);
    int completions = 0;
    clip->addEventListener("complete", prism::events::listener([&] { ++completions; }));
    auto* juggler = prism::core::Prism::currentJuggler();

    tap(ambulance);
    EXPECT_TRUE(juggler->contains(clip.get()));
    runSeconds(0.2);
    tap(ambulance);
    EXPECT_EQ(itemSoundsPlayed().size(), 2u);
    EXPECT_GT(clip->currentFrame(), 0);
    // Four frames at 1/8 s from the first tap.
    runSeconds(0.5 - 0.2 - 3 / 60.0);
    EXPECT_TRUE(juggler->contains(clip.get()));
    runSeconds(3 / 60.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(juggler->contains(clip.get()));
    EXPECT_EQ(clip->currentFrame(), 0);
    runSeconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ambulance.scaleX(), 1.0);
}

TEST_P(Game1ScreensTest, TheTrafficLightsDrawOneOfThreeSoundsWithWeightsOneTwoOne) {
    open(3);
    host::Random::seed(21);
    driver->sound().clear();
    for (int i = 0; i < 400; ++i) tap(item("sf1_"));
    std::map<std::string, int> counts;
    for (const std::string& url : itemSoundsPlayed()) ++counts[url];
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts["../assets/game1/screen3/sounds/svetofor/1.mp3"], 100, 35);
    EXPECT_NEAR(counts["../assets/game1/screen3/sounds/svetofor/2.mp3"], 200, 35);
    EXPECT_NEAR(counts["../assets/game1/screen3/sounds/svetofor/3.mp3"], 100, 35);
}

TEST_P(Game1ScreensTest, ItemsAboveIndexFiveOnOtherPagesPlayTheirOwnSound) {
    open(7);
    tap(item("sausage_"));
    EXPECT_EQ(itemSoundsPlayed(), std::vector<std::string>{"../assets/game1/screen7/sounds/sausage.mp3"});
}

TEST_P(Game1ScreensTest, AOneFrameItemDipsWhilePressedAndComesBackOnTheNextTouchWithoutBegan) {
    open(2);
    Item_iPad1_2& rose = item("rose_");
    ASSERT_EQ(rose.item->numFrames(), 1);
    const auto point = centre(rose);
    driver->press(point.x, point.y);
    driver->runFrames(1);
    EXPECT_EQ(rose.scaleX(), 0.99);
    EXPECT_EQ(rose.scaleY(), 0.99);
    EXPECT_FALSE(prism::core::Prism::currentJuggler()->contains(rose.item.get()));
    driver->release(point.x, point.y);
    driver->runFrames(1);
    EXPECT_EQ(rose.scaleX(), 1.0);
    EXPECT_EQ(rose.scaleY(), 1.0);
}

TEST_P(Game1ScreensTest, OneMoveStepOfMoreThanFiftyPointsTurnsThePageWithinTheRow) {
    struct Case {
        int page;
        double fingerDx;  // negative: the finger moves left, towards the next page
        int pageAfter;
    };
    for (const Case& c : {Case{3, -51, 4}, Case{3, -50, 3}, Case{3, 51, 2}, Case{3, 50, 3}, Case{1, 60, 1},
                          Case{9, -60, 9}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", step " << c.fingerDx);
        open(c.page);
        swipe(c.fingerDx);
        EXPECT_EQ(view->screenNumber(), c.pageAfter);
        EXPECT_EQ(busCount("addPreloader"), c.pageAfter == c.page ? 0 : 1);
        leave();
        bus.clear();
    }
}

TEST_P(Game1ScreensTest, APageTurnClearsTheOldPageBeforeTheNewAtlasIsAskedFor) {
    open(2);
    tap(item("rose_"));
    driver->sound().clear();
    const Ref<prism::textures::Texture> oldBackground = Assets_iPad::getTexture(view->backgroundKey(2));
    swipe(-51);
    const int turn = nowMs();
    ASSERT_EQ(view->screenNumber(), 3);
    ASSERT_FALSE(driver->sound().entries().empty());
    EXPECT_EQ(driver->sound().entries().front().change, host::SoundSink::Change::Stop)
        << "item sound stopped";
    EXPECT_EQ(busCount("addPreloader"), 1);

    runSeconds(0.5);
    // The engine's default ease, 1 - (1 - t)², halfway through.
    EXPECT_NEAR(background().x(), -0.75 * width(), 0.02 * width());
    EXPECT_EQ(background().x(), itemLayer().x()) << "both layers slide together";
    runSeconds(0.5);
    // Cleared at 1.0 s: layers back at 0, old items gone, old atlas disposed, new page not yet asked for.
    EXPECT_EQ(background().x(), 0);
    EXPECT_EQ(itemLayer().x(), 0);
    EXPECT_TRUE(items().empty());
    EXPECT_FALSE(atlasHeld(2));
    EXPECT_FALSE(atlasHeld(3));
    EXPECT_EQ(background().numChildren(), 1);
    EXPECT_EQ(Assets_iPad::getTexture(view->backgroundKey(2)), oldBackground)
        << "the entry of the page left stays cached";

    while (busCount("screenReady") == 0) driver->runFrames(1);
    EXPECT_NEAR(nowMs() - turn, 4000, 50) << "2.0 s after the 1.0 s slide and the 1.0 s wait";
    EXPECT_TRUE(atlasHeld(3));
    EXPECT_EQ(items().size(), 1u);
    runUntilArmed();
    EXPECT_EQ(items().size(), 8u);
}

TEST_P(Game1ScreensTest, TheMusicButtonsToggleAndAskForTheMusic) {
    open(1);
    std::vector<std::string> states;
    view->addEventListener("backgroundSoundControl",
                           prism::events::listener([&](prism::events::Event& event) {
                               states.push_back(dynamic_cast<events::SoundEvents&>(event).soundState);
                           }));
    tap(button(1));
    EXPECT_FALSE(button(1).visible());
    EXPECT_TRUE(button(2).visible());
    tap(button(2));
    EXPECT_TRUE(button(1).visible());
    EXPECT_FALSE(button(2).visible());
    EXPECT_EQ(states, (std::vector<std::string>{"stopPlay", "startPlay"}));
}

TEST_P(Game1ScreensTest, AfterHomeNothingOnTheViewAnswersAndLeavingReleasesWhatItTook) {
    open(4);
    const Ref<prism::display::MovieClip> playing = item("swallow_").item;
    tap(item("swallow_"));
    const Ref<prism::textures::Texture> shown = Assets_iPad::getTexture(view->backgroundKey(4));
    tap(button(0));
    EXPECT_EQ(homePresses, 1);
    // Within MainView's 0.5 s fade.
    swipe(-60);
    tap(item("heron_"));
    tap(button(0));
    EXPECT_EQ(homePresses, 1);
    EXPECT_EQ(view->screenNumber(), 4);
    EXPECT_EQ(busCount("addPreloader"), 0);
    EXPECT_EQ(itemSoundsPlayed().size(), 1u);

    leave();
    for (int page = 1; page <= 9; ++page) EXPECT_FALSE(atlasHeld(page));
    EXPECT_NE(Assets_iPad::getTexture(view->backgroundKey(4)), shown)
        << "the page's background entry is gone";
    EXPECT_EQ(Assets_iPad::gameTextureAtlas, nullptr);
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_FALSE(prism::core::Prism::currentJuggler()->contains(playing.get()))
        << "a clip still playing leaves the juggler with the view";
}

TEST_P(Game1ScreensTest, WalkingThePagesTwiceLeavesNothingBehindTheFirstWalk) {
    struct Footprint {
        int deviceTextures;
        std::size_t tweenTargets;
        std::size_t cachedPictures;
        bool operator==(const Footprint&) const = default;
    };
    int liveDeviceTextures = 0;
    const auto countDeviceTextures = [&] {
        for (const std::string& call : driver->gpuCalls().take()) {
            liveDeviceTextures += call.starts_with("createTexture(");
            liveDeviceTextures -= call.size() > 1 && call[0] == 't' &&
                                  std::isdigit(static_cast<unsigned char>(call[1])) &&
                                  call.ends_with(".dispose()");
        }
    };
    std::vector<host::WeakRef<prism::display::MovieClip>> playedClips;
    std::vector<host::WeakRef<Item_iPad1_2>> leftItems;
    // Turns the page while the first item's clip plays, so the turn has a juggler entry to take down.
    const auto turn = [&](double fingerDx) {
        Item_iPad1_2& first = *items().front();
        tap(first);
        playedClips.emplace_back(first.item.get());
        for (Item_iPad1_2* item : items()) leftItems.emplace_back(item);
        swipe(fingerDx);
        runUntilArmed();
        countDeviceTextures();
    };
    const auto walk = [&] {
        for (int page = 1; page < 9; ++page) turn(-51);
        for (int page = 9; page > 1; --page) turn(51);
        runSeconds(2);  // past the tween engine's sweep of finished tweens
        countDeviceTextures();
        return Footprint{liveDeviceTextures, motion::core::MotionEngine::instance().masterList().size(),
                         Assets_iPad::cachedCount()};
    };
    open(1);
    countDeviceTextures();
    const Footprint afterFirstWalk = walk();
    EXPECT_EQ(walk(), afterFirstWalk);
    EXPECT_EQ(afterFirstWalk.cachedPictures, 9u + 3u)
        << "one background per visited page, and the three buttons";

    auto* juggler = prism::core::Prism::currentJuggler();
    for (const auto& clip : playedClips) EXPECT_TRUE(!clip.lock() || !juggler->contains(clip.lock().get()));
    EXPECT_TRUE(std::none_of(leftItems.begin(), leftItems.end(), [](const auto& item) {
        return item.lock();
    })) << "the items of the pages left are freed";
}

INSTANTIATE_TEST_SUITE_P(Widths, Game1ScreensTest, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::views
