#include "game/views/Game2Screens.h"

#include <array>
#include <cstddef>

#include "game/data/DataArraysGame2.h"
#include "game/data/RandomSoundData.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/soundControl/GetRandomSound.h"
#include "game/soundControl/PlayItemSound.h"
#include "game/views/sub/Game2GetSoundLink.h"
#include "motion/MotionTween.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Stage.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchEvent.h"

namespace game::views {

using data::DataArraysGame2;
using data::StringTable;
using host::make;
using host::Ref;
using itemObject::Item_iPad1_2;
using motion::MotionTween;
using motion::Vars;
using prism::events::listener;
using prism::events::TouchEvent;
using soundControl::PlayItemSound;
using sub::Game2FindTheMatch;
using sub::PieceDrag;

namespace {

constexpr int GAME_NUMBER = 2;
// Targets and pieces wait a moment before they slide.
constexpr double DRAG_ITEM_DELAY = 0.1;
constexpr double ITEM_SLIDE_TIME = 0.4;

constexpr int SEASONS_SCREEN = 1;
constexpr int DAY_NIGHT_SCREEN = 2;
constexpr int POLITE_WORDS_SCREEN = 4;
constexpr int NUMBERS_SCREEN = 5;
constexpr int COMPARE_SCREEN = 6;
constexpr int FIND_THE_MATCH_SCREEN = 8;

// The large picture of screen 8: how long it waits before it peeks in, and how long each slide takes.
constexpr double PEEK_DELAY = 1.0;
constexpr double PEEK_TIME = 0.5;
constexpr double QUESTION_SLIDE_TIME = 1.0;
constexpr double DEPARTURE_DELAY = 1.0;
constexpr double DEPARTURE_TIME = 1.0;

// Where a drag-and-drop screen finds its pieces and its voices. A screen without its own praise voices
// praises a right drop with a random one of the shared voices.
struct DragScreen {
    std::size_t pieces;        // entry of the gathering arrays of pieces
    StringTable pickUpVoices;  // spoken when a piece is picked up; none on most screens
    StringTable rightVoices;   // spoken when piece k lands on its target
};

const DragScreen* dragScreen(int screen) {
    static const std::array<DragScreen, 3> screens = {{
        {0, {}, DataArraysGame2::game2Screen3State2SoundArray},
        {1, DataArraysGame2::game2Screen7State1SoundArray, DataArraysGame2::game2Screen7State2SoundArray},
        {2, {}, {}},
    }};
    switch (screen) {
        case 3:
            return &screens[0];
        case 7:
            return &screens[1];
        case 9:
            return &screens[2];
        default:
            return nullptr;
    }
}

std::string_view entry(StringTable table, int index) {
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

Game2Screens::Game2Screens() : PagedGameScreens(GAME_NUMBER) {}

// --- building a page --------------------------------------------------------------------------------------

void Game2Screens::frameCreated() {
    animalsSprite = make<prism::display::Sprite>();
    gameScreen->addChild(animalsSprite);
}

void Game2Screens::createScreen() {
    const auto page = static_cast<std::size_t>(screenNumber() - 1);
    itemsArray = DataArraysGame2::ItemsArrays[page];
    itemsXArray = DataArraysGame2::ItemsXArrays[page];
    itemsYArray = DataArraysGame2::ItemsYArrays[page];
    itemsOnTheScreen = static_cast<int>(itemsArray.size());
    itemsAddedToScreen = 0;
    if (const DragScreen* screen = dragScreen(screenNumber())) {
        itemsSmallArray = DataArraysGame2::ItemsSmallArrays[screen->pieces];
        itemsSmallXArray = DataArraysGame2::ItemsSmallXArrays[screen->pieces];
        itemsSmallYArray = DataArraysGame2::ItemsSmallYArrays[screen->pieces];
        wellDone = sub::PageScore(itemsOnTheScreen);
        addScreenBigItems();
    } else {
        addScreenItems();
    }
}

void Game2Screens::addScreenItems() {
    if (itemsAddedToScreen >= itemsOnTheScreen) {
        armPage();
        if (screenNumber() == FIND_THE_MATCH_SCREEN) {
            animalsSprite->setVisible(true);
            addRandomItem();
        }
        return;
    }
    const auto i = static_cast<std::size_t>(itemsAddedToScreen);
    // A picture has no sound link: its voice is chosen when it is touched.
    auto picture = placeItem(itemsArray[i], itemsXArray[i], itemsYArray[i], ITEM_SLIDE_TIME);
    picture->itemNumber = itemsAddedToScreen;
    picture->addEventListener(TouchEvent::TOUCH, listener(this, &Game2Screens::onTouchM));
    addedItems.push_back(std::move(picture));
    waitOn(*gameScreen, ITEM_PACING, &Game2Screens::addScreenItems);
    ++itemsAddedToScreen;
}

void Game2Screens::addScreenBigItems() {
    if (itemsAddedToScreen >= itemsOnTheScreen) {
        itemsAddedToScreen = 0;
        addScreenSmallItems();
        return;
    }
    const auto i = static_cast<std::size_t>(itemsAddedToScreen);
    // A target takes no touches: the pieces find it by their own index.
    addedBigItems.push_back(
        placeItem(itemsArray[i], itemsXArray[i], itemsYArray[i], ITEM_SLIDE_TIME, DRAG_ITEM_DELAY));
    waitOn(*gameScreen, ITEM_PACING, &Game2Screens::addScreenBigItems);
    ++itemsAddedToScreen;
}

void Game2Screens::addScreenSmallItems() {
    if (itemsAddedToScreen >= itemsOnTheScreen) {
        armPage();
        return;
    }
    const auto i = static_cast<std::size_t>(itemsAddedToScreen);
    auto piece = placeItem(itemsSmallArray[i], itemsSmallXArray[i], itemsSmallYArray[i], ITEM_SLIDE_TIME,
                           DRAG_ITEM_DELAY);
    piece->itemNumber = itemsAddedToScreen;
    makeDraggable(*piece);
    addedSmallItems.push_back(std::move(piece));
    waitOn(*gameScreen, ITEM_PACING, &Game2Screens::addScreenSmallItems);
    ++itemsAddedToScreen;
}

// --- tap screens ------------------------------------------------------------------------------------------

void Game2Screens::onTouchM(TouchEvent& event) {
    Item_iPad1_2* picture = pressedPicture(event);
    if (!picture) return;
    const int k = picture->itemNumber;
    switch (screenNumber()) {
        case SEASONS_SCREEN:
        case DAY_NIGHT_SCREEN:
        case POLITE_WORDS_SCREEN:
            PlayItemSound::playSound(sub::Game2GetSoundLink::getLink(screenNumber(), k));
            break;
        case COMPARE_SCREEN:
            PlayItemSound::playSound(entry(DataArraysGame2::game2Screen6State1SoundArray, k));
            break;
        case FIND_THE_MATCH_SCREEN:
            switch (findTheMatch.answer(k)) {
                case Game2FindTheMatch::Answer::name:
                    PlayItemSound::playSound(entry(DataArraysGame2::game2Screen8State1SoundArray, k));
                    break;
                case Game2FindTheMatch::Answer::right:
                    PlayItemSound::playSound(entry(DataArraysGame2::game2Screen8State3SoundArray, k));
                    removeItem8();
                    break;
                case Game2FindTheMatch::Answer::wrong:
                    PlayItemSound::playSound(soundControl::GetRandomSound::getRandomSound("no"));
                    break;
            }
            break;
    }
    if (screenNumber() == NUMBERS_SCREEN) {
        // A number turns between its numeral and its counted objects, saying each as it shows it.
        prism::display::MovieClip& clip = *picture->item;
        const bool counted = clip.currentFrame() != 0;
        clip.setCurrentFrame(counted ? 0 : 1);
        PlayItemSound::playSound(entry(counted ? DataArraysGame2::game2Screen5State1SoundArray
                                               : DataArraysGame2::game2Screen5State2SoundArray,
                                       k));
    } else {
        pressPicture(*picture);
    }
}

// --- drag-and-drop screens --------------------------------------------------------------------------------

void Game2Screens::piecePickedUp(Item_iPad1_2& piece, const host::geom::Point&) {
    if (StringTable voices = dragScreen(screenNumber())->pickUpVoices; !voices.empty())
        PlayItemSound::playSound(entry(voices, piece.itemNumber));
}

PieceDrag::Landing Game2Screens::pieceDropped(Item_iPad1_2& piece) {
    const int k = piece.itemNumber;
    Item_iPad1_2& target = *addedBigItems[static_cast<std::size_t>(k)];
    // Any overlap with its own target is right, whatever other target the piece also covers.
    if (!target.bounds().intersects(piece.bounds())) {
        PlayItemSound::playSound(soundControl::GetRandomSound::getRandomSound("no"));
        return PieceDrag::Landing::returns;
    }
    piece.setVisible(false);
    target.item->setCurrentFrame(1);
    const StringTable praise = dragScreen(screenNumber())->rightVoices;
    PlayItemSound::playSound(praise.empty() ? soundControl::GetRandomSound::getRandomSound("yes")
                                            : entry(praise, k));
    // The page's last piece: well done, cutting the praise short.
    if (wellDone.raise()) PlayItemSound::playSound(entry(data::RandomSoundData::gameYesSoundsArray, 3));
    return PieceDrag::Landing::stays;
}

// --- find the match ---------------------------------------------------------------------------------------

void Game2Screens::addRandomItem() {
    removeLargePicture();
    const int n = findTheMatch.nextPicture();
    auto picture = make<Item_iPad1_2>(entry(DataArraysGame2::item8Array, n));
    picture->itemNumber = n;
    picture->addEventListener(TouchEvent::TOUCH, listener(this, &Game2Screens::onItem8Touch));
    // The stage's own left edge, on the wide stage too: the picture is not shifted with the content.
    animalsSprite->setX(Game2FindTheMatch::hiddenX(n));
    animalsSprite->setY(Game2FindTheMatch::restY(n, stage()->stageHeight()));
    animalsSprite->addChild(picture);
    MotionTween::to(animalsSprite, PEEK_TIME, Vars().set("x", Game2FindTheMatch::peekX(n)).delay(PEEK_DELAY));
}

void Game2Screens::onItem8Touch(TouchEvent& event) {
    Item_iPad1_2* picture = pressedPicture(event);
    if (!picture) return;
    dipPicture(*picture);
    const int n = picture->itemNumber;
    findTheMatch.ask(n);
    // A tap during a slide replaces it (and a tap while the picture waits to leave keeps it here): the
    // question is asked once, when the new slide ends.
    Ref<Game2Screens> self(this);
    MotionTween::to(
        animalsSprite, QUESTION_SLIDE_TIME,
        Vars().set("x", Game2FindTheMatch::questionX).onComplete([self, n] { self->playItemSound(n); }));
}

void Game2Screens::playItemSound(int randomNumber) {
    PlayItemSound::playSound(entry(DataArraysGame2::game2Screen8State2SoundArray, randomNumber));
}

void Game2Screens::removeItem8() {
    MotionTween::to(animalsSprite, DEPARTURE_TIME,
                    Vars()
                        .set("x", -animalsSprite->width())
                        .delay(DEPARTURE_DELAY)
                        .onComplete(host::Callback(this, &Game2Screens::addRandomItem)));
}

void Game2Screens::removeLargePicture() {
    if (animalsSprite->numChildren() == 0) return;
    animalsSprite->getChildAt(0)->removeEventListener(TouchEvent::TOUCH,
                                                      listener(this, &Game2Screens::onItem8Touch));
    animalsSprite->removeChildAt(0);
}

void Game2Screens::removePeekingPicture() {
    // Leaving before the first page was built: there is no layer yet.
    if (!animalsSprite) return;
    MotionTween::killTweensOf(animalsSprite.get());
    removeLargePicture();
}

// --- page turn and leaving --------------------------------------------------------------------------------

void Game2Screens::pageTurnStarting() {
    // No question may be asked, and no picture come, on the next page.
    MotionTween::killTweensOf(animalsSprite.get());
    animalsSprite->setVisible(false);
}

void Game2Screens::removePageItems(int) {
    for (const auto& picture : addedItems) releaseItem(*picture);
    for (std::size_t k = 0; k < addedBigItems.size(); ++k) {
        releaseItem(*addedBigItems[k]);
        if (k < addedSmallItems.size()) releaseItem(*addedSmallItems[k]);
    }
    addedItems.clear();
    addedBigItems.clear();
    addedSmallItems.clear();
    // A tap during the page's slide may have started the picture's slides again.
    removePeekingPicture();
    itemsArray = {};
    itemsXArray = {};
    itemsYArray = {};
    itemsSmallArray = {};
    itemsSmallXArray = {};
    itemsSmallYArray = {};
}

}  // namespace game::views
