/*
 * Launches the game on a headless driver, plays it frame by frame and records what it does. Input
 * calls and waits end in frames(), which hooks listeners onto new views before each frame and
 * calls the observers after it, so time passes only while a test asks for it. Lookups start again
 * from the framework's root or stage on each call, and the raw pointers they return last only as
 * long as the game keeps those objects. Construction prepares folder, seed, driver and bus
 * listener before the launch; endRun undoes the run, after which the lookups may not be used.
 */
#include "GameHarness.h"

#include <cmath>

#include "appbus/control/AppEvent.h"
#include "appbus/control/AppEventDispatcher.h"
#include "game/events/BusEvents.h"
#include "game/events/GameEvents.h"
#include "game/events/ScreenNavigationEvents.h"
#include "game/events/SoundEvents.h"
#include "game/soundControl/SoundTags.h"
#include "host/app/Launcher.h"
#include "host/core/Clock.h"
#include "host/core/Scheduler.h"
#include "host/files/File.h"
#include "host/stage/Random.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Stage.h"
#include "prism/events/Listener.h"

namespace game::test {

using appbus::control::AppEvent;
using appbus::control::AppEventDispatcher;
using events::BusEvents;
using prism::display::DisplayObject;
using prism::display::DisplayObjectContainer;

namespace {

// Depth first, the object before its children and children by rising index, which gives the
// display-tree order that findAll and pageItems promise. The child count is read again at each
// step, so an action that adds or removes children would make the walk skip or repeat some.
void visit(DisplayObject& object, const std::function<void(DisplayObject&)>& action) {
    action(object);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
        for (std::int32_t i = 0; i < container->numChildren(); ++i) visit(*container->getChildAt(i), action);
}

}  // namespace

GameHarness::GameHarness(Options options) {
    // Set before the driver exists and the launch runs, so that the first loads already decode
    // inline.
    if (!options.threadedDecoding) mInlineDecodes.emplace();
    // What a test that launched the game without ending its run left behind: this launch starts without it.
    Nimblepod2_iPhone::shutDown();
    host::File::setApplicationDirectory(options.appFolder);
    host::Random::seed(options.seed);
    mDriver = std::make_unique<host::HeadlessDriver>(
        host::HeadlessDriver::Options{options.width, options.height, options.device});

    // The listener is a member because endRun must hand the same one back to the dispatcher. The
    // dispatcher is shared by the whole process and the callback holds a bare pointer to this
    // harness, so it may not stay registered once the harness is gone. It is added before the
    // launch so that notifications sent during start-up are logged too.
    mBusListener =
        appbus::control::AppEventListener([this](AppEvent& event) { note("bus " + event.type()); });
    AppEventDispatcher::getInstance().addEventListener(BusEvents::ADD_PRELOADER, mBusListener);
    AppEventDispatcher::getInstance().addEventListener(BusEvents::SCREEN_READY, mBusListener);

    host::NativeStage& stage = mDriver->stage();
    Nimblepod2_iPhone::launch(stage);
    // The application is picked up as the topmost child of the stage, so launch has to leave it
    // there; a child of another type would give a null reference.
    mApp = host::Ref<Nimblepod2_iPhone>(
        dynamic_cast<Nimblepod2_iPhone*>(stage.getChildAt(stage.numChildren() - 1)));
}

GameHarness::~GameHarness() {
    endRun();
}

// The destructor calls this even when a test already has, so each step must bear being run twice.
void GameHarness::endRun() {
    AppEventDispatcher::getInstance().removeEventListener(BusEvents::ADD_PRELOADER, mBusListener);
    AppEventDispatcher::getInstance().removeEventListener(BusEvents::SCREEN_READY, mBusListener);
    // The harness lets go of its own reference first, otherwise the application would outlive the
    // teardown below. From here on prism(), and every lookup built on it, has no application to
    // ask.
    mApp = nullptr;
    // Nothing of this run reaches the next.
    host::Launcher::endRun(mDriver->stage(), &Nimblepod2_iPhone::shutDown);
}

// Views are looked for before each frame, so one created in the previous frame has its listeners
// before it runs again. Observers are called while their list is being walked, so an observer must
// not add another one, nor run frames itself.
void GameHarness::frames(int count) {
    for (int i = 0; i < count; ++i) {
        watchViews();
        mDriver->runFrames(1);
        for (const auto& observer : mFrameObservers) observer();
    }
    // Catches views made by the last frame, in case the test acts on them before it runs another.
    watchViews();
}

void GameHarness::eachFrame(std::function<void()> observer) {
    mFrameObservers.push_back(std::move(observer));
}

// 5.5 seconds give 330 frames; 0.005 seconds round to 0 and are raised to 1.
void GameHarness::advance(double seconds) {
    frames(std::max(1, static_cast<int>(std::lround(seconds * 60))));
}

std::int32_t GameHarness::nowMs() const {
    return host::getTimer();
}

void GameHarness::tap(double x, double y) {
    mDriver->tap(x, y);
    frames(1);
}
void GameHarness::press(double x, double y) {
    mDriver->press(x, y);
    frames(1);
}
void GameHarness::move(double x, double y) {
    mDriver->move(x, y);
    frames(1);
}
void GameHarness::release(double x, double y) {
    mDriver->release(x, y);
    frames(1);
}
void GameHarness::swipe(double x, double y, double dx, double dy) {
    press(x, y);
    move(x + dx, y + dy);
    release(x + dx, y + dy);
}
void GameHarness::deactivate() {
    mDriver->deactivate();
    frames(1);
}
void GameHarness::activate() {
    mDriver->activate();
    frames(1);
}

host::geom::Point GameHarness::centre(const DisplayObject& object) {
    const host::geom::Rectangle bounds = object.getBounds(object.stage());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

void GameHarness::tapOn(const DisplayObject& object) {
    const host::geom::Point at = centre(object);
    tap(at.x, at.y);
}

// From (0, 0) to (100, 0) with step 40 the distance gives ceil(2.5) = 3 moves, at about 33, 67 and
// 100, so the drag takes five frames with press and release. Equal points still give one move. The
// step is a divisor and must be above zero.
void GameHarness::drag(host::geom::Point from, host::geom::Point to, double step, bool release) {
    press(from.x, from.y);
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / step)));
    // Each point is computed from the start, not from the previous point, so rounding does not add
    // up along the way.
    for (int i = 1; i <= steps; ++i)
        move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    // The parameter hides the method of the same name, hence the explicit this.
    if (release) this->release(to.x, to.y);
}

