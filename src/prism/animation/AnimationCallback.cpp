/*
 * Stores and runs a callback whose argument array is null when empty, so readers get one shared
 * empty array instead.
 */
#include "prism/animation/AnimationCallback.h"

namespace prism::animation {

const host::Arguments& AnimationCallback::arguments() const noexcept {
    static const host::Arguments none;
    return mArguments ? *mArguments : none;
}

void AnimationCallback::setArguments(host::Arguments arguments) {
    if (arguments.empty())
        mArguments.reset();
    else
        mArguments = std::make_shared<const host::Arguments>(std::move(arguments));
}

void AnimationCallback::clear() noexcept {
    mFunction = nullptr;
    mArguments.reset();
}

void AnimationCallback::invoke() const {
    // The span below does not own the array; this copy keeps it alive if the callback calls
    // setArguments or clear.
    const std::shared_ptr<const host::Arguments> arguments = mArguments;
    mFunction(arguments ? std::span<const std::any>(*arguments) : std::span<const std::any>());
}

}  // namespace prism::animation
