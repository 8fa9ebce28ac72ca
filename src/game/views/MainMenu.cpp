#include "game/views/MainMenu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/Assets_iPad.h"
#include "game/data/DataArraysMainMenu.h"
#include "game/events/BusEvents.h"
#include "game/events/ScreenNavigationEvents.h"
#include "game/gameControl/AtlasLoading.h"
#include "game/soundControl/PlayItemSound.h"
#include "game/soundControl/SoundTags.h"
#include "game/states/GameStates.h"
#include "game/views/PagedGameScreens.h"
#include "game/views/sub/Step.h"
#include "host/core/Clock.h"
#include "host/core/Error.h"
#include "host/core/Trace.h"
#include "host/media/Sound.h"
#include "motion/MotionTween.h"
#include "motion/easing/Circ.h"
#include "prism/display/Stage.h"
#include "prism/events/TouchPhase.h"
#include "prism/textures/TextureAtlas.h"
#include "prism/utils/deg2rad.h"

namespace game::views {

using data::DataArraysMainMenu;
using itemObject::Item_iPad1_2;
using motion::MotionTween;
using motion::Vars;
using motion::easing::Circ;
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

constexpr std::string_view kTextureDescription = "assets/mainMenu/elements/textures.xml";
constexpr std::string_view kAtlasName = "elementsTextureAtlas";
constexpr std::array<std::string_view, sub::SubMenuLayout::GAME_COUNT> kBackgroundKeys{
    "MainMenuBackgroungBlue_1024x768", "MainMenuBackgroungGreen_1024x768",
    "MainMenuBackgroungDarkBlue_1024x768"};
constexpr std::array<std::string_view, sub::SubMenuLayout::GAME_COUNT> kGameButtonKeys{
    "Game1Button_1024x768", "Game2Button_1024x768", "Game3Button_1024x768"};
constexpr std::string_view kTitleKey = "Pic_1024x768";

constexpr std::size_t kTitleVoice = 0;
constexpr std::size_t kPromptVoice = 4;
constexpr std::size_t kLadybug = 0;
constexpr std::size_t kCaterpillar = 1;

constexpr double kHomeButtonX = sub::FrameButtons::MARGIN;
constexpr double kTitleY = 60;
constexpr double kCaterpillarX = 190;
// Below game button 1's left end, wherever the button bobs: the button's word and its touches stay clear.
constexpr double kCaterpillarY = 420;
constexpr double kCaterpillarScale = 0.8;
constexpr double kCaterpillarRotation = 15;  // degrees
constexpr double kCaterpillarSlideInDelay = 0.4;

// A game button: resting x in the 960-wide frame, its slide delays (in on the home screen, out after a
// game is chosen), the y it is made at, and its bobbing y = 5 × wave(T + phase) + centre, with T the wall
// clock in seconds.
struct GameButtonPlace {
    double restingX;
    double slideInDelay;
    double slideOutDelay;
    double creationY;
    double (*wave)(double);
    double phase;
    double centreY;
};
const std::array<GameButtonPlace, sub::SubMenuLayout::GAME_COUNT> kGameButtonPlaces{{
    {195, 0.8, 0, 320, [](double t) { return std::cos(t); }, 25, 320},
    {530, 1.2, 0.4, 320, [](double t) { return std::sin(t); }, 0, 320},
    {388, 1.4, 0.6, 300, [](double t) { return std::cos(t); }, 120, 420},
}};
constexpr double kBobAmplitude = 5;

// The home screen's slides in and out: 1 s, circular ease-out. Out, after a game is chosen, one after
// the other (game button 1, caterpillar, game buttons 2 and 3, title); all are out of sight at 1.8 s.
constexpr double kSlideTime = 1;
constexpr double kCaterpillarSlideOutDelay = 0.2;
constexpr double kTitleSlideOutDelay = 0.8;
// The game's background fades in once the slides are done; its end brings the sub-menu, at 2.7 s.
constexpr double kBackgroundFadeDelay = 1.7;
constexpr double kBackgroundFadeTime = 1;
constexpr double kHomeButtonSlideTime = 1;
constexpr double kThumbnailSlideTime = 0.4;
constexpr double kThumbnailInterval = 0.2;
constexpr double kMenuFadeTime = 0.5;

// Slides `target` to `x` as part of `screen`.
void slideX(sub::Scope& screen, DisplayObject& target, double x, double duration, double delay,
            motion::Ease ease) {
    screen.tween(host::Ref<host::RefCounted>(&target), duration, Vars().set("x", x).delay(delay).ease(ease));
}

}  // namespace