views::MainView* GameHarness::mainView() const {
    return prism() ? dynamic_cast<views::MainView*>(prism()->root()) : nullptr;
}

views::MainMenu* GameHarness::mainMenu() const {
    return mainView() ? mainView()->mainMenuScreen() : nullptr;
}

void GameHarness::chooseScreen(std::int32_t gameNumber, std::int32_t screenNumber) {
    // Posted, so it runs inside the loop as a touch would: what escapes it is traced, not thrown here.
    host::Scheduler::main().post([menu = host::WeakRef<views::MainMenu>(mainMenu()), gameNumber,
                                  screenNumber] {
        auto choice =
            host::make<events::ScreenNavigationEvents>(events::ScreenNavigationEvents::CHANGE_GAME_SCREEN);
        choice->gameNumber = gameNumber;
        choice->screenNumber = screenNumber;
        // The weak reference does not keep the menu alive. If the menu has gone by then, the
        // choice is dropped without an error, and a following runUntilArmed simply reaches its
        // limit and returns null.
        if (host::Ref<views::MainMenu> target = menu.lock()) target->dispatchEvent(*choice);
    });
    frames(1);
}

views::PagedGameScreens* GameHarness::pageOf(const views::MainView* root) {
    auto* view = root ? dynamic_cast<views::PagedGameScreens*>(root->gameScreens()) : nullptr;
    // MainView keeps the view a little after taking it down: that one is no longer open.
    return view && view->parent() ? view : nullptr;
}

