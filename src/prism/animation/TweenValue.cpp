/*
 * Raises the TypeError that `as` ends in on a kind mismatch, with the setting's name closing the
 * message.
 */
#include "prism/animation/TweenValue.h"

#include "host/core/Error.h"
#include "prism/animation/Messages.h"
#include "prism/animation/Tween.h"

namespace prism::animation {

void TweenValue::throwKindMismatch(std::string_view setting) {
    throw host::TypeError(std::string(messages::SETTING_KIND).append(setting));
}

}  // namespace prism::animation
