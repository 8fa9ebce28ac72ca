#include "prism/display/Sprite.h"

namespace prism::display {

void Sprite::flatten() {
    mFlattenRequested = true;
    broadcastEventWith(events::Event::FLATTEN);
}

void Sprite::unflatten() {
    mFlattenRequested = false;
}

}  // namespace prism::display
