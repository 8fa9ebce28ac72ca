#pragma once
#include <cstddef>
#include <limits>
#include <string_view>

#include "game/views/TapPage.h"

namespace game::views {

// A picture says its name when touched, then plays its frames once or dips while the finger is down.
class TapToHear final : public TapPage {
public:
    struct Row {
        using Kind = TapToHear;
        ItemTables items;
        // Picture k says voices[k]; the pictures from `drawnFrom` on each say one of the voices from
        // there on, drawn at random at every touch.
        data::StringTable voices;
        std::size_t drawnFrom = std::numeric_limits<std::size_t>::max();
        // Or a rule chooses the voice at every touch (rotations that outlive the page).
        std::string_view (*voiceOf)(int picture) = nullptr;
    };

    TapToHear(PagedGameScreens& view, const Row& row);

private:
    void onTouch(prism::events::TouchEvent& event) override;
    std::string_view voice(int picture) const;

    Row mRow;
};

}  // namespace game::views
