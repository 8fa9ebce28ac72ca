#pragma once
#include <string_view>

#include "game/views/GamePage.h"

namespace game::views {

// Animals to feed: a tap turns an animal to its fed frame, says its voice, and takes its food token away;
// every animal fed completes the page. The animals answer taps even while they slide in; the page's
// instruction is said when the last token is there.
class Feed final : public GamePage {
public:
    struct Row {
        using Kind = Feed;
        ItemTables animals;
        ItemTables tokens;
        data::StringTable voices;
        std::string_view instruction;
    };

    Feed(PagedGameScreens& view, const Row& row);
    void placed(Group group, Item& item) override;
    void filled() override;

private:
    void onTouch(prism::events::TouchEvent& event);

    Row mRow;
};

}  // namespace game::views
