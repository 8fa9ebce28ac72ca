#pragma once
#include "game/views/GamePage.h"
#include "game/views/sub/MatchingPlaces.h"

namespace game::views {

// Each piece has its own target, by index, and fits as well any other target showing the same picture
// (sub::MatchingPlaces): a piece dropped so that it overlaps a free target of its kind (its own first,
// whatever other target it also covers) turns that target to its second frame and disappears; anything
// else sends it back with a "no". Placing the last piece says well done.
class DragToTarget final : public GamePage {
public:
    struct Row {
        using Kind = DragToTarget;
        ItemTables targets;
        ItemTables pieces;
        data::StringTable pickUpVoices;  // said when piece k is picked up; none on most pages
        data::StringTable rightVoices;   // said when target k takes its piece; a random "yes" without them
        // How a piece dropped off its target goes back.
        sub::PieceDrag::Landing wrongLanding = sub::PieceDrag::Landing::returns;
        Arrival targetArrival{};
    };

    DragToTarget(PagedGameScreens& view, const Row& row);
    void placed(Group group, Item& item) override;
    void pickedUp(Item& piece, const host::geom::Point& finger) override;
    sub::PieceDrag::Landing dropped(Item& piece) override;

private:
    Row mRow;
    sub::MatchingPlaces mPlaces;
};

}  // namespace game::views