// Meant to be called with no game open: a page that is still armed after the choice's frame would
// end the wait at once. The watcher does not see that first frame, only those of the wait.
views::PagedGameScreens* GameHarness::openPage(int game, int page, const PageWatch& eachFrame) {
    chooseScreen(game, page);
    return runUntilArmed(20, eachFrame);
}

// The limit counts virtual time, so 20 seconds are about 1200 frames however slow the machine is.
// Arming is tested before the limit, so a page armed by the very last frame still counts. The page
// is fetched anew each round, because the view can appear or be replaced while waiting.
views::PagedGameScreens* GameHarness::runUntilArmed(double limitSeconds, const PageWatch& eachFrame) {
    const std::int32_t limitMs = nowMs() + static_cast<std::int32_t>(std::lround(limitSeconds * 1000));
    while (!(page() && page()->armed())) {
        if (nowMs() >= limitMs) return nullptr;
        frames(1);
        if (eachFrame && page()) eachFrame(*page());
    }
    return page();
}

std::vector<itemObject::Item_iPad1_2*> GameHarness::pageItems() const {
    std::vector<itemObject::Item_iPad1_2*> items;
    if (views::PagedGameScreens* view = page())
        visit(*view, [&](DisplayObject& object) {
            if (auto* item = dynamic_cast<itemObject::Item_iPad1_2*>(&object)) items.push_back(item);
        });
    return items;
}

// Needs an open page, with a game number from 1 to 3 to index the spots. The heights are fixed for
// a stage 640 high, while x follows the width: game 2 on a stage 1136 wide is pressed at (688,
// 300).
void GameHarness::swipeOnPage(double fingerDx) {
    const double width = prism()->stage()->stageWidth();
    // Game 1 low on the background; game 2 between its upper and lower pictures, right of the middle;
    // game 3 on the bottom edge.
    const host::geom::Point spots[] = {{width / 2 + 30, 632}, {width / 2 + 120, 300}, {width / 2, 638}};
    const host::geom::Point from = spots[page()->gameNumber() - 1];
    swipe(from.x, from.y, fingerDx);
}

const views::sub::FrameButtons* GameHarness::frameButtons() const {
    if (views::PagedGameScreens* view = page()) return view->frameButtons();
    const views::MainMenu* menu = mainMenu();
    return menu ? &menu->frameButtons() : nullptr;
}

host::geom::Point GameHarness::grip(const DisplayObject& piece) const {
    const host::geom::Point middle = centre(piece);
    const DisplayObject& home = frameButtons()->homeButton();
    if (!home.getBounds(home.stage()).containsPoint(middle)) return middle;
    const auto bounds = piece.getBounds(piece.stage());
    // A piece whose right edge is at 220 is taken at x = 212, just inside its bounds.
    return {bounds.right() - 8, middle.y};
}

// Keeps a reading mark in the list of all item voices: with 2 read and 3 played, it returns the
// third and moves the mark to 3. All callers share the mark, so a call whose result is ignored
// sets a fresh starting point.
std::vector<std::string> GameHarness::newVoices() {
    const std::vector<std::string> all = played(soundControl::SoundTags::ITEM);
    std::vector<std::string> heard(
        all.begin() + static_cast<std::ptrdiff_t>(std::min(mVoicesRead, all.size())), all.end());
    mVoicesRead = all.size();
    return heard;
}

// The stage itself is the first object offered to the match. Before there is a stage the result is
// empty.
std::vector<DisplayObject*> GameHarness::findAll(
    const std::function<bool(const DisplayObject&)>& match) const {
    std::vector<DisplayObject*> found;
    if (prism() && prism()->stage())
        visit(*prism()->stage(), [&](DisplayObject& object) {
            if (match(object)) found.push_back(&object);
        });
    return found;
}

