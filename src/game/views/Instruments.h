#pragma once
#include "game/views/TapPage.h"
#include "host/core/Ref.h"

namespace game::views::sub {
class InstrumentQuestion;
}

namespace game::views {

// Instruments that answer the question their button asks: the button draws an instrument and plays
// its question (or repeats the open one); a touch on the instrument asked for says its answer.
class Instruments final : public TapPage {
public:
    struct Row {
        using Kind = Instruments;
        ItemTables items;
        data::StringTable questions;
        data::StringTable answers;
    };

    Instruments(PagedGameScreens& view, const Row& row, sub::InstrumentQuestion& question);
    // The question button comes after the last instrument.
    void filled() override;
    void buttonTriggered(prism::display::Button& button) override;

    prism::display::Button* button() const noexcept { return mButton.get(); }

private:
    void onTouch(prism::events::TouchEvent& event) override;

    Row mRow;
    sub::InstrumentQuestion& mQuestion;
    host::Ref<prism::display::Button> mButton;
};

}  // namespace game::views
