#pragma once
#include "game/views/GamePage.h"

namespace game::views {

// A page whose every item answers touches from the moment it is placed.
class TapPage : public GamePage {
public:
    void placed(Group group, Item& item) final;

protected:
    using GamePage::GamePage;
    virtual void onTouch(prism::events::TouchEvent& event) = 0;
};

}  // namespace game::views
