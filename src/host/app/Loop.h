#pragma once
// One loop turn, the same in both drivers (tests rely on this order):
//
//   1. advance the clock
//   2. deliver input as native events
//   3. run due timers, finished decodes and deferred device events (Scheduler::main(), FIFO)
//   4. pump the sound sink (completions of this turn)
//   5. dispatch the native "enterFrame": first the broadcast to objects off the display list
//      (FrameBroadcast, the tween engine), then on the stage
//   6. present
//
// Every native callback runs inside guard(): an exception that escapes it is traced as one line and
// recorded, and the turn goes on with its next step. Tests read errors() to fail on unexpected ones. A
// call refused by a context the device lost (GpuDeviceLostError, also after a new context arrived), or by
// any gone context while the stage's is lost, is neither: the loss is the one fault, and it is reported
// once (GpuSurface::contextLost, the application's banner).
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "host/app/LoopHost.h"
#include "host/core/EventSource.h"

namespace host {

class NativeStage;

class Loop {
public:
    Loop(NativeStage& stage, LoopHost& host);

    void runTurn();
    // The number of turns run so far: the number of the turn that runs next.
    std::uint64_t turns() const { return mTurns; }

    // Runs `callback`; an escaping exception becomes the trace line
    // "Uncaught error in <what>: <message>" and is recorded.
    template <class Callback>
    void guard(std::string_view what, Callback&& callback) {
        try {
            callback();
        } catch (...) {
            record(what, std::current_exception());
        }
    }
    // Dispatches a native event under guard, named by its type.
    void dispatch(EventSource& target, Event& event);

    const std::vector<std::string>& errors() const { return mErrors; }

private:
    void record(std::string_view what, const std::exception_ptr& error);

    NativeStage& mStage;
    LoopHost& mHost;
    std::uint64_t mTurns = 0;
    std::vector<std::string> mErrors;
};

}  // namespace host
