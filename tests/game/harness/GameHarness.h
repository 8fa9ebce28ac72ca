#pragma once
// Plays the real game headless, for the game's scenario tests.
//
// A harness is one launch of the game as `nimblepod --headless` starts it (Nimblepod2_iPhone::launch
// on a HeadlessDriver), with everything a test needs to drive and observe it:
// - one virtual clock: frame n starts at round(n * 1000 / 60) ms; the framework's frame time,
//   MotionTween's timer and the wall clock the views read (host::wallClockMs) all follow it;
// - the seeded host::Random (Options::seed); sounds and pictures decode in the loop turn that asks, so a
//   run repeats exactly (Options::threadedDecoding puts them on the decode worker, as in the window);
// - the recording sound sink: every play, stop and completion with its channel tag (SoundTags:
//   background, item, menu voice), file, time, start, loops and volume;
// - a log of the bus notifications and of the events the views send the root view;
// - input at stage coordinates, and display objects found by item prefix;
// - the one way to a game's page: openPage (the choice a thumbnail makes, then runUntilArmed), the open
//   page, its items, and the frame buttons (home and music switch) of whatever screen shows.
// Statics the game keeps between launches (screen metrics, bitmap catalogue, tween engine, game 2's voice
// rotations) start fresh. Scenarios on a page use it through PageFixture, those on the menu through
// MenuFixture; both check errors() after every scenario.
//
//     GameHarness game({.width = 960});
//     game.advance(1);                                  // start-up and the main menu
//     game.tapOn(game.frameButtons()->playSound());     // the menu's music switch
//     EXPECT_EQ(game.sounds().back().change, host::SoundSink::Change::Stop);
//     ASSERT_NE(game.openPage(2, 3), nullptr);          // game 2's page 3, armed
//     game.drag(game.grip(*game.pageItems().back()), {300, 200});
//     EXPECT_EQ(game.newVoices().size(), 1u);
//     game.tapOn(game.frameButtons()->homeButton());    // the page's home button
//     EXPECT_TRUE(game.errors().empty());
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appbus/control/AppEventListener.h"
#include "game/Nimblepod2_iPhone.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/MainMenu.h"
#include "game/views/MainView.h"
#include "game/views/PagedGameScreens.h"
#include "game/views/sub/FrameButtons.h"
#include "host/app/HeadlessDriver.h"
#include "host/core/DecodeWorker.h"
#include "host/core/Trace.h"
#include "host/geom/Point.h"
#include "host/media/RecordingSoundSink.h"
#include "prism/display/DisplayObject.h"

namespace game::test {

class GameHarness {
public:
    struct Options {
        int width = 1136;  // the screen: 1136 or 960 (any other width tests the adaptation)
        int height = 640;
        // Recording where pixels don't matter (fast, exact); Gles to look at or capture frames.
        host::HeadlessDriver::Device device = host::HeadlessDriver::Device::Recording;
        std::uint64_t seed = 1;
        // The application folder holding assets/; the build's generated tree by default.
        std::filesystem::path appFolder = NIMBLE_BINARY_DIR;
        // Decoding on the worker thread, as the windowed game does: for benchmarks of what a frame costs
        // the main thread. Loads then finish after a number of frames that depends on the machine.
        bool threadedDecoding = false;
    };

    explicit GameHarness(Options options);
    GameHarness() : GameHarness(Options{}) {}
    // Ends the run unless a test did.
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Time. Runs the frames whose start falls in the next `seconds` (at least one).
    void advance(double seconds);
    void frames(int count = 1);
    // The virtual clock (getTimer) at the frame run last.
    std::int32_t nowMs() const;

    // Input at stage coordinates (the framework stage is the screen at content scale 1). Each call runs
    // the frames it needs: tap one (press and release together), press / move / release one each, swipe
    // three (press at the start, one move step by (dx, dy), release there).
    void tap(double x, double y);
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void swipe(double x, double y, double dx, double dy = 0);
    // The application leaves and regains the foreground (delivered in the next frame, which runs).
    void deactivate();
    void activate();
    // A tap on the middle of `object` as the stage sees it.
    void tapOn(const prism::display::DisplayObject& object);
    // Presses at `from`, moves the finger in steps of at most `step` points (one step per frame) to `to`
    // and, unless `release` is false, lifts it there.
    void drag(host::geom::Point from, host::geom::Point to, double step = 40, bool release = true);
    // The middle of `object` in stage coordinates.
    static host::geom::Point centre(const prism::display::DisplayObject& object);

    // Calls `observer` after every frame from now on (before the input calls and waits return), so a test
    // can watch every frame of a long run.
    void eachFrame(std::function<void()> observer);

