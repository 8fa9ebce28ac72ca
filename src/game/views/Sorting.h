#pragma once
#include <span>
#include <string_view>

#include "game/views/GamePage.h"

namespace game::views {

// Pieces sorted into targets by word: a piece belongs to the target whose word its face contains and is
// judged by the first target it overlaps (sub::SortingRule). The page is solved when every piece lies
// in its own target; lifting a piece out of it costs its point (sub::PageScore).
class Sorting final : public GamePage {
public:
    struct Row {
        using Kind = Sorting;
        ItemTables targets;
        ItemTables pieces;
        std::span<const std::string_view> targetWords;
        data::StringTable pickUpVoices;
    };

    Sorting(PagedGameScreens& view, const Row& row);
    void placed(Group group, Item& item) override;
    void pickedUp(Item& piece, const host::geom::Point& finger) override;
    sub::PieceDrag::Landing dropped(Item& piece) override;

private:
    bool liesInOwnTarget(const Item& piece) const;

    Row mRow;
};

}  // namespace game::views
