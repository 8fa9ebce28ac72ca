#pragma once
// The paged scheme that the three games share: a row of pages entered at the page chosen in the
// sub-menu and turned by swiping. A page is a full-screen background (a catalogue picture in the 960 or
// 1136 variant) under an item layer whose items slide in one after another from the right edge; the
// home button sits at the top left, the music button at the top right. Turning a page slides both layers
// off by the stage width, shows the loading picture, disposes the old page's atlas, then loads the new
// page's background and atlas and fills the new page.
//
// The scheme names everything after the game number given to the constructor: the description file
// "assets/game<g>/spriteShits/textures.xml", the background key "Game<g>Screen<n>Bg_1024x768" (with
// "_5" on the 1136 stage) and the atlas "game<g>Screen<n>TextureAtlas".
//
// Sequence (every wait is a tween of a layer with only a completion, so a later tween of the same layer
// cancels it):
//   added to stage -> background -> 1.0 s on gameScreens -> atlas requested -> atlas in
//     first page: frame (item layer, buttons) -> "assetsLoaded" -> createScreen()
//     later page: 2.0 s on gameScreens -> "screenReady" on the bus -> createScreen()
//   createScreen() places the page's items and calls armPage() when the last one is placed;
//   only an armed page answers swipes and buttons.
//
// How a game extends it:
//   - createScreen() (required): build page screenNumber() into gameScreen, usually one item per call
//     with placeItem() and waitOn(*gameScreen, 0.3, &Game::nextStep); call armPage() at the end. The
//     counters itemsOnTheScreen and itemsAddedToScreen are there for that walk.
//   - removePageItems(page) (required): take the items of `page` down (releaseItem() on each) and forget
//     the page's tables. Called with the page left on a page turn, and with the current page when the
//     game is left.
//   - frameCreated(): extra layers, built once per opening right after the item layer and the buttons
//     (for example a layer inside gameScreen beneath every item).
//   - piecePickedUp(), pieceMoved(), pieceDropped(): the game's rule for the loose pieces it made
//     draggable with makeDraggable(). The drag itself (sub::PieceDrag) belongs to the scheme: it starts
//     afresh with every page, ends with it, and no swipe turns the page while it is under way.
//   - pageTurnStarting(): the page turn has begun; input is already off (the items sliding away take no
//     touches) and the item sound stopped.
//   - buttonTriggered(button): a button other than home and music was triggered on an armed page.
// The home button ends input at once: the page is disarmed and the whole view stops taking touches
// before "changeGameScreen" goes out, so nothing on a view that is fading out can start a page turn, a
// sound or a drag (games need no guard of their own for that).
// Leaving (removeGameListeners) releases everything the scheme took: listeners, the item sound, the
// layers' tweens (a game kills the tweens of objects of its own), the items (through removePageItems),
// every background entry the view cached (one per page visited), the atlas, the layers and the buttons;
// an atlas that arrives after leaving is disposed on arrival.
// A damaged file costs only what it holds (traced once, naming the file): a page whose background cannot
// be read gets a plain one and a home or music button without its picture a plain square
// (Assets_iPad::textureOrPlain), a page whose atlas (or the game's texture description) cannot be read comes
// without items, its buttons and swipes answering, and an item whose frames the atlas lacks stays without a
// picture.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/views/GameScreenSet.h"
#include "game/views/sub/FrameButtons.h"
#include "game/views/sub/PieceDrag.h"
#include "host/core/Callback.h"
#include "host/core/Ref.h"
#include "prism/display/Button.h"
#include "prism/display/Image.h"
#include "prism/display/Sprite.h"

namespace prism::events {
class Event;
class Touch;
class TouchEvent;
}  // namespace prism::events

namespace game::itemObject {
class Item_iPad1_2;
}

namespace game::views {

class PagedGameScreens : public GameScreenSet, private sub::PieceDrag::Rule {
public:
    static constexpr std::string_view SCROLL_RIGHT = "scrollRight";
    static constexpr std::string_view SCROLL_LEFT = "scrollLeft";
    // A single move step must be longer than this to turn the page.
    static constexpr double SWIPE_STEP = 50;

    int gameNumber() const noexcept { return _gameNumber; }
    void setGameNumber(int value) noexcept { _gameNumber = value; }

    // Tears the view down and disposes it; MainView calls it once the view has faded out.
    void removeGameListeners() override;

    // The catalogue key of page `page`'s background on the current stage, in this game or in game
    // `gameNumber`.
    std::string backgroundKey(int page) const { return backgroundKey(_gameNumber, page); }
    static std::string backgroundKey(int gameNumber, int page);
    // The texture library's name of page `page`'s atlas.
    std::string atlasName(int page) const;
    // True from the last item placed until a page turn, the home button or leaving.
    bool armed() const noexcept { return mArmed; }
    // The home button and the music switch, once the first page has come.
    sub::FrameButtons* frameButtons() noexcept { return mFrameButtons ? &*mFrameButtons : nullptr; }
    // A piece of the page is dragged (or flies back with its drag still lasting).
    bool dragging() const noexcept { return mPieceDrag && mPieceDrag->underWay(); }

protected:
    explicit PagedGameScreens(int gameNumber);

