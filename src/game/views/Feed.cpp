#include "game/views/Feed.h"

namespace game::views {

using prism::events::TouchEvent;
using prism::events::TouchPhase;

Feed::Feed(PagedGameScreens& view, const Row& row)
    : GamePage(view, row.animals, LATE_ARRIVAL, row.tokens, LATE_ARRIVAL), mRow(row) {}

void Feed::placed(Group group, Item& item) {
    if (group == Group::big) {
        hearTouches(item, &Feed::onTouch);
        return;
    }
    item.setTouchable(false);
    // Its animal may have been fed while the tokens were not yet there.
    const auto n = static_cast<std::size_t>(item.itemNumber);
    if (n < bigItems().size() && !bigItems()[n]->touchable()) item.setVisible(false);
}

void Feed::filled() {
    say(mRow.instruction);
}

void Feed::onTouch(TouchEvent& event) {
    auto* animal = dynamic_cast<Item*>(event.currentTarget());
    // A touch on the animal itself: a press elsewhere is heard here too when the pointer passed over it
    // before.
    if (!animal || !event.getTouch(animal, TouchPhase::BEGAN)) return;
    const auto n = static_cast<std::size_t>(animal->itemNumber);
    showFrame(*animal, 1);
    animal->setTouchable(false);
    if (n < smallItems().size()) smallItems()[n]->setVisible(false);
    say(entry(mRow.voices, animal->itemNumber));
    addPoint();
}

}  // namespace game::views
