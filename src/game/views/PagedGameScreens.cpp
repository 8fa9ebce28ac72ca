#include "game/views/PagedGameScreens.h"

#include <limits>
#include <utility>

#include "game/Assets_iPad.h"
#include "game/events/BusEvents.h"
#include "game/events/GameEvents.h"
#include "game/events/ScreenNavigationEvents.h"
#include "game/gameControl/AtlasLoading.h"
#include "game/gameControl/ClearUnUsed.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/soundControl/PlayItemSound.h"
#include "game/states/GameStates.h"
#include "game/views/sub/Step.h"
#include "host/core/Error.h"
#include "host/core/Trace.h"
#include "motion/core/Vars.h"
#include "motion/easing/Circ.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Stage.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchEvent.h"
#include "prism/textures/Texture.h"

namespace game::views {

using host::make;
using host::Ref;
using motion::Vars;
using prism::display::Button;
using prism::display::DisplayObject;
using prism::display::Image;
using prism::display::Sprite;
using prism::events::Event;
using prism::events::listener;
using prism::events::TouchEvent;
using prism::events::TouchPhase;
using states::GameStates;

namespace {

constexpr double BACKGROUND_WAIT = 1.0;
constexpr double LATER_PAGE_WAIT = 2.0;
constexpr double PAGE_SLIDE_TIME = 1.0;

}  // namespace

PagedGameScreens::PagedGameScreens(int gameNumber)
    : sW(std::numeric_limits<double>::quiet_NaN()), _gameNumber(gameNumber) {
    addEventListener(Event::ADDED_TO_STAGE, listener(this, &PagedGameScreens::onAddedToStage));
}

std::string PagedGameScreens::backgroundKey(int gameNumber, int page) {
    std::string key = "Game" + std::to_string(gameNumber) + "Screen" + std::to_string(page) + "Bg_1024x768";
    if (GameStates::xDev != 0) key += "_5";
    return key;
}

std::string PagedGameScreens::atlasName(int page) const {
    return "game" + std::to_string(_gameNumber) + "Screen" + std::to_string(page) + "TextureAtlas";
}

// --- steps -------------------------------------------------------------------------------------------

host::Callback PagedGameScreens::step(void (PagedGameScreens::*next)()) {
    return sub::stepOf(*this, next, &PagedGameScreens::settle);
}

void PagedGameScreens::run(void (PagedGameScreens::*what)()) {
    sub::runStep(*this, &PagedGameScreens::settle, [&] { (this->*what)(); });
}

void PagedGameScreens::settle() {
    switch (mPhase) {
        case Phase::armed:
        case Phase::leaving:
            return;
        case Phase::turning:
            // The turn failed before its slide began (the page number changes with the slide's start, and
            // the slide's end opens the next page): the page shown stays, without the loading picture.
            gameScreen->setTouchable(true);
            hideLoading();
            break;
        case Phase::opening:
        case Phase::filling:
            // Armed with what it has; the first page also needs the frame whose home button answers.
            if (!mFrameButtons) {
                try {
                    showFrame();
                } catch (const host::Error& again) {
                    host::trace(again.what());
                }
            }
            if (mFrameButtons) {
                if (mAnnounced)
                    hideLoading();
                else
                    announce();
            }
            break;
    }
    if (mFrameButtons) arm();
}

// --- opening ---------------------------------------------------------------------------------------

void PagedGameScreens::onAddedToStage() {
    removeEventListener(Event::ADDED_TO_STAGE, listener(this, &PagedGameScreens::onAddedToStage));
    run(&PagedGameScreens::open);
}

void PagedGameScreens::open() {
    sW = stage()->stageWidth();
    mGameScope.listen(*this, TouchEvent::TOUCH, listener(this, &PagedGameScreens::onTouchMove));
    mGameScope.listen(*this, Event::TRIGGERED, listener(this, &PagedGameScreens::onButtonClick));
    gameScreens = make<Sprite>();
    mGameScope.adopt(*this, gameScreens);
    mDescribed = gameControl::AtlasLoading::describe("assets/game" + std::to_string(_gameNumber) +
                                                     "/spriteShits/textures.xml");
    addScreenBgImage();
}

void PagedGameScreens::addScreenBgImage() {
    const std::string key = backgroundKey(_screenNumber);
    gameScreenBg = make<Image>(Assets_iPad::textureOrPlain(key, 1, 1));
    gameScreenBg->setWidth(GameStates::sW);
    gameScreenBg->setHeight(GameStates::sH);
    mPageScope.adopt(*gameScreens, gameScreenBg);
    // The entry of a page left stays cached until the game is left.
    mGameScope.holdBackground(key);
    mGameScope.wait(gameScreens, BACKGROUND_WAIT, step(&PagedGameScreens::loadTexture));
}

void PagedGameScreens::loadTexture() {
    // Only one page's atlas is held at a time: it goes with its page.
    mPageScope.holdAtlas(atlasName(_screenNumber));
    if (mDescribed)
        gameControl::AtlasLoading::prepare(atlasName(_screenNumber),
                                           step(&PagedGameScreens::addScreenTextureAtlas));
    else
        addScreenTextureAtlas();
}

void PagedGameScreens::addScreenTextureAtlas() {
    const std::string name = atlasName(_screenNumber);
    // An atlas that arrives after the view was left has nobody to show it or to dispose it later.
    if (mPhase == Phase::leaving) {
        gameControl::ClearUnUsed::disposeTexture(name);
        return;
    }
    Assets_iPad::gameTextureAtlas = gameControl::AtlasLoading::take(name);
    if (!gameScreen)
        createBackground();
    else
        mGameScope.wait(gameScreens, LATER_PAGE_WAIT, step(&PagedGameScreens::removeLoader));
}

void PagedGameScreens::createBackground() {
    showFrame();
    announce();
    startPage();
}

void PagedGameScreens::showFrame() {
    gameScreen = make<Sprite>();
    mGameScope.adopt(*this, gameScreen);
    mFrameButtons.emplace(*this, sW, sub::FrameButtons::MARGIN);
    frameCreated();
}

void PagedGameScreens::announce() {
    mAnnounced = true;
    dispatchEvent(*make<events::GameEvents>(events::GameEvents::AssetsLOADED));
}

void PagedGameScreens::showLoading() {
    mLoading = true;  // before the post: a listener after the one that shows the picture may throw
    events::BusEvents::post(events::BusEvents::ADD_PRELOADER);
}

void PagedGameScreens::hideLoading() {
    if (std::exchange(mLoading, false)) events::BusEvents::post(events::BusEvents::SCREEN_READY);
}

void PagedGameScreens::removeLoader() {
    hideLoading();
    startPage();
}

void PagedGameScreens::startPage() {
    mPieceDrag.emplace(static_cast<sub::PieceDrag::Rule&>(*this), *gameScreen);
    // A page whose atlas did not load (traced when it failed) has no items: it still turns, and its
    // buttons answer.
    if (!Assets_iPad::gameTextureAtlas) {
        arm();
        return;
    }
    mPage = makePage(_screenNumber);
    mPhase = Phase::filling;
    mPlacing = GamePage::Group::big;
    mPlaced = 0;
    placeNext();
}

void PagedGameScreens::endPage() {
    mPageScope.end();
    // A piece held as its page goes never hears its drop: the next page must not inherit the drag.
    mPieceDrag.reset();
    mPage = nullptr;
}

// --- items ---------------------------------------------------------------------------------------------

void PagedGameScreens::placeNext() {
    while (mPlaced >= mPage->tables(mPlacing).prefixes.size()) {
        if (mPlacing == GamePage::Group::small) {
            mPage->filled();
            arm();
            return;
        }
        // The small items follow the big ones at once.
        mPlacing = GamePage::Group::small;
        mPlaced = 0;
    }
    const ItemTables& tables = mPage->tables(mPlacing);
    const Arrival& arrival = mPage->arrival(mPlacing);
    auto item = placeItem(tables.prefixes[mPlaced], mPage->restingPlace(mPlacing, mPlaced),
                          mPage->restingScale(mPlacing, mPlaced), arrival);
    item->itemNumber = static_cast<int>(mPlaced);
    mPage->keep(mPlacing, item);
    mPage->placed(mPlacing, *item);
    mPageScope.wait(gameScreen, arrival.pacing, step(&PagedGameScreens::placeNext));
    ++mPlaced;
}

void PagedGameScreens::arm() {
    mPhase = Phase::armed;
}

Ref<itemObject::Item_iPad1_2> PagedGameScreens::placeItem(std::string_view prefix,
                                                          const host::geom::Point& place, double scale,
                                                          const Arrival& arrival) {
    auto item = make<itemObject::Item_iPad1_2>(std::string(prefix));
    item->setX(sW);
    item->setY(place.y);
    // Without its frames the item stays, without a picture, so that the game's tables and rules still
    // line up with the page's items.
    adoptPicture(*gameScreen, item);
    // The clip takes the scale: the item's own is the touch feedback's (a dip, then back to 1).
    item->item->setScaleX(item->item->scaleX() * scale);
    item->item->setScaleY(item->item->scaleY() * scale);
    Vars slide;
    slide.set("x", place.x).ease(motion::easing::Circ::easeOut);
    if (arrival.delay > 0) slide.delay(arrival.delay);
    mPageScope.tween(item, arrival.slide, slide);
    return item;
}

bool PagedGameScreens::adoptPicture(prism::display::DisplayObjectContainer& parent,
                                    const Ref<itemObject::Item_iPad1_2>& picture) {
    try {
        mPageScope.adopt(parent, picture);  // the picture takes its frames here
        return true;
    } catch (const host::ArgumentError&) {
        Assets_iPad::reportMissingFrames(picture->itemFace);
        // A clip of one blank frame: what answers the picture's touches (press, dip) needs one.
        picture->item = make<prism::display::MovieClip>(
            std::vector<Ref<prism::textures::Texture>>{prism::textures::Texture::fromColor(1, 1, 0)},
            itemObject::Item_iPad1_2::FPS);
        return false;
    }
}

Ref<prism::textures::Texture> PagedGameScreens::region(std::string_view name) {
    if (Ref<prism::textures::Texture> found = Assets_iPad::gameTextureAtlas->getTexture(name)) return found;
    Assets_iPad::reportMissingFrames(name);
    return nullptr;
}

void PagedGameScreens::makeDraggable(itemObject::Item_iPad1_2& piece) {
    mPageScope.listen(piece, TouchEvent::TOUCH, listener(this, &PagedGameScreens::onTouchPiece));
}

void PagedGameScreens::cancelDrag(itemObject::Item_iPad1_2& piece, const host::geom::Point& to,
                                  double seconds) {
    mPieceDrag->cancel(piece, to, seconds);
}

void PagedGameScreens::onTouchPiece(TouchEvent& event) {
    if (mPieceDrag) mPieceDrag->onTouch(event);
}

// Only the page's items are made draggable, and only while the page lasts.
void PagedGameScreens::pickedUp(DisplayObject& piece, const host::geom::Point& finger) {
    mPage->pickedUp(static_cast<itemObject::Item_iPad1_2&>(piece), finger);
}

void PagedGameScreens::moved(DisplayObject& piece, const prism::events::Touch& touch,
                             const host::geom::Point& finger) {
    mPage->moved(static_cast<itemObject::Item_iPad1_2&>(piece), touch, finger);
}

sub::PieceDrag::Landing PagedGameScreens::dropped(DisplayObject& piece) {
    return mPage->dropped(static_cast<itemObject::Item_iPad1_2&>(piece));
}

// --- swipe and page turn ---------------------------------------------------------------------------

void PagedGameScreens::onTouchMove(TouchEvent& event) {
    if (mPhase != Phase::armed) return;
    const auto* touch = event.getTouch(this, TouchPhase::MOVED);
    if (!touch || dragging()) return;
    // Only this one step of the move counts; nothing is summed over the gesture.
    const double dx = touch->getPreviousLocation(*this).x - touch->getLocation(*this).x;
    if (dx > SWIPE_STEP && _screenNumber < _screensNumber) {
        scrollDirection = SCROLL_RIGHT;
        run(&PagedGameScreens::turnPage);
    }
    if (dx < -SWIPE_STEP && _screenNumber >= 2) {
        scrollDirection = SCROLL_LEFT;
        run(&PagedGameScreens::turnPage);
    }
}

void PagedGameScreens::turnPage() {
    soundControl::PlayItemSound::stopSound();
    mPhase = Phase::turning;
    // The items sliding away belong to the page left, while the game already answers for the next one:
    // a tap or a pick-up on them would be read with the new page's tables.
    gameScreen->setTouchable(false);
    if (mPage) mPage->turning();
    moveBackground();
}

void PagedGameScreens::moveBackground() {
    const bool next = scrollDirection == SCROLL_RIGHT;
    const int page = _screenNumber + (next ? 1 : -1);
    showLoading();
    // The new page's background is made anew (the entry of the page left stays cached until leaving);
    // its picture decodes on the worker while the pages slide, not in the frame that shows it.
    const std::string background = backgroundKey(page);
    gameControl::ClearUnUsed::removeFromDictionary(background);
    mGameScope.holdBackground(background);
    Assets_iPad::prefetch(background);
    const double shift = next ? -GameStates::sW : GameStates::sW;
    mGameScope.tween(gameScreens, PAGE_SLIDE_TIME, Vars().set("x", gameScreens->x() + shift));
    mGameScope.tween(gameScreen, PAGE_SLIDE_TIME,
                     Vars()
                         .set("x", gameScreen->x() + shift)
                         .onComplete(step(&PagedGameScreens::removeScreenItems)));
    _screenNumber = page;
}

void PagedGameScreens::removeScreenItems() {
    mPhase = Phase::opening;
    // The item layer stays in use, empty, and takes touches again for the new page's items.
    gameScreen->setX(0);
    gameScreen->setTouchable(true);
    gameScreens->setX(0);
    // The page left goes with its items, its background and its atlas.
    endPage();
    addScreenBgImage();
    gameControl::ClearUnUsed::callGC();
}

// --- buttons ---------------------------------------------------------------------------------------------

void PagedGameScreens::onButtonClick(Event& event) {
    if (mPhase != Phase::armed) return;
    auto* button = dynamic_cast<Button*>(event.target());
    if (!button) return;
    if (button == &mFrameButtons->homeButton())
        onHomePress();
    else if (mFrameButtons->isMusicSwitch(button))
        mFrameButtons->switchMusic(*this);
    else if (mPage)
        mPage->buttonTriggered(*button);
}

void PagedGameScreens::onHomePress() {
    // The view is about to fade out and go: from now on nothing on it may start a page turn, a sound or
    // a drag, or a turn would load an atlas that is never freed over the menu.
    mPhase = Phase::leaving;
    setTouchable(false);
    dispatchEvent(*make<events::ScreenNavigationEvents>(events::ScreenNavigationEvents::CHANGE_GAME_SCREEN));
}

// --- leaving ---------------------------------------------------------------------------------------------

void PagedGameScreens::removeGameListeners() {
    mPhase = Phase::leaving;
    soundControl::PlayItemSound::stopSound();
    endPage();
    mGameScope.end();
    if (mFrameButtons) mFrameButtons->remove();
}

}  // namespace game::views
