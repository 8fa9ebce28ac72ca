#pragma once
// A page of a paged game, the unit the three games are built from. A page is an object of a small page
// kind (tap-to-hear, state toggle, find-the-match, instruments, feed, drag-to-target, sorting, maze) made
// from one data row of its game; the game's view picks the row by the page number, once.
//
// Every page has two groups of items, the big ones and the small ones; either may be empty. The paged
// scheme places them and tells the kind of each item placed (`placed`) and of the end of the walk
// (`filled`). A kind answers its items' touches and the drags of the items it made draggable, starts
// everything through its scope and has no teardown of its own. Placement, phases and scopes:
// docs/game-pages.md.
#include <cstddef>
#include <string_view>
#include <vector>

#include "game/data/TableTypes.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/sub/PageScore.h"
#include "game/views/sub/PieceDrag.h"
#include "host/core/Ref.h"
#include "host/geom/Point.h"
#include "host/geom/Rectangle.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchEvent.h"

namespace prism::display {
class Button;
class DisplayObject;
class DisplayObjectContainer;
class Image;
class Sprite;
}  // namespace prism::display
namespace prism::events {
class Touch;
}
namespace prism::textures {
class Texture;
}

namespace game::views {

class PagedGameScreens;
namespace sub {
class Scope;
}

// One group of a page's items: parallel tables of texture prefixes and resting places (960x640 frame),
// and the items that rest elsewhere on the 960-wide stage.
struct ItemTables {
    data::StringTable prefixes;
    data::IntTable xs;
    data::IntTable ys;
    data::NarrowStageShifts narrowStageShifts{};
};

// How a group's items arrive: each enters at the stage's right edge and slides `slide` seconds (after
// `delay`) to its place; the next one comes `pacing` seconds later.
struct Arrival {
    double slide = 0.4;
    double delay = 0;
    double pacing = 0.3;
};

// The arrival of the pieces and tokens that follow a page's big items.
inline constexpr Arrival LATE_ARRIVAL{0.4, 0.1, 0.3};

class GamePage : public host::RefCounted {
public:
    using Item = itemObject::Item_iPad1_2;
    using Items = std::vector<host::Ref<Item>>;
    enum class Group { big, small };

    ~GamePage() override;

    // The page's items placed so far, in placement order.
    const Items& bigItems() const noexcept { return mBig; }
    const Items& smallItems() const noexcept { return mSmall; }
    const sub::PageScore& score() const noexcept { return wellDone; }

    // What the scheme places, and how.
    const ItemTables& tables(Group group) const noexcept {
        return group == Group::big ? mBigTables : mSmallTables;
    }
    const Arrival& arrival(Group group) const noexcept {
        return group == Group::big ? mBigArrival : mSmallArrival;
    }
    // Where item `k` of `group` rests on the page, in the item layer: its table place, in the frame that a
    // wide stage moves right, or moved clear of the frame buttons on the 960-wide stage; and the scale its
    // picture is shown at there (1 but where the narrow stage has no room for it).
    host::geom::Point restingPlace(Group group, std::size_t k) const;
    double restingScale(Group group, std::size_t k) const;

    // Item `item` of `group` has just been placed (its index is its itemNumber).
    virtual void placed(Group group, Item& item);
    // One pacing step after the last item was placed; the page is armed right after.
    virtual void filled() {}
    // A page turn has begun: input is already off and the item sound stopped.
    virtual void turning() {}
    // A button other than home and music was triggered on the armed page.
    virtual void buttonTriggered(prism::display::Button&) {}
    // The drag of a piece made draggable; `finger` is in the item layer's coordinates. A move makes the
    // piece follow the finger and a drop leaves it where it is, unless the kind says otherwise.
    virtual void pickedUp(Item&, const host::geom::Point& /*finger*/) {}
    virtual void moved(Item& piece, const prism::events::Touch& touch, const host::geom::Point& finger);
    virtual sub::PieceDrag::Landing dropped(Item&) { return sub::PieceDrag::Landing::stays; }

protected:
    GamePage(PagedGameScreens& view, ItemTables big, Arrival bigArrival, ItemTables small = {},
             Arrival smallArrival = LATE_ARRIVAL);

