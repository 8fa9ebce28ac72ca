#include "game/views/Game3Screens.h"

#include <algorithm>

#include "game/Assets_iPad.h"
#include "game/data/DataArraysGame3.h"
#include "game/data/RandomSoundData.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/soundControl/GetRandomSound.h"
#include "game/soundControl/PlayItemSound.h"
#include "game/states/GameStates.h"
#include "game/views/sub/MazeRule.h"
#include "game/views/sub/SortingRule.h"
#include "prism/display/Button.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Stage.h"
#include "prism/events/Listener.h"
#include "prism/events/Touch.h"
#include "prism/events/TouchEvent.h"
#include "prism/textures/TextureAtlas.h"

namespace game::views {

using data::DataArraysGame3;
using host::make;
using host::geom::Point;
using host::geom::Rectangle;
using itemObject::Item_iPad1_2;
using prism::events::listener;
using prism::events::Touch;
using prism::events::TouchEvent;
using prism::events::TouchPhase;
using soundControl::GetRandomSound;
using soundControl::PlayItemSound;
using states::GameStates;
using sub::MazeRule;
using sub::PieceDrag;
using sub::SortingRule;

namespace {

constexpr double ITEM_SLIDE = 0.4;
constexpr double LATE_SLIDE_DELAY = 0.1;
constexpr double MAZE_PACING = 0.05;
constexpr double MAZE_SLIDE = 0.1;
constexpr double PUSH_BACK_TIME = 0.8;

enum Page { SORT_FOOD = 1, TRUCK = 2, INSTRUMENTS = 3, MAZE = 4, HOMES = 5, SORT_SEASONS = 6, FEEDING = 7 };

constexpr std::size_t COMPLETION_VOICE = 3;
constexpr std::size_t PAGE7_INSTRUCTION = 7;
constexpr double MOUSE_START_X = 30;
constexpr double MOUSE_START_Y = 14;
constexpr double QUESTION_X = 815;
constexpr double QUESTION_Y = 270;
constexpr int FIRST_INSTRUMENT = 0;
constexpr int LAST_INSTRUMENT = 6;

bool isSortingPage(int page) {
    return page == SORT_FOOD || page == SORT_SEASONS;
}

// The voices the small items of a drag page say when picked up, by item index.
data::StringTable pickUpVoices(int page) {
    switch (page) {
        case SORT_FOOD:
            return DataArraysGame3::game3Screen1Sound;
        case TRUCK:
            return DataArraysGame3::game3Screen2State2Sound;
        case HOMES:
            return DataArraysGame3::game3Screen5Sound;
        case SORT_SEASONS:
            return DataArraysGame3::game3Screen6State2Sound;
        default:
            return {};
    }
}

void scaleTo(prism::display::DisplayObject& object, double scale) {
    object.setScaleY(scale);
    object.setScaleX(scale);
}

}  // namespace

Game3Screens::Game3Screens() : PagedGameScreens(GAME_NUMBER) {}

// --- page set-up -------------------------------------------------------------------------------------------

void Game3Screens::createScreen() {
    const auto n = static_cast<std::size_t>(screenNumber() - 1);
    itemsArray = DataArraysGame3::ItemsArrays[n];
    itemsXArray = DataArraysGame3::ItemsXArrays[n];
    itemsYArray = DataArraysGame3::ItemsYArrays[n];
    itemsSmallArray = DataArraysGame3::ItemsSmallArrays[n];
    itemsSmallXArray = DataArraysGame3::ItemsSmallXArrays[n];
    itemsSmallYArray = DataArraysGame3::ItemsSmallYArrays[n];
    itemsOnTheScreen = static_cast<int>(itemsArray.size());
    itemsSmallOnTheScreen = static_cast<int>(itemsSmallArray.size());
    itemsAddedToScreen = 0;
    // Sorting pages are solved when every piece lies in its target; the others when every big item has
    // its partner or its tap. Page 7 counts its pictures from the table, not from those placed so far,
    // so a picture tapped while the others still slide in does not complete the page.
    wellDone = sub::PageScore(isSortingPage(screenNumber()) ? itemsSmallOnTheScreen : itemsOnTheScreen);
    addedBigItems.clear();
    addedSmallItems.clear();
    if (screenNumber() == INSTRUMENTS)
        addInstruments();
    else
        addScreenBigItems();
}

void Game3Screens::addScreenBigItems() {
    if (itemsAddedToScreen >= itemsOnTheScreen) {
        itemsAddedToScreen = 0;
        addScreenSmallItems();
        return;
    }
    const auto i = static_cast<std::size_t>(itemsAddedToScreen);
    host::Ref<Item_iPad1_2> item;
    double pacing = ITEM_PACING;
    switch (screenNumber()) {
        case MAZE:
            item = placeItem(itemsArray[i], itemsXArray[i], itemsYArray[i], MAZE_SLIDE);
            // The path is there to be tested, not seen: the background draws the corridors.
            if (i != MazeRule::kExit) item->setAlpha(0);
            pacing = MAZE_PACING;
            break;
        case FEEDING:
            item = placeItem(itemsArray[i], itemsXArray[i], itemsYArray[i], ITEM_SLIDE, LATE_SLIDE_DELAY);
            item->soundLink = std::string(DataArraysGame3::game3Screen7State2Sound[i]);
            item->addEventListener(TouchEvent::TOUCH, listener(this, &Game3Screens::onTouchBigItem));
            break;
        default:
            item = placeItem(itemsArray[i], itemsXArray[i], itemsYArray[i]);
            break;
    }
    item->itemNumber = itemsAddedToScreen;
    addedBigItems.push_back(std::move(item));
    waitOn(*gameScreen, pacing, &Game3Screens::addScreenBigItems);
    ++itemsAddedToScreen;
}

void Game3Screens::addScreenSmallItems() {
    if (itemsAddedToScreen >= itemsSmallOnTheScreen) {
        if (screenNumber() == FEEDING)
            PlayItemSound::playSound(DataArraysGame3::game3SubMenuSounds[PAGE7_INSTRUCTION]);
        armPage();
        return;
    }
    const auto i = static_cast<std::size_t>(itemsAddedToScreen);
    auto item =
        placeItem(itemsSmallArray[i], itemsSmallXArray[i], itemsSmallYArray[i], ITEM_SLIDE, LATE_SLIDE_DELAY);
    item->itemNumber = itemsAddedToScreen;
    if (screenNumber() == FEEDING) {
        item->setTouchable(false);
        // Its picture may have been tapped while the tokens were not yet there.
        if (i < addedBigItems.size() && !addedBigItems[i]->touchable()) item->setVisible(false);
    } else {
        makeDraggable(*item);
    }
    addedSmallItems.push_back(std::move(item));
    waitOn(*gameScreen, ITEM_PACING, &Game3Screens::addScreenSmallItems);
    ++itemsAddedToScreen;
}

void Game3Screens::addInstruments() {
    if (itemsAddedToScreen < itemsOnTheScreen) {
        const auto i = static_cast<std::size_t>(itemsAddedToScreen);
        auto item = placeItem(itemsArray[i], itemsXArray[i], itemsYArray[i]);
        item->itemNumber = itemsAddedToScreen;
        item->addEventListener(TouchEvent::TOUCH, listener(this, &Game3Screens::onTouchInstrument));
        addedBigItems.push_back(std::move(item));
        waitOn(*gameScreen, ITEM_PACING, &Game3Screens::addInstruments);
        ++itemsAddedToScreen;
        return;
    }
    itemsAddedToScreen = 0;
    prism::textures::TextureAtlas* atlas = Assets_iPad::getAtlasGame();
    selectButton =
        make<prism::display::Button>(atlas->getTexture("select_0001"), "", atlas->getTexture("select_0002"));
    selectButton->setX(GameStates::xDev + QUESTION_X);
    selectButton->setY(QUESTION_Y);
    scaleTo(*selectButton, GameStates::gameScaleFactor);
    gameScreen->addChild(selectButton);
    armPage();
}

// --- page teardown
// ------------------------------------------------------------------------------------------

void Game3Screens::removePageItems(int page) {
    for (const auto& item : addedBigItems) releaseItem(*item);
    for (const auto& item : addedSmallItems) releaseItem(*item);
    addedBigItems.clear();
    addedSmallItems.clear();
    // The button's textures belong to the page's atlas, which goes right after this.
    if (page == INSTRUMENTS) removeQuestionButton();
    if (page == MAZE) {
        if (gameScreen)
            gameScreen->removeEventListener(TouchEvent::TOUCH, listener(this, &Game3Screens::showMouse));
        if (gameScreenBg)
            gameScreenBg->removeEventListener(TouchEvent::TOUCH, listener(this, &Game3Screens::showMouse));
    }
    itemsArray = {};
    itemsXArray = {};
    itemsYArray = {};
    itemsSmallArray = {};
    itemsSmallXArray = {};
    itemsSmallYArray = {};
}

void Game3Screens::removeQuestionButton() {
    if (!selectButton) return;
    selectButton->removeFromParent();
    selectButton->dispose();
    selectButton = nullptr;
}

// --- the drag of a small item (pages 1, 2, 4, 5, 6) --------------------------------------------------------

void Game3Screens::piecePickedUp(Item_iPad1_2& piece, const Point& finger) {
    if (screenNumber() == MAZE) {
        pickUpMouse(piece, finger);
        return;
    }
    if (isSortingPage(screenNumber())) wellDone.pickUp(liesInOwnTarget(piece));
    const data::StringTable voices = pickUpVoices(screenNumber());
    const auto n = static_cast<std::size_t>(piece.itemNumber);
    if (n < voices.size()) PlayItemSound::playSound(voices[n]);
}

void Game3Screens::pieceMoved(Item_iPad1_2& piece, const Touch& touch, const Point& finger) {
    if (screenNumber() == MAZE)
        moveMouse(piece, touch, finger);
    else
        PagedGameScreens::pieceMoved(piece, touch, finger);
}

PieceDrag::Landing Game3Screens::pieceDropped(Item_iPad1_2& piece) {
    if (isSortingPage(screenNumber())) return dropSortingPiece(piece);
    if (screenNumber() == MAZE) return dropMouse(piece);
    return dropMatchingPiece(piece);
}

bool Game3Screens::liesInOwnTarget(const Item_iPad1_2& piece) const {
    return SortingRule::liesInOwnTarget(bigItemBounds(addedBigItems.size()),
                                        SortingRule::targetWords(screenNumber()), piece.itemFace,
                                        piece.bounds());
}

PieceDrag::Landing Game3Screens::dropSortingPiece(Item_iPad1_2& piece) {
    if (liesInOwnTarget(piece)) {
        praise();
        addPoint();
        return PieceDrag::Landing::stays;
    }
    reject();
    wellDone.sendBack();
    return PieceDrag::Landing::returns;
}

PieceDrag::Landing Game3Screens::dropMatchingPiece(Item_iPad1_2& piece) {
    const auto n = static_cast<std::size_t>(piece.itemNumber);
    Item_iPad1_2& partner = *addedBigItems.at(n);
    if (!partner.bounds().intersects(piece.bounds())) {
        reject();
        // Unlike a sorting piece, a part is still being dragged until it is back.
        return PieceDrag::Landing::returnsHeld;
    }
    partner.item->setCurrentFrame(1);
    praise();
    piece.setVisible(false);
    addPoint();
    return PieceDrag::Landing::stays;
}

// --- the maze (page 4) -----------------------------------------------------------------------------------

void Game3Screens::pickUpMouse(Item_iPad1_2& mouse, const Point& finger) {
    scaleTo(mouse, MazeRule::kDragScale);
    PieceDrag::follow(mouse, finger);
}

void Game3Screens::moveMouse(Item_iPad1_2& mouse, const Touch& touch, const Point& finger) {
    // Tested where the mouse stood before this move: it is followed one step past a wall.
    const Rectangle before = mouse.bounds();
    if (MazeRule::onPath(bigItemBounds(MazeRule::kPathPieces), before)) {
        PieceDrag::follow(mouse, finger);
        return;
    }
    // Neither the rest of this touch nor a new one reaches the mouse until it has been pushed back.
    cancelDrag(mouse, MazeRule::pushBackTarget(before, touch.getMovement(mouse)), PUSH_BACK_TIME);
    reject();
}

PieceDrag::Landing Game3Screens::dropMouse(Item_iPad1_2& mouse) {
    Item_iPad1_2& exit = *addedBigItems.at(MazeRule::kExit);
    if (exit.bounds().intersects(mouse.bounds())) {
        exit.item->setCurrentFrame(1);
        mouse.setVisible(false);
        PlayItemSound::playSound(DataArraysGame3::game3Screen4SoundArray[0]);
        mouse.setX(GameStates::xDev + MOUSE_START_X);
        mouse.setY(MOUSE_START_Y);
        scaleTo(mouse, 1);
        gameScreen->addEventListener(TouchEvent::TOUCH, listener(this, &Game3Screens::showMouse));
        gameScreenBg->addEventListener(TouchEvent::TOUCH, listener(this, &Game3Screens::showMouse));
    }
    // Released anywhere else the mouse stays, small, where it lies; the drag is over all the same, so
    // swipes turn the page again.
    return PieceDrag::Landing::stays;
}

void Game3Screens::showMouse(TouchEvent& event) {
    if (!event.getTouch(stage(), TouchPhase::BEGAN)) return;
    gameScreen->removeEventListener(TouchEvent::TOUCH, listener(this, &Game3Screens::showMouse));
    gameScreenBg->removeEventListener(TouchEvent::TOUCH, listener(this, &Game3Screens::showMouse));
    addedSmallItems.front()->setVisible(true);
    addedBigItems.at(MazeRule::kExit)->item->setCurrentFrame(0);
}

// --- taps: the pictures of page 7 and the instruments of page 3 -------------------------------------------

void Game3Screens::onTouchBigItem(TouchEvent& event) {
    auto* picture = dynamic_cast<Item_iPad1_2*>(event.currentTarget());
    // A touch on the picture itself: a press elsewhere is heard here too when the pointer passed over
    // the picture before.
    if (!picture || !event.getTouch(picture, TouchPhase::BEGAN)) return;
    const auto n = static_cast<std::size_t>(picture->itemNumber);
    picture->item->setCurrentFrame(1);
    picture->setTouchable(false);
    if (n < addedSmallItems.size()) addedSmallItems[n]->setVisible(false);
    PlayItemSound::playSound(picture->soundLink);
    addPoint();
}

void Game3Screens::onTouchInstrument(TouchEvent& event) {
    Item_iPad1_2* instrument = pressedPicture(event);
    if (!instrument) return;
    dipPicture(*instrument);
    if (mQuestion.answer(instrument->itemNumber))
        PlayItemSound::playSound(
            DataArraysGame3::game3Screen3State2SoundArray[static_cast<std::size_t>(instrument->itemNumber)]);
    else
        reject();
}

void Game3Screens::buttonTriggered(prism::display::Button& button) {
    // Only page 3 has the button; it is gone once the page is left, and a press is heard only there.
    if (&button != selectButton.get() || screenNumber() != INSTRUMENTS) return;
    const int k =
        mQuestion.ask([] { return GetRandomSound::myRandNumber(FIRST_INSTRUMENT, LAST_INSTRUMENT); });
    PlayItemSound::playSound(DataArraysGame3::game3Screen3State1SoundArray[static_cast<std::size_t>(k)]);
}

// --- shared results ------------------------------------------------------------------------------------

void Game3Screens::praise() {
    PlayItemSound::playSound(GetRandomSound::getRandomSound("yes"));
}

void Game3Screens::reject() {
    PlayItemSound::playSound(GetRandomSound::getRandomSound("no"));
}

void Game3Screens::addPoint() {
    // The completion voice cuts the praise short: one item sound at a time.
    if (wellDone.raise())
        PlayItemSound::playSound(data::RandomSoundData::gameYesSoundsArray[COMPLETION_VOICE]);
}

std::vector<Rectangle> Game3Screens::bigItemBounds(std::size_t count) const {
    std::vector<Rectangle> bounds;
    count = std::min(count, addedBigItems.size());
    bounds.reserve(count);
    for (std::size_t i = 0; i < count; ++i) bounds.push_back(addedBigItems[i]->bounds());
    return bounds;
}

}  // namespace game::views