MainMenu::MainMenu()
    : mItemSoundChannel(host::make<host::SoundChannel>()),
      mStageWidth(std::numeric_limits<double>::quiet_NaN()),
      mSequenceTimer(host::make<SequenceTimer>()) {
    addEventListener(Event::ADDED_TO_STAGE, listener(this, &MainMenu::onAddedToStage));
    // Heard for the whole run: the phase decides what a press does.
    addEventListener(Event::TRIGGERED, listener(this, &MainMenu::onButtonClick));
}

void MainMenu::deinitialize() {
    setVisible(false);
}

void MainMenu::showMenu() {
    setVisible(true);
    MotionTween::to(host::Ref<host::RefCounted>(this), kMenuFadeTime, Vars().set("alpha", 1));
    // Back from the game (or from a choice MainView could not open): the sub-menu is as it was left.
    if (mPhase == Phase::leaving) mPhase = Phase::subMenu;
}

// ---- Build-up -------------------------------------------------------------------------------------------

void MainMenu::prefetchHomeScreen() {
    for (std::string_view key : kBackgroundKeys) Assets_iPad::prefetch(key);
    for (std::string_view key :
         {"HomeButton_1024x768", "PlaySound_1024x768", "StopSound_1024x768", "Pic_1024x768"})
        Assets_iPad::prefetch(key);
    for (std::string_view key : kGameButtonKeys) Assets_iPad::prefetch(key);
}

// ---- Steps ------------------------------------------------------------------------------------------------

host::Callback MainMenu::step(void (MainMenu::*next)()) {
    return sub::stepOf(*this, next, &MainMenu::settle);
}

void MainMenu::settle() {
    switch (mPhase) {
        case Phase::home:
        case Phase::subMenu:
            return;
        case Phase::building:
            // A build that failed before the screen's layers and buttons were made has nothing to settle
            // (and no button that could be pressed).
            if (!mFrameButtons) return;
            [[fallthrough]];
        case Phase::goingHome:
            // The home screen comes with what it has.
            if (std::none_of(mGameButtons.begin(), mGameButtons.end(), [](const auto& b) { return b; }))
                retry(&MainMenu::restoreMainMenu);
            mPhase = Phase::home;
            return;
        case Phase::choosing:
            // The sub-menu stands at once with what it has.
            mSubMenuScope.end();
            if (mMainMenuSprite->numChildren() > 0) retry(&MainMenu::removeMainMenu);
            if (mThumbnails.empty()) retry(&MainMenu::addThumbnails);
            background(mSubMenu->gameNumber()).setAlpha(1);
            mFrameButtons->homeButton().setX(kHomeButtonX);
            for (const auto& thumbnail : mThumbnails)
                thumbnail->setX(mSubMenu->restingX(screenOf(*thumbnail)) + GameStates::xDev);
            mAddedElement = static_cast<int>(mThumbnails.size()) - 1;
            mPhase = Phase::subMenu;
            return;
        case Phase::leaving:
            // A game that could not be opened gives the menu back; one that opened (the menu is hidden)
            // settles itself.
            if (visible()) showMenu();
            return;
    }
}

void MainMenu::retry(void (MainMenu::*part)()) {
    try {
        (this->*part)();
    } catch (const host::Error& again) {
        host::trace(again.what());
    }
}