    sub::Scope& scope() const noexcept;
    prism::display::Sprite& itemLayer() const noexcept;
    prism::display::Image& background() const noexcept;

    // `handler` of this kind hears `on`'s touches while the page lasts.
    template <class Kind>
    void hearTouches(prism::display::DisplayObject& on, void (Kind::*handler)(prism::events::TouchEvent&)) {
        listen(on, prism::events::listener(static_cast<Kind*>(this), handler));
    }
    // The one way a kind shows a picture of the page's atlas, so that a damaged atlas costs only the
    // pictures it lacks (reported once, naming the atlas): `picture` goes on top of `parent` for as long
    // as the page lasts, taking its frames; false when the atlas has none for it (it then shows nothing,
    // and the kind may leave it out). region: the atlas's region `name`, or null.
    bool adoptPicture(prism::display::DisplayObjectContainer& parent, const host::Ref<Item>& picture);
    host::Ref<prism::textures::Texture> region(std::string_view name);
    // The one way a kind turns a picture to another of its frames (0-based): a clip without that frame, its
    // atlas lacking the region, stays on the frame it shows (reported once, naming the atlas), and what
    // the turn stands for (a piece landing, the mouse through) happens all the same.
    static void showFrame(Item& picture, int frame);
    void makeDraggable(Item& piece);
    // Ends the drag of the piece held before its drop (see sub::PieceDrag::cancel).
    void cancelDrag(Item& piece, const host::geom::Point& to, double seconds);

    // The touch feedback every game gives a picture it answers. pressedPicture: the picture whose "touch"
    // listener runs, when its touch has just begun; null for any other phase, which stands the picture at
    // full size again. press: a picture with frames plays them once (a second press while they play
    // changes nothing), a one-frame picture dips to 0.99.
    static Item* pressedPicture(prism::events::TouchEvent& event);
    void press(Item& picture);
    static void dip(Item& picture);

    // One item sound at a time: each voice cuts the one before short.
    static void say(std::string_view voice);
    // Entry `k` of `voices`, when there is one.
    static void sayEntry(data::StringTable voices, int k);
    // Entry `k` of a table of the page's row, which has one for every item.
    static std::string_view entry(data::StringTable table, int k) {
        return table[static_cast<std::size_t>(k)];
    }
    static void sayYes();
    static void sayNo();
    // A right placement or tap: raises the score and, when it reaches the goal, says well done.
    void addPoint();

    // The bounds of the first `count` big items in the item layer.
    std::vector<host::geom::Rectangle> bigItemBounds(std::size_t count) const;

    sub::PageScore wellDone;

private:
    friend class PagedGameScreens;
    // Item `k` of `group`'s shift on the 960-wide stage; null on a wide stage or where it has none.
    const data::NarrowStageShift* narrowStageShift(Group group, std::size_t k) const;
    void listen(prism::display::DisplayObject& on, const prism::events::Listener& what);
    // The scheme's record of what it placed.
    void keep(Group group, host::Ref<Item> item) {
        (group == Group::big ? mBig : mSmall).push_back(std::move(item));
    }

    PagedGameScreens& mView;
    ItemTables mBigTables;
    ItemTables mSmallTables;
    Arrival mBigArrival;
    Arrival mSmallArrival;
    Items mBig;
    Items mSmall;
};

// The page of the kind a row belongs to (`Row::Kind`), for kinds made from their row alone.
template <class Row>
host::Ref<GamePage> makePage(PagedGameScreens& view, const Row& row) {
    return host::make<typename Row::Kind>(view, row);
}

// Overloads for std::visit over a game's row variant.
template <class... Makers>
struct Overloaded : Makers... {
    using Makers::operator()...;
};

}  // namespace game::views
