#pragma once
#include "game/views/TapPage.h"

namespace game::views {

// A picture turns between its two frames (a numeral and its counted objects), saying each as it shows it.
class StateToggle final : public TapPage {
public:
    struct Row {
        using Kind = StateToggle;
        ItemTables items;
        data::StringTable firstFrameVoices;
        data::StringTable secondFrameVoices;
    };

    StateToggle(PagedGameScreens& view, const Row& row);

private:
    void onTouch(prism::events::TouchEvent& event) override;

    Row mRow;
};

}  // namespace game::views