void MainMenu::onAddedToStage() {
    // MainView never removes the menu; were it added again, the screen must not be built twice.
    removeEventListener(Event::ADDED_TO_STAGE, listener(this, &MainMenu::onAddedToStage));
    sub::runStep(*this, &MainMenu::settle, [this] { build(); });
}

void MainMenu::build() {
    mStageWidth = stage()->stageWidth();
    mDescribed = gameControl::AtlasLoading::describe(kTextureDescription);
    createMenuScreen();
}

void MainMenu::createMenuScreen() {
    for (std::size_t i = 0; i < mBackgrounds.size(); ++i) {
        mBackgrounds[i] = host::make<Image>(Assets_iPad::textureOrPlain(kBackgroundKeys[i], 1, 1));
        mBackgrounds[i]->setWidth(GameStates::sW);
        mBackgrounds[i]->setHeight(GameStates::sH);
        mBackgrounds[i]->setAlpha(0);
        addChild(mBackgrounds[i]);
    }
    mMainMenuSprite = host::make<Sprite>();
    mElementsSprite = host::make<Sprite>();
    mSubMenuSprite = host::make<Sprite>();
    addChild(mMainMenuSprite);
    addChild(mElementsSprite);
    addChild(mSubMenuSprite);

    // The home button waits out of sight until a sub-menu brings it in. Made last of the screen's parts:
    // a menu with buttons has its layers (settle).
    mFrameButtons.emplace(*this, mStageWidth, 0);
    mFrameButtons->homeButton().setX(-mFrameButtons->homeButton().width());

    events::BusEvents::post(events::BusEvents::SCREEN_READY);
    loadTextureAtlas();
}

void MainMenu::loadTextureAtlas() {
    // Without its atlas the home screen still comes, with its title and buttons.
    if (mDescribed)
        gameControl::AtlasLoading::prepare(std::string(kAtlasName),
                                           step(&MainMenu::restoreMainMenu));
    else
        restoreMainMenu();
}

// ---- The home screen ------------------------------------------------------------------------------------

void MainMenu::restoreMainMenu() {
    mPhase = Phase::home;
    if (host::Ref<prism::textures::Texture> title = Assets_iPad::tryTexture(kTitleKey)) {
        mPic = host::make<Image>(std::move(title));
        mPic->setX(mStageWidth + mPic->width());
        mPic->setY(kTitleY);
        mMainMenuSprite->addChild(mPic);
        mHomeScope.listen(*mPic, TouchEvent::TOUCH, listener(this, &MainMenu::onPicTouch));
    }

    for (std::size_t i = 0; i < mGameButtons.size(); ++i) {
        mGameButtons[i] = tryButton(kGameButtonKeys[i]);
        if (!mGameButtons[i]) continue;
        mGameButtons[i]->setX(mStageWidth + mGameButtons[i]->width());
        mGameButtons[i]->setY(kGameButtonPlaces[i].creationY);
        mMainMenuSprite->addChild(mGameButtons[i]);
    }
    addCaterpillar();
    initialize();
}

host::Ref<Item_iPad1_2> MainMenu::addElement(std::size_t element, Sprite& layer) {
    Assets_iPad::gameTextureAtlas = gameControl::AtlasLoading::take(kAtlasName);
    // An atlas that did not load was reported when it failed.
    if (!Assets_iPad::gameTextureAtlas) return nullptr;
    auto item = host::make<Item_iPad1_2>(DataArraysMainMenu::mainMenuElements[element]);
    item->soundLink = DataArraysMainMenu::mainMenuElementsSounds[element];
    mHomeScope.listen(*item, TouchEvent::TOUCH, listener(this, &MainMenu::onElementTouch));
    try {
        layer.addChild(item);  // the item takes its frames here
    } catch (const host::ArgumentError&) {
        Assets_iPad::reportMissingFrames(item->itemFace);
        item->removeFromParent(true);
        return nullptr;
    }
    return item;
}

