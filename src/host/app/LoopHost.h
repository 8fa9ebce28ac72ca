#pragma once
// What a driver supplies to the loop: the ends of a turn that differ between a window and a headless
// run. The loop itself fixes the order and the error handling (Loop.h).
namespace host {

class Loop;

class LoopHost {
public:
    virtual ~LoopHost() = default;

    // Moves the clock that getTimer() reads to this turn's time.
    virtual void advanceClock() = 0;
    // Dispatches the input gathered since the last turn, each event through `loop`'s guard.
    virtual void deliverInput(Loop& loop) = 0;
    // Shows the turn's frame: the GPU picture with the native layer above it.
    virtual void present(Loop& loop) = 0;
};

}  // namespace host
