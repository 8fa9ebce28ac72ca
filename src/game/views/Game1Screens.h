#pragma once
// Game 1, tap to hear: nine pages of pictured things (insects, flowers, vehicles and traffic lights,
// birds, animals of the north, instruments, food, sea transport, sweets). Touching an item plays its
// spoken name; an item with several frames plays its animation once, a one-frame item dips to 0.99 while
// the finger is down. The two traffic lights of page 3 answer with one of three sounds at random.
#include <vector>

#include "game/data/TableTypes.h"
#include "game/views/PagedGameScreens.h"
#include "host/core/Ref.h"

namespace prism::events {
class Event;
class TouchEvent;
}  // namespace prism::events

namespace game::views {

class Game1Screens final : public PagedGameScreens {
public:
    Game1Screens();

protected:
    void createScreen() override;
    void removePageItems(int page) override;

private:
    // Places the next item of the page, or arms the page once all are placed.
    void addScreenItems();
    void onTouch(prism::events::TouchEvent& event);
    void onMovieComplete(prism::events::Event& event);

    data::StringTable itemsArray;
    data::IntTable itemsXArray;
    data::IntTable itemsYArray;
    data::StringTable itemsSoundsArray;
    std::vector<host::Ref<itemObject::Item_iPad1_2>> addedItems;
};

}  // namespace game::views