void MainMenu::addCaterpillar() {
    mCaterpillar = addElement(kCaterpillar, *mMainMenuSprite);
    if (!mCaterpillar) return;
    mCaterpillar->setScaleX(kCaterpillarScale);
    mCaterpillar->setScaleY(kCaterpillarScale);
    mCaterpillar->setRotation(prism::utils::deg2rad(kCaterpillarRotation));
    mCaterpillar->setX(mStageWidth + mCaterpillar->width());
    mCaterpillar->setY(kCaterpillarY);
}

void MainMenu::initialize() {
    setVisible(true);
    for (const auto& background : mBackgrounds)
        mHomeScope.tween(background, kBackgroundFadeTime, Vars().set("alpha", 0));

    const double xDev = GameStates::xDev;
    if (mPic) slideX(mHomeScope, *mPic, (mStageWidth - mPic->width()) / 2, kSlideTime, 0, Circ::easeOut);
    if (mCaterpillar)
        slideX(mHomeScope, *mCaterpillar, kCaterpillarX + xDev, kSlideTime, kCaterpillarSlideInDelay,
               Circ::easeOut);
    for (std::size_t i = 0; i < mGameButtons.size(); ++i)
        if (mGameButtons[i])
            slideX(mHomeScope, *mGameButtons[i], kGameButtonPlaces[i].restingX + xDev, kSlideTime,
                   kGameButtonPlaces[i].slideInDelay, Circ::easeOut);

    addElements();
    mHomeScope.listen(*this, Event::ENTER_FRAME, listener(this, &MainMenu::onEnterFrame));
}

void MainMenu::addElements() {
    // The ladybug of an earlier home screen stops flying before the new one takes its place.
    if (mLadybug) mLadybug->land();
    host::Ref<Item_iPad1_2> ladybug = addElement(kLadybug, *mElementsSprite);
    mLadybug = ladybug ? host::make<sub::LadybugFlight>(std::move(ladybug), mStageWidth) : nullptr;
    mElementsSprite->setVisible(true);
}

void MainMenu::onEnterFrame() {
    const double t = host::wallClockMs() * 0.001;
    for (std::size_t i = 0; i < mGameButtons.size(); ++i) {
        if (!mGameButtons[i]) continue;
        const GameButtonPlace& place = kGameButtonPlaces[i];
        mGameButtons[i]->setY(kBobAmplitude * place.wave(t + place.phase) + place.centreY);
    }
}

void MainMenu::stopFrameAnimation() {
    sub::Scope::unlisten(*this, Event::ENTER_FRAME, listener(this, &MainMenu::onEnterFrame));
}

void MainMenu::removeMainMenu() {
    // Out of sight since 1.8 s: what the home screen started ends (a running caterpillar clip leaves the
    // juggler), and its elements are disposed rather than left off-screen.
    mHomeScope.end();
    mMainMenuSprite->removeChildren(0, -1, true);
    mPic = nullptr;
    mCaterpillar = nullptr;
    mGameButtons = {};
}

// ---- Touches on the home screen ---------------------------------------------------------------------------

void MainMenu::onPicTouch(TouchEvent& event) {
    if (event.getTouch(mPic.get(), TouchPhase::BEGAN))
        playVoice(DataArraysMainMenu::mainMenuItemsSounds[kTitleVoice]);
}

void MainMenu::onElementTouch(TouchEvent& event) {
    auto* element = dynamic_cast<Item_iPad1_2*>(event.currentTarget());
    if (!element || !event.getTouch(element, TouchPhase::BEGAN)) return;
    // A touch on the caterpillar while its clip runs changes nothing.
    if (element->itemFace == DataArraysMainMenu::mainMenuElements[kCaterpillar])
        mHomeScope.playOnce(*element->item);
    else
        soundControl::PlayItemSound::playSound(element->soundLink);
}

// ---- Buttons ----------------------------------------------------------------------------------------------

