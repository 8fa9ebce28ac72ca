#pragma once

namespace prism::animation {

// Something a juggler moves on in time: movie clips, tweens, delayed calls and jugglers themselves.
//
// An animatable object that is also an events::EventDispatcher asks every juggler holding it to let it
// go by dispatching Event::REMOVE_FROM_JUGGLER on itself; any other one leaves a juggler only through
// the juggler's own operations.
class IAnimatable {
public:
    // Moves the object on by `time` seconds.
    virtual void advanceTime(double time) = 0;

protected:
    // Objects are never destroyed through this interface (their owners hold them by their own class).
    ~IAnimatable() = default;
};

}  // namespace prism::animation
