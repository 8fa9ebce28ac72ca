#pragma once
#include <memory>

#include "host/core/Callback.h"

namespace prism::animation {

// A callback stored with the argument array it is called with (tween and delayed-call callbacks).
//
// The arguments are shared and immutable, so a call can keep them alive cheaply: a callback may reset
// or recycle the very object that is calling it without pulling its arguments from under it.
class AnimationCallback {
public:
    const host::Callback& function() const noexcept { return mFunction; }
    void setFunction(host::Callback function) noexcept { mFunction = std::move(function); }
    // Empty when there are none.
    const host::Arguments& arguments() const noexcept;
    void setArguments(host::Arguments arguments);

    // Forgets the function (and so its receiver) and the arguments.
    void clear() noexcept;

    // Calls the function with the arguments, if there is a function; its result is ignored. The test is
    // inline: most tweens have no callback at most of their steps.
    void operator()() const {
        if (mFunction) invoke();
    }

private:
    void invoke() const;

    host::Callback mFunction;
    std::shared_ptr<const host::Arguments> mArguments;  // null when there are none
};

}  // namespace prism::animation