void MainMenu::onButtonClick(Event& event) {
    sub::runStep(*this, &MainMenu::settle, [&] { answer(event); });
}

void MainMenu::answer(Event& event) {
    // Only the still phases answer.
    if (mPhase != Phase::building && mPhase != Phase::home && mPhase != Phase::subMenu) return;
    const auto* pressed = dynamic_cast<const Button*>(event.target());
    if (mFrameButtons->isMusicSwitch(pressed)) {
        mFrameButtons->switchMusic(*this);
        return;
    }
    mItemSoundChannel->stop();
    // Anything else starts nothing: on the home screen, a thumbnail still leaving as it slides in.
    if (mPhase == Phase::home) {
        if (const int game = gameOf(pressed)) chooseGame(game);
    } else if (mPhase == Phase::subMenu && pressed) {
        if (pressed == &mFrameButtons->homeButton())
            goHome();
        else
            chooseThumbnail(*pressed);
    }
}

int MainMenu::gameOf(const Button* button) const {
    const auto found = std::find_if(mGameButtons.begin(), mGameButtons.end(),
                                    [button](const auto& game) { return game.get() == button; });
    return button && found != mGameButtons.end() ? static_cast<int>(found - mGameButtons.begin()) + 1 : 0;
}

// ---- Choosing a game: the home screen leaves, the sub-menu comes ------------------------------------------

void MainMenu::chooseGame(int gameNumber) {
    mPhase = Phase::choosing;
    mSubMenu = &sub::SubMenuLayout::of(gameNumber);
    playVoice(mSubMenu->choiceVoice());
    removeMainMenuElement();
}

void MainMenu::removeMainMenuElement() {
    stopFrameAnimation();
    mElementsSprite->setVisible(false);
    // Hidden until the next home screen lands it: flown on unseen, it would cost every frame of the
    // sub-menu and the games its steps and its clip.
    if (mLadybug) mLadybug->stop();
    mSubMenuScope.tween(mBackgrounds[gameIndex(mSubMenu->gameNumber())], kBackgroundFadeTime,
                        Vars()
                            .set("alpha", 1)
                            .delay(kBackgroundFadeDelay)
                            .onComplete(step(&MainMenu::addSubMenu)));
    // An element still sliding in stops where it is, waits there for its turn and leaves from there.
    for (std::size_t i = 0; i < mGameButtons.size(); ++i)
        if (mGameButtons[i])
            slideX(mHomeScope, *mGameButtons[i], -mGameButtons[i]->width(), kSlideTime,
                   kGameButtonPlaces[i].slideOutDelay, Circ::easeOut);
    if (mCaterpillar)
        slideX(mHomeScope, *mCaterpillar, -mCaterpillar->width(), kSlideTime, kCaterpillarSlideOutDelay,
               Circ::easeOut);
    if (mPic) slideX(mHomeScope, *mPic, -mPic->width(), kSlideTime, kTitleSlideOutDelay, Circ::easeOut);
}

void MainMenu::addSubMenu() {
    removeMainMenu();
    mSubMenuScope.tween(host::Ref<host::RefCounted>(&mFrameButtons->homeButton()), kHomeButtonSlideTime,
                        Vars().set("x", kHomeButtonX));
    addGameSubMenu();
}

void MainMenu::addGameSubMenu() {
    addThumbnails();
    mAddedElement = 0;
    showSubElements();
}

void MainMenu::addThumbnails() {
    mThumbnails.clear();
    mSubMenuSprite->removeChildren();
    for (int screen = 1; screen <= mSubMenu->thumbnailCount(); ++screen) {
        auto thumbnail = tryButton(mSubMenu->thumbnailKey(screen));
        if (!thumbnail) continue;
        thumbnail->setName(std::to_string(screen));
        thumbnail->setX(mStageWidth + thumbnail->width());
        thumbnail->setY(mSubMenu->restingY(screen));
        mThumbnails.push_back(thumbnail);
        mSubMenuSprite->addChild(thumbnail);
    }
}

