#include "host/app/Loop.h"

#include "host/core/Clock.h"
#include "host/core/Error.h"
#include "host/core/FrameBroadcast.h"
#include "host/core/Scheduler.h"
#include "host/core/Trace.h"
#include "host/gpu/GpuContext.h"
#include "host/media/SoundSink.h"
#include "host/stage/NativeStage.h"

namespace host {

Loop::Loop(NativeStage& stage, LoopHost& host) : mStage(stage), mHost(host) {}

void Loop::runTurn() {
    mHost.advanceClock();
    mHost.deliverInput(*this);
    Scheduler::main().runDue(currentClock().nowMs(),
                             [this](Scheduler::Task& task) { guard("a timer or posted task", task); });
    guard("a sound completion", [] { SoundSink::current().pump(); });
    Event broadcast{std::string(NativeStage::ENTER_FRAME)};
    dispatch(FrameBroadcast::source(), broadcast);
    Event enterFrame{std::string(NativeStage::ENTER_FRAME)};
    dispatch(mStage, enterFrame);
    mHost.present(*this);
    ++mTurns;
}

void Loop::dispatch(EventSource& target, Event& event) {
    guard(event.type(), [&] { target.dispatchEvent(event); });
}

void Loop::record(std::string_view what, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const GpuDeviceLostError&) {
        // The device refused the call because it lost the context: the loss itself is reported once (by
        // the application when a new context arrives, else when the run ends), so each refusal it causes
        // is not a fault of its own, and a loss in a busy moment would otherwise bury that one line. This
        // holds after a new context arrived too: an application that shows its banner instead of
        // rebuilding keeps asking the lost one (a page opening, a picture arriving).
        return;
    } catch (const GpuContextLostError&) {
        // An object of a context long gone, while the surface's context is lost: the same loss.
        if (mStage.gpuSurfaces().front()->contextLost()) return;
    } catch (...) {
    }
    std::string line = "Uncaught error in " + std::string(what) + ": " + messageOf(error);
    trace(line);
    mErrors.push_back(std::move(line));
}

}  // namespace host
