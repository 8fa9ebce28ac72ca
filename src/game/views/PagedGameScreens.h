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
//     first page: frame (item layer, buttons) -> "assetsLoaded" -> the page is filled
//     later page: 2.0 s on gameScreens -> "screenReady" on the bus -> the page is filled
//   the game's view makes the page (a GamePage of the page's kind, from the page's row), and the scheme
//   places its items and arms the page one pacing step after the last one is placed.
//
// Phases, scopes, placement and the page kinds: docs/game-pages.md.
//
// How a game extends it:
//   - makePage(page) (required): the page object for page `page`, of the kind its row names.
//   - frameCreated(): extra layers, built once per opening right after the item layer and the buttons
//     (for example a layer inside gameScreen beneath every item).
// A damaged file costs only what it holds (reported once, naming the file): a page whose background cannot
// be read gets a plain one and a home or music button without its picture a plain square
// (Assets_iPad::textureOrPlain), a page whose atlas (or the game's texture description) cannot be read comes
// without items, its buttons and swipes answering, and a picture whose frames the atlas lacks stays without
// them (adoptPicture, the one way every kind's pictures take their frames). A step that throws never
// leaves home deaf (settle).
#include <optional>
#include <string>
#include <string_view>

#include "game/views/GamePage.h"
#include "game/views/GameScreenSet.h"
#include "game/views/sub/FrameButtons.h"
#include "game/views/sub/PieceDrag.h"
#include "game/views/sub/Scope.h"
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

namespace game::views {

class PagedGameScreens : public GameScreenSet, private sub::PieceDrag::Rule {
public:
    static constexpr std::string_view SCROLL_RIGHT = "scrollRight";
    static constexpr std::string_view SCROLL_LEFT = "scrollLeft";
    // A single move step must be longer than this to turn the page.
    static constexpr double SWIPE_STEP = 50;

    int gameNumber() const noexcept { return _gameNumber; }
    void setGameNumber(int value) noexcept { _gameNumber = value; }

    // Tears the view down (MainView disposes it afterwards, once it has faded out).
    void removeGameListeners() override;

    // The catalogue key of page `page`'s background on the current stage, in this game or in game
    // `gameNumber`.
    std::string backgroundKey(int page) const { return backgroundKey(_gameNumber, page); }
    static std::string backgroundKey(int gameNumber, int page);
    // The texture library's name of page `page`'s atlas.
    std::string atlasName(int page) const;
    // Where the page shown stands: what answers, and what is ignored.
    enum class Phase {
        opening,  // its background and atlas load; nothing of it is there to touch
        filling,  // its items arrive; each answers touches from the moment it is placed
        armed,    // every item is there: swipes and buttons answer
        turning,  // it slides away; it takes no touches
        leaving,  // the home button was pressed or the game is left: nothing answers any more
    };
    Phase phase() const noexcept { return mPhase; }
    // True from the last item placed until a page turn, the home button or leaving.
    bool armed() const noexcept { return mPhase == Phase::armed; }
    // The home button and the music switch, once the first page has come.
    sub::FrameButtons* frameButtons() noexcept { return mFrameButtons ? &*mFrameButtons : nullptr; }
    // A piece of the page is dragged (or flies back with its drag still lasting).
    bool dragging() const noexcept { return mPieceDrag && mPieceDrag->underWay(); }

protected:
    explicit PagedGameScreens(int gameNumber);

    // The page object of page `page` (1-based), made from the game's row for it.
    virtual host::Ref<GamePage> makePage(int page) = 0;
    virtual void frameCreated() {}
    // The page shown (or sliding away), once its atlas is in; null before and between pages.
    GamePage* page() const noexcept { return mPage.get(); }

    host::Ref<prism::display::Image> gameScreenBg;
    host::Ref<prism::display::Sprite> gameScreens;
    host::Ref<prism::display::Sprite> gameScreen;
    std::string scrollDirection;
    // The stage width when the view reached the stage: where items enter and where the music button goes.
    double sW;

private:
    friend class GamePage;

    // A page's life: its drag starts with it; ending it ends its scope and its drag.
    void startPage();
    void endPage();
    // Places the page's next item, or arms the page once all are placed.
    void placeNext();
    void arm();
    // A new item with its clip built and shown at `scale`, added on top of gameScreen at the stage's right
    // edge and at the height of `place`, sliding in to `place` (GamePage::restingPlace) with Circ.easeOut
    // as `arrival` says.
    host::Ref<itemObject::Item_iPad1_2> placeItem(std::string_view prefix, const host::geom::Point& place,
                                                  double scale, const Arrival& arrival);
    void makeDraggable(itemObject::Item_iPad1_2& piece);
    void cancelDrag(itemObject::Item_iPad1_2& piece, const host::geom::Point& to, double seconds);
    void onTouchPiece(prism::events::TouchEvent& event);
    void pickedUp(prism::display::DisplayObject& piece, const host::geom::Point& finger) override;
    void moved(prism::display::DisplayObject& piece, const prism::events::Touch& touch,
               const host::geom::Point& finger) override;
    sub::PieceDrag::Landing dropped(prism::display::DisplayObject& piece) override;

    // A step of the sequence, run by a wait or a listener (sub/Step.h): one that throws leaves the view
    // settled.
    host::Callback step(void (PagedGameScreens::*next)());
    void run(void (PagedGameScreens::*what)());
    // After a failed step, the view answers home and music again: a page that failed while opening or
    // filling is armed with what it has (the first one with the frame and "assetsLoaded", a later one
    // with "screenReady"), and a turn that failed before its slide stays on the page shown.
    void settle();

    // The picture goes on top of `parent` for as long as the page lasts, taking its frames from the
    // page's atlas; without them it is left with one blank frame, reported, and the result is false.
    bool adoptPicture(prism::display::DisplayObjectContainer& parent,
                      const host::Ref<itemObject::Item_iPad1_2>& picture);
    // The region `name` of the page's atlas, or null, reported.
    host::Ref<prism::textures::Texture> region(std::string_view name);

    void onAddedToStage();
    void open();
    void addScreenBgImage();
    void loadTexture();
    void addScreenTextureAtlas();
    void createBackground();
    // The item layer and the buttons, made once the first page's atlas is in.
    void showFrame();
    // "assetsLoaded": the game shows.
    void announce();
    // The loading picture over a later page's opening: "addPreloader" as a page turn starts, and its one
    // "screenReady" once the page is ready or the turn or the opening failed.
    void showLoading();
    void hideLoading();
    void removeLoader();
    void onTouchMove(prism::events::TouchEvent& event);
    void turnPage();
    void moveBackground();
    void removeScreenItems();
    void onButtonClick(prism::events::Event& event);
    void onHomePress();

    int _gameNumber;
    Phase mPhase = Phase::opening;
    // The game's texture description was read: its pages' atlases can be asked for.
    bool mDescribed = false;
    // "assetsLoaded" went out.
    bool mAnnounced = false;
    // This view's "addPreloader" went out, and its "screenReady" not yet.
    bool mLoading = false;
    sub::Scope mGameScope;
    sub::Scope mPageScope;
    host::Ref<GamePage> mPage;
    // The walk over the page's items: the group being placed and how many of it are there.
    GamePage::Group mPlacing = GamePage::Group::big;
    std::size_t mPlaced = 0;
    std::optional<sub::PieceDrag> mPieceDrag;
    std::optional<sub::FrameButtons> mFrameButtons;
};

}  // namespace game::views