void MainMenu::showSubElements() {
    if (mAddedElement < static_cast<int>(mThumbnails.size())) {
        Button& thumbnail = *mThumbnails[static_cast<std::size_t>(mAddedElement)];
        slideX(mSubMenuScope, thumbnail, mSubMenu->restingX(screenOf(thumbnail)) + GameStates::xDev,
               kThumbnailSlideTime, 0, Circ::easeOut);
        mSubMenuScope.wait(mSequenceTimer, kThumbnailInterval,
                           step(&MainMenu::showSubElements));
        ++mAddedElement;
    } else {
        mPhase = Phase::subMenu;
        playVoice(DataArraysMainMenu::mainMenuItemsSounds[kPromptVoice]);
        --mAddedElement;  // now the last thumbnail's: the way home starts there
    }
}

// ---- Choosing a thumbnail -------------------------------------------------------------------------------

void MainMenu::chooseThumbnail(const Button& thumbnail) {
    mPhase = Phase::leaving;
    mChosenScreen = screenOf(thumbnail);
    playVoice(mSubMenu->thumbnailVoice(mChosenScreen));
    // The page's background decodes on the worker while the menu fades out.
    Assets_iPad::prefetch(PagedGameScreens::backgroundKey(mSubMenu->gameNumber(), mChosenScreen));
    // Fading from wherever the menu is: a fade-in of showMenu still running stops here.
    MotionTween::to(host::Ref<host::RefCounted>(this), kMenuFadeTime,
                    Vars().set("alpha", 0).onComplete(step(&MainMenu::addGame)));
}

void MainMenu::addGame() {
    auto event =
        host::make<events::ScreenNavigationEvents>(events::ScreenNavigationEvents::CHANGE_GAME_SCREEN);
    event->gameNumber = mSubMenu->gameNumber();
    event->screenNumber = mChosenScreen;
    dispatchEvent(*event);
}

int MainMenu::screenOf(const Button& thumbnail) {
    // A thumbnail is named by its screen number (a thumbnail whose picture is missing leaves a gap).
    return std::stoi(thumbnail.name().value_or("0"));
}

// ---- Going home -------------------------------------------------------------------------------------------

void MainMenu::goHome() {
    mPhase = Phase::goingHome;
    mSubMenu = nullptr;
    // Nothing the sub-menu started runs on but, within 0.2 s of the prompt, the last thumbnail's slide,
    // which its slide away would stop anyway. The way home is the next home screen's.
    mSubMenuScope.end();
    Button& home = mFrameButtons->homeButton();
    mHomeScope.tween(host::Ref<host::RefCounted>(&home), kHomeButtonSlideTime,
                     Vars().set("x", -home.width()));
    removeSubMenuElement();
}

void MainMenu::removeSubMenuElement() {
    if (mAddedElement >= 0) {
        Button& thumbnail = *mThumbnails[static_cast<std::size_t>(mAddedElement)];
        slideX(mHomeScope, thumbnail, mStageWidth + thumbnail.width(), kThumbnailSlideTime, 0, Circ::easeIn);
        mHomeScope.wait(mSequenceTimer, kThumbnailInterval,
                        step(&MainMenu::removeSubMenuElement));
        --mAddedElement;
    } else {
        mAddedElement = 0;
        restoreMainMenu();
    }
}

// ---- Helpers ----------------------------------------------------------------------------------------------

void MainMenu::playVoice(std::string_view url) {
    mItemSoundChannel->stop();
    auto voice = host::make<host::Sound>();
    voice->setTag(soundControl::SoundTags::MENU_VOICE);
    voice->load(url);
    mItemSoundChannel = voice->play();
}

host::Ref<Button> MainMenu::tryButton(std::string_view key) const {
    host::Ref<prism::textures::Texture> picture = Assets_iPad::tryTexture(key);
    return picture ? host::make<Button>(std::move(picture)) : nullptr;
}

}  // namespace game::views