    // The game.
    Nimblepod2_iPhone& app() const { return *mApp; }
    prism::core::Prism* prism() const { return mApp->prismStage(); }
    // Null until the framework has made the root.
    views::MainView* mainView() const;
    views::MainMenu* mainMenu() const;
    // What a chosen thumbnail of the menu asks for: "changeGameScreen" dispatched on the menu, inside the
    // next frame, which runs.
    void chooseScreen(std::int32_t gameNumber, std::int32_t screenNumber);

    // Pages. The open game's view while it is on the tree (also while it fades out), else null; pageOf
    // finds it under any root view (a windowed run's).
    views::PagedGameScreens* page() const { return pageOf(mainView()); }
    static views::PagedGameScreens* pageOf(const views::MainView* root);
    // Chooses page `page` of game `game` and runs until it is armed (runUntilArmed): the one way a test
    // reaches a page without the menu.
    using PageWatch = std::function<void(views::PagedGameScreens&)>;
    views::PagedGameScreens* openPage(int game, int page, const PageWatch& eachFrame = {});
    // Runs frames until the open page is armed (at once if it is), at most `limitSeconds`; `eachFrame`
    // sees the open page after every frame run. The page, or null if none was armed in time.
    views::PagedGameScreens* runUntilArmed(double limitSeconds = 20, const PageWatch& eachFrame = {});
    // The items of the open page (beneath its view, at any depth), in display-tree order.
    std::vector<itemObject::Item_iPad1_2*> pageItems() const;
    // One move step of `fingerDx` points (negative: towards the next page) from a spot of the open game
    // where no picture lies on any of its pages.
    void swipeOnPage(double fingerDx);
    // The home button and the music switch of the screen shown: the open game's (null until its first
    // page has come), else the menu's (null before the menu is built).
    const views::sub::FrameButtons* frameButtons() const;
    // Where a finger takes `piece`: its middle, unless the home button (above every item) covers it; then
    // near the piece's right edge.
    host::geom::Point grip(const prism::display::DisplayObject& piece) const;
    // The item voices that started since the last call (the first: since the launch), in order.
    std::vector<std::string> newVoices();

    // Display objects. The `index`-th item (in display-tree order, depth first) whose prefix starts with
    // `prefix`, or null.
    itemObject::Item_iPad1_2* item(std::string_view prefix, int index = 0) const;
    // Every display object of the framework's stage that `match` accepts, in display-tree order.
    std::vector<prism::display::DisplayObject*> findAll(
        const std::function<bool(const prism::display::DisplayObject&)>& match) const;
    struct Look {
        double x, y, alpha;
        bool visible;
        double scaleX, scaleY;
        std::int32_t currentFrame;  // an item's clip frame (or a movie clip's); -1 for anything else
    };
    static Look look(const prism::display::DisplayObject& object);

    // Sounds, as the recording sink lists them; `tag` picks one channel kind (SoundTags).
    const std::vector<host::RecordingSoundSink::Entry>& sounds() const { return mDriver->sound().entries(); }
    std::vector<host::RecordingSoundSink::Entry> sounds(std::string_view tag) const;
    // The urls that started playing on channel kind `tag`, in order.
    std::vector<std::string> played(std::string_view tag) const;

    // "bus addPreloader@<ms>", "bus screenReady@<ms>", and the views' events heard by the root view:
    // "menu changeGameScreen 1 3@<ms>", "game backgroundSoundControl stopPlay@<ms>",
    // "game assetsLoaded@<ms>", ... A view's event is logged once the root view has handled it, so
    // what the root view posts on the bus in answer comes first.
    const std::vector<std::string>& events() const { return mEvents; }
    void clearEvents() { mEvents.clear(); }
    // What went wrong in the run: errors that escaped a callback (one trace line each), then the sounds that
    // could not be loaded (a sound the game asks for must exist on disk and decode). And every traced line.
    std::vector<std::string> errors() const;
    const std::vector<std::string>& traces() const { return mTrace.lines(); }

    host::HeadlessDriver& driver() const { return *mDriver; }

    // Ends the run as the program does at exit, at whatever moment this is (host::Launcher::endRun with
    // the game's shutDown). Afterwards only what was recorded (sounds, events, errors, traces) may be
    // read, and no frame run.
    void endRun();

private:
    void note(std::string text);
    // Starts listening to the root view's children not yet heard: the menu and each new game view.
    void watchViews();

    host::ScopedTraceCapture mTrace;
    // Pictures and sounds decode in the turn that asks (one worker serves both), unless threaded.
    std::optional<host::DecodeWorker::InlineDecoding> mInlineDecodes;
    std::unique_ptr<host::HeadlessDriver> mDriver;
    host::Ref<Nimblepod2_iPhone> mApp;
    appbus::control::AppEventListener mBusListener;
    std::vector<host::WeakRef<prism::display::DisplayObject>> mWatched;
    std::vector<std::string> mEvents;
    std::vector<std::function<void()>> mFrameObservers;
    std::size_t mVoicesRead = 0;
};

}  // namespace game::test
