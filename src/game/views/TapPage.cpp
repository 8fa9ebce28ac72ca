/*
 * Routes the touches of every item, whatever its group, to the page's onTouch.
 */
#include "game/views/TapPage.h"

namespace game::views {

void TapPage::placed(Group, Item& item) {
    hearTouches(item, &TapPage::onTouch);
}

}  // namespace game::views