    virtual void createScreen() = 0;
    virtual void removePageItems(int page) = 0;
    virtual void frameCreated() {}
    virtual void pageTurnStarting() {}
    virtual void buttonTriggered(prism::display::Button&) {}
    // The rule of the pieces made draggable; `finger` is in the item layer's coordinates. A move makes the
    // piece follow the finger unless the game says otherwise; a drop leaves it where it is unless the
    // game sends it back.
    virtual void piecePickedUp(itemObject::Item_iPad1_2&, const host::geom::Point& /*finger*/) {}
    virtual void pieceMoved(itemObject::Item_iPad1_2& piece, const prism::events::Touch& touch,
                            const host::geom::Point& finger);
    virtual sub::PieceDrag::Landing pieceDropped(itemObject::Item_iPad1_2&) {
        return sub::PieceDrag::Landing::stays;
    }

    // A new item with its clip built, added on top of gameScreen at the stage's right edge and y, sliding
    // in `slideTime` seconds (after `delay`) to x + xDev with Circ.easeOut.
    host::Ref<itemObject::Item_iPad1_2> placeItem(std::string_view prefix, int x, int y,
                                                  double slideTime = 0.4, double delay = 0);
    // Undoes placeItem and whatever a game hung on the item: its catalogue entry (item prefixes are never
    // keys, kept for the catalogue's sake), its touch listeners, its tweens, its clip's juggler entry and
    // completion listeners, and its place in the tree. The item is not disposed.
    void releaseItem(itemObject::Item_iPad1_2& item);
    // `piece` can be picked up and dragged on this page (releaseItem undoes it).
    void makeDraggable(itemObject::Item_iPad1_2& piece);
    // Ends the drag of the piece held before its drop (see sub::PieceDrag::cancel).
    void cancelDrag(itemObject::Item_iPad1_2& piece, const host::geom::Point& to, double seconds);
    // Calls `step` on this view after `seconds`, timed by a tween of `layer` (so it is cancelled by the
    // next tween of that layer, and by leaving).
    template <class View>
    void waitOn(prism::display::DisplayObject& layer, double seconds, void (View::*step)()) {
        wait(layer, seconds, host::Callback(static_cast<View*>(this), step));
    }
    // The page takes swipes and button presses from now on.
    void armPage();
    // The touch feedback every game gives a picture it answers. pressedPicture: the picture whose "touch"
    // listener runs, when its touch has just begun; null for any other phase, which stands the picture at
    // full size again. pressPicture: a picture with frames plays them once through the juggler (a second
    // press while they play changes nothing), a one-frame picture dips to 0.99.
    static itemObject::Item_iPad1_2* pressedPicture(prism::events::TouchEvent& event);
    void pressPicture(itemObject::Item_iPad1_2& item);
    static void dipPicture(itemObject::Item_iPad1_2& item);

    // A page's items come one this many seconds after the other.
    static constexpr double ITEM_PACING = 0.3;

    host::Ref<prism::display::Image> gameScreenBg;
    host::Ref<prism::display::Sprite> gameScreens;
    host::Ref<prism::display::Sprite> gameScreen;
    std::string scrollDirection;
    int itemsOnTheScreen = 0;
    int itemsAddedToScreen = 0;
    int prevScreenNumber = 0;
    bool init = false;
    // The stage width when the view reached the stage: where items enter and where the music button goes.
    double sW;

private:
    void wait(prism::display::DisplayObject& layer, double seconds, host::Callback step);
    // A picture's frames have played: it leaves the juggler.
    void onMovieComplete(prism::events::Event& event);
    void disarmPage();
    // A page's life: its drag starts with it and ends when its items are taken down.
    void startPage();
    void endPage(int page);
    void onTouchPiece(prism::events::TouchEvent& event);
    void pickedUp(prism::display::DisplayObject& piece, const host::geom::Point& finger) override;
    void moved(prism::display::DisplayObject& piece, const prism::events::Touch& touch,
               const host::geom::Point& finger) override;
    sub::PieceDrag::Landing dropped(prism::display::DisplayObject& piece) override;

    void onAddedToStage();
    void addScreenBgImage();
    // Notes a background entry this view put (or will put) in the catalogue, for leaving to drop.
    void rememberBackground(const std::string& key);
    void loadTexture();
    void addScreenTextureAtlas();
    void createBackground();
    void removeLoader();
    void onTouchMove(prism::events::TouchEvent& event);
    void onScrollPress();
    void moveBackground();
    void removeScreenItems();
    void onButtonClick(prism::events::Event& event);
    void onHomePress();

    int _gameNumber;
    bool mArmed = false;
    bool mLeft = false;
    // The game's texture description was read: its pages' atlases can be asked for.
    bool mDescribed = false;
    std::optional<sub::PieceDrag> mPieceDrag;
    std::optional<sub::FrameButtons> mFrameButtons;
    // The background entries this view put in the catalogue, one per page visited: the scheme keeps the
    // entry of a page it leaves, so leaving the game drops them all.
    std::vector<std::string> mCachedBackgrounds;
};

}  // namespace game::views