itemObject::Item_iPad1_2* GameHarness::item(std::string_view prefix, int index) const {
    const std::vector<DisplayObject*> items = findAll([prefix](const DisplayObject& object) {
        const auto* item = dynamic_cast<const itemObject::Item_iPad1_2*>(&object);
        return item && item->itemFace.starts_with(prefix);
    });
    // The cast needs no check, since the match above accepted only items. A negative index or one
    // past the last match gives null.
    return index >= 0 && index < static_cast<int>(items.size())
               ? static_cast<itemObject::Item_iPad1_2*>(items[index])
               : nullptr;
}

GameHarness::Look GameHarness::look(const DisplayObject& object) {
    const prism::display::MovieClip* clip = dynamic_cast<const prism::display::MovieClip*>(&object);
    // An item is judged by the clip it holds; one without a clip reports frame -1.
    if (const auto* item = dynamic_cast<const itemObject::Item_iPad1_2*>(&object)) clip = item->item.get();
    return {object.x(),
            object.y(),
            object.alpha(),
            object.visible(),
            object.scaleX(),
            object.scaleY(),
            clip ? clip->currentFrame() : -1};
}

std::vector<host::RecordingSoundSink::Entry> GameHarness::sounds(std::string_view tag) const {
    std::vector<host::RecordingSoundSink::Entry> tagged;
    for (const auto& entry : sounds())
        if (entry.tag == tag) tagged.push_back(entry);
    return tagged;
}

std::vector<std::string> GameHarness::errors() const {
    std::vector<std::string> found = mDriver->errors();
    for (const std::string& failure : mDriver->sound().failures())
        found.push_back("Sound not played: " + failure);
    return found;
}

// Stops and completions are left out, and a file started twice is listed twice, which newVoices
// relies on for its count.
std::vector<std::string> GameHarness::played(std::string_view tag) const {
    std::vector<std::string> urls;
    for (const auto& entry : sounds())
        if (entry.tag == tag && entry.change == host::SoundSink::Change::Play) urls.push_back(entry.url);
    return urls;
}

void GameHarness::note(std::string text) {
    mEvents.push_back(text + "@" + std::to_string(host::getTimer()));
}

void GameHarness::watchViews() {
    views::MainView* root = mainView();
    if (!root) return;
    for (std::int32_t i = 0; i < root->numChildren(); ++i) {
        DisplayObject* view = root->getChildAt(i);
        // Each view may be hooked only once, or its events would be logged twice. The references
        // are weak: one to a destroyed view locks to null and matches nothing, so a new view at
        // the same address is still heard.
        if (std::any_of(mWatched.begin(), mWatched.end(),
                        [view](const auto& watched) { return watched.lock().get() == view; }))
            continue;
        mWatched.emplace_back(view);
        // The label is fixed when the view is first seen: whatever child is not the main menu at
        // that moment is logged as "game".
        const std::string who = view == root->mainMenuScreen() ? "menu " : "game ";
        view->addEventListener(events::ScreenNavigationEvents::CHANGE_GAME_SCREEN,
                               prism::events::listener([this, who](events::ScreenNavigationEvents& event) {
                                   note(who + event.type() + " " + std::to_string(event.gameNumber) + " " +
                                        std::to_string(event.screenNumber));
                               }));
        view->addEventListener(events::SoundEvents::BACKGROUND_SOUND_CONTROL,
                               prism::events::listener([this, who](events::SoundEvents& event) {
                                   note(who + event.type() + " " + event.soundState);
                               }));
        view->addEventListener(
            events::GameEvents::AssetsLOADED,
            prism::events::listener([this, who](prism::events::Event& event) { note(who + event.type()); }));
    }
}

}  // namespace game::test
