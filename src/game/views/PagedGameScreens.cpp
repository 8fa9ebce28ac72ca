#include "game/views/PagedGameScreens.h"

#include <algorithm>
#include <limits>

#include "game/Assets_iPad.h"
#include "game/events/BusEvents.h"
#include "game/events/GameEvents.h"
#include "game/events/ScreenNavigationEvents.h"
#include "game/gameControl/AtlasLoading.h"
#include "game/gameControl/ClearUnUsed.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/soundControl/PlayItemSound.h"
#include "game/states/GameStates.h"
#include "host/core/Error.h"
#include "host/core/Trace.h"
#include "motion/MotionTween.h"
#include "motion/easing/Circ.h"
#include "prism/core/Prism.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Stage.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchEvent.h"
#include "prism/extensions/tavro/AssetsLibrary.h"
#include "prism/textures/Texture.h"
#include "prism/textures/TextureAtlas.h"

namespace game::views {

using host::make;
using host::Ref;
using motion::MotionTween;
using motion::Vars;
using prism::display::Button;
using prism::display::DisplayObject;
using prism::display::Image;
using prism::display::Sprite;
using prism::events::Event;
using prism::events::listener;
using prism::events::TouchEvent;
using prism::events::TouchPhase;
using prism::extensions::tavro::AssetsLibrary;
using states::GameStates;

namespace {

constexpr double BACKGROUND_WAIT = 1.0;
constexpr double LATER_PAGE_WAIT = 2.0;
constexpr double PAGE_SLIDE_TIME = 1.0;
constexpr double PRESSED_SCALE = 0.99;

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

// --- opening ---------------------------------------------------------------------------------------

void PagedGameScreens::onAddedToStage() {
    removeEventListener(Event::ADDED_TO_STAGE, listener(this, &PagedGameScreens::onAddedToStage));
    init = true;
    sW = stage()->stageWidth();
    gameScreens = make<Sprite>();
    addChild(gameScreens);
    mDescribed = gameControl::AtlasLoading::describe("assets/game" + std::to_string(_gameNumber) +
                                                     "/spriteShits/textures.xml");
    addScreenBgImage();
}

void PagedGameScreens::addScreenBgImage() {
    const std::string key = backgroundKey(_screenNumber);
    gameScreenBg = make<Image>(Assets_iPad::textureOrPlain(key, 1, 1));
    gameScreenBg->setWidth(GameStates::sW);
    gameScreenBg->setHeight(GameStates::sH);
    gameScreens->addChild(gameScreenBg);
    rememberBackground(key);
    waitOn(*gameScreens, BACKGROUND_WAIT, &PagedGameScreens::loadTexture);
}

void PagedGameScreens::rememberBackground(const std::string& key) {
    if (std::find(mCachedBackgrounds.begin(), mCachedBackgrounds.end(), key) == mCachedBackgrounds.end())
        mCachedBackgrounds.push_back(key);
}

void PagedGameScreens::loadTexture() {
    if (mDescribed)
        gameControl::AtlasLoading::prepare(atlasName(_screenNumber),
                                           host::Callback(this, &PagedGameScreens::addScreenTextureAtlas));
    else
        addScreenTextureAtlas();
}

void PagedGameScreens::addScreenTextureAtlas() {
    const std::string name = atlasName(_screenNumber);
    // An atlas that arrives after the view was left has nobody to show it or to dispose it later.
    if (mLeft) {
        gameControl::ClearUnUsed::disposeTexture(name);
        return;
    }
    Assets_iPad::gameTextureAtlas = gameControl::AtlasLoading::take(name);
    if (init) {
        init = false;
        createBackground();
    } else {
        waitOn(*gameScreens, LATER_PAGE_WAIT, &PagedGameScreens::removeLoader);
    }
}

void PagedGameScreens::createBackground() {
    gameScreen = make<Sprite>();
    addChild(gameScreen);
    mFrameButtons.emplace(*this, sW, sub::FrameButtons::MARGIN);
    frameCreated();
    dispatchEvent(*make<events::GameEvents>(events::GameEvents::AssetsLOADED));
    startPage();
}

void PagedGameScreens::removeLoader() {
    events::BusEvents::post(events::BusEvents::SCREEN_READY);
    startPage();
}

void PagedGameScreens::startPage() {
    mPieceDrag.emplace(static_cast<sub::PieceDrag::Rule&>(*this), *gameScreen);
    // A page whose atlas did not load (traced when it failed) has no items: it still turns, and its
    // buttons answer.
    if (Assets_iPad::gameTextureAtlas)
        createScreen();
    else
        armPage();
}

void PagedGameScreens::endPage(int page) {
    removePageItems(page);
    // A piece held as its page goes never hears its drop: the next page must not inherit the drag.
    mPieceDrag.reset();
}

// --- items ---------------------------------------------------------------------------------------------

Ref<itemObject::Item_iPad1_2> PagedGameScreens::placeItem(std::string_view prefix, int x, int y,
                                                          double slideTime, double delay) {
    auto item = make<itemObject::Item_iPad1_2>(std::string(prefix));
    item->setX(sW);
    item->setY(y);
    try {
        gameScreen->addChild(item);  // the item takes its frames here
    } catch (const host::ArgumentError& noFrames) {
        // The atlas lacks the item's frames (a region of it was refused): the item stays without a
        // picture, so that the game's tables and rules still line up with the page's items.
        host::trace(noFrames.what());
        item->item = make<prism::display::MovieClip>(
            std::vector<Ref<prism::textures::Texture>>{prism::textures::Texture::fromColor(1, 1, 0)},
            itemObject::Item_iPad1_2::FPS);
    }
    Vars slide;
    slide.set("x", x + GameStates::xDev).ease(motion::easing::Circ::easeOut);
    if (delay > 0) slide.delay(delay);
    MotionTween::to(item, slideTime, slide);
    return item;
}

void PagedGameScreens::releaseItem(itemObject::Item_iPad1_2& item) {
    gameControl::ClearUnUsed::removeFromDictionary(item.itemFace);
    item.removeEventListeners(TouchEvent::TOUCH);
    MotionTween::killTweensOf(&item);
    if (const Ref<prism::display::MovieClip>& clip = item.item) {
        clip->removeEventListeners(Event::COMPLETE);
        if (auto* juggler = prism::core::Prism::currentJuggler()) juggler->remove(clip.get());
    }
    item.removeFromParent();
}

void PagedGameScreens::makeDraggable(itemObject::Item_iPad1_2& piece) {
    piece.addEventListener(TouchEvent::TOUCH, listener(this, &PagedGameScreens::onTouchPiece));
}

void PagedGameScreens::cancelDrag(itemObject::Item_iPad1_2& piece, const host::geom::Point& to,
                                  double seconds) {
    mPieceDrag->cancel(piece, to, seconds);
}

void PagedGameScreens::onTouchPiece(TouchEvent& event) {
    if (mPieceDrag) mPieceDrag->onTouch(event);
}

// Only items are made draggable.
void PagedGameScreens::pickedUp(DisplayObject& piece, const host::geom::Point& finger) {
    piecePickedUp(static_cast<itemObject::Item_iPad1_2&>(piece), finger);
}

void PagedGameScreens::moved(DisplayObject& piece, const prism::events::Touch& touch,
                             const host::geom::Point& finger) {
    pieceMoved(static_cast<itemObject::Item_iPad1_2&>(piece), touch, finger);
}

sub::PieceDrag::Landing PagedGameScreens::dropped(DisplayObject& piece) {
    return pieceDropped(static_cast<itemObject::Item_iPad1_2&>(piece));
}

void PagedGameScreens::pieceMoved(itemObject::Item_iPad1_2& piece, const prism::events::Touch&,
                                  const host::geom::Point& finger) {
    sub::PieceDrag::follow(piece, finger);
}

void PagedGameScreens::wait(DisplayObject& layer, double seconds, host::Callback step) {
    MotionTween::to(Ref<DisplayObject>(&layer), seconds, Vars().onComplete(std::move(step)));
}

void PagedGameScreens::pressPicture(itemObject::Item_iPad1_2& item) {
    const Ref<prism::display::MovieClip>& clip = item.item;
    if (clip->numFrames() >= 2) {
        // The listener and the juggler entry are each taken once.
        clip->addEventListener(Event::COMPLETE, listener(this, &PagedGameScreens::onMovieComplete));
        prism::core::Prism::currentJuggler()->add(clip.get());
    } else {
        dipPicture(item);
    }
}

void PagedGameScreens::dipPicture(itemObject::Item_iPad1_2& item) {
    item.setScaleY(PRESSED_SCALE);
    item.setScaleX(PRESSED_SCALE);
}

itemObject::Item_iPad1_2* PagedGameScreens::pressedPicture(TouchEvent& event) {
    auto* item = dynamic_cast<itemObject::Item_iPad1_2*>(event.currentTarget());
    if (!item) return nullptr;
    if (event.getTouch(item, TouchPhase::BEGAN)) return item;
    item->setScaleY(1.0);
    item->setScaleX(1.0);
    return nullptr;
}

void PagedGameScreens::onMovieComplete(Event& event) {
    auto* clip = dynamic_cast<prism::display::MovieClip*>(event.target());
    if (!clip) return;
    clip->removeEventListener(Event::COMPLETE, listener(this, &PagedGameScreens::onMovieComplete));
    prism::core::Prism::currentJuggler()->remove(clip);
}

void PagedGameScreens::armPage() {
    mArmed = true;
    addEventListener(TouchEvent::TOUCH, listener(this, &PagedGameScreens::onTouchMove));
    addEventListener(Event::TRIGGERED, listener(this, &PagedGameScreens::onButtonClick));
}

void PagedGameScreens::disarmPage() {
    mArmed = false;
    removeEventListener(TouchEvent::TOUCH, listener(this, &PagedGameScreens::onTouchMove));
    removeEventListener(Event::TRIGGERED, listener(this, &PagedGameScreens::onButtonClick));
}

// --- swipe and page turn ---------------------------------------------------------------------------

void PagedGameScreens::onTouchMove(TouchEvent& event) {
    const auto* touch = event.getTouch(this, TouchPhase::MOVED);
    if (!touch || dragging()) return;
    // Only this one step of the move counts; nothing is summed over the gesture.
    const double dx = touch->getPreviousLocation(*this).x - touch->getLocation(*this).x;
    if (dx > SWIPE_STEP && _screenNumber < _screensNumber) {
        scrollDirection = SCROLL_RIGHT;
        onScrollPress();
    }
    if (dx < -SWIPE_STEP && _screenNumber >= 2) {
        scrollDirection = SCROLL_LEFT;
        onScrollPress();
    }
}

void PagedGameScreens::onScrollPress() {
    soundControl::PlayItemSound::stopSound();
    disarmPage();
    // The items sliding away belong to the page left, while the game already answers for the next one:
    // a tap or a pick-up on them would be read with the new page's tables.
    gameScreen->setTouchable(false);
    pageTurnStarting();
    moveBackground();
}

void PagedGameScreens::moveBackground() {
    prevScreenNumber = _screenNumber;
    const bool next = scrollDirection == SCROLL_RIGHT;
    _screenNumber += next ? 1 : -1;
    events::BusEvents::post(events::BusEvents::ADD_PRELOADER);
    // The new page's background is made anew (the entry of the page left stays cached until leaving);
    // its picture decodes on the worker while the pages slide, not in the frame that shows it.
    const std::string background = backgroundKey(_screenNumber);
    gameControl::ClearUnUsed::removeFromDictionary(background);
    rememberBackground(background);
    Assets_iPad::prefetch(background);
    const double shift = next ? -GameStates::sW : GameStates::sW;
    MotionTween::to(gameScreens, PAGE_SLIDE_TIME, Vars().set("x", gameScreens->x() + shift));
    MotionTween::to(gameScreen, PAGE_SLIDE_TIME,
                    Vars()
                        .set("x", gameScreen->x() + shift)
                        .onComplete(host::Callback(this, &PagedGameScreens::removeScreenItems)));
}

void PagedGameScreens::removeScreenItems() {
    endPage(prevScreenNumber);
    // The item layer stays in use, empty and without listeners, and takes touches again for the new
    // page's items.
    gameScreen->dispose();
    gameScreen->setX(0);
    gameScreen->setTouchable(true);
    gameScreens->removeChildAt(0);
    gameScreens->setX(0);
    // Only one page's atlas is held at a time: the old one goes before the new one is asked for.
    gameControl::ClearUnUsed::disposeTexture(atlasName(prevScreenNumber));
    addScreenBgImage();
    gameControl::ClearUnUsed::callGC();
}

// --- buttons ---------------------------------------------------------------------------------------------

void PagedGameScreens::onButtonClick(Event& event) {
    auto* button = dynamic_cast<Button*>(event.target());
    if (!button) return;
    if (button == &mFrameButtons->homeButton())
        onHomePress();
    else if (mFrameButtons->isMusicSwitch(button))
        mFrameButtons->switchMusic(*this);
    else
        buttonTriggered(*button);
}

void PagedGameScreens::onHomePress() {
    // The view is about to fade out and go: from now on nothing on it may start a page turn, a sound or
    // a drag, or a turn would load an atlas that is never freed over the menu.
    disarmPage();
    setTouchable(false);
    dispatchEvent(*make<events::ScreenNavigationEvents>(events::ScreenNavigationEvents::CHANGE_GAME_SCREEN));
}

// --- leaving ---------------------------------------------------------------------------------------------

void PagedGameScreens::removeGameListeners() {
    mLeft = true;
    disarmPage();
    soundControl::PlayItemSound::stopSound();
    // Pending waits and slides would otherwise call into a disposed view.
    if (gameScreens) MotionTween::killTweensOf(gameScreens.get());
    if (gameScreen) MotionTween::killTweensOf(gameScreen.get());
    endPage(_screenNumber);
    for (const std::string& key : mCachedBackgrounds) gameControl::ClearUnUsed::removeFromDictionary(key);
    mCachedBackgrounds.clear();
    // Until a turn's slide ends, the atlas held is still the one of the page being left.
    for (const int page : {_screenNumber, prevScreenNumber}) {
        const std::string atlas = atlasName(page);
        if (Assets_iPad::gameTextureAtlas &&
            Assets_iPad::gameTextureAtlas == AssetsLibrary::getTexture(atlas))
            Assets_iPad::gameTextureAtlas = nullptr;
        gameControl::ClearUnUsed::disposeTexture(atlas);
    }
    if (gameScreen) gameScreen->dispose();
    if (gameScreens) gameScreens->dispose();
    for (DisplayObject* layer : {gameScreen.get(), gameScreens.get()})
        if (layer && layer->parent() == this) removeChild(layer);
    if (mFrameButtons) mFrameButtons->remove();
    dispose();
}

}  // namespace game::views
