#pragma once
// Runs the application as the command line asks: picks the driver, hands the stage to `start` (the
// application's entry, which puts its main object on the stage), feeds the script, writes the captures,
// and ends the run (endRun) before the driver closes, also when the run stops on an error.
#include <functional>
#include <string_view>

#include "host/app/AppOptions.h"

namespace host {

class NativeStage;

struct Launcher {
    Launcher() = delete;

    using Start = std::function<void(NativeStage&)>;
    // The application's part of the end of a run: it lets go of what the process-wide engines above the
    // host still hold of the run (tweens with their completions, caches of pictures).
    using End = std::function<void()>;

    // The reason traced when a run ends with its device context lost and not replaced.
    static constexpr std::string_view CONTEXT_LOST =
        "The run failed on a lost device context: it was never restored";
    // The start of the line traced when ending the run failed; the error's message follows.
    static constexpr std::string_view END_FAILED = "The run failed while ending: ";
    // Why ending failed when work of the run would not stop scheduling more as it was let go; its count
    // comes first.
    static constexpr std::string_view WORK_LEFT =
        " timers and tasks were still scheduling more after the scheduler's rounds of clearing";

    // The exit status, decided once the run has ended (endRun): 0, or 1 when the application showed a
    // fatal error or the device context was lost and not restored (either traced as the reason), when
    // ending the run failed (END_FAILED), or a headless run saw a native callback fail. Raises host::Error
    // subclasses for what stops a run before it starts (no window, unreadable script, missing assets
    // folder), and passes on an error that stops it midway (a capture that cannot be written) once the
    // run has ended.
    static int run(const AppOptions& options, const Start& start, const End& end = {});

    // The end of a run, at whatever moment it comes: nothing of the run may be left for the static
    // destruction of the process, where the engines that an object's release calls into may be gone
    // already. So, while every engine is still alive, in this order:
    // 1. the decode worker drops its queue and finishes the job in hand;
    // 2. the main object leaves the stage (it disposes what it shows);
    // 3. the run's timers, posted tasks and pending decode completions are dropped, and what their
    //    release schedules (Scheduler::clear);
    // 4. `end`: the application's engines let go. An object released here may still call into them
    //    (a screen ending its scope), and finds them alive;
    // 5. what those releases scheduled is dropped too. Work that would never stop scheduling more is
    //    left, and the end fails with IllegalOperationError "<count>" WORK_LEFT.
    // Idempotent. Tests end a run at a chosen moment through this same function.
    static void endRun(NativeStage& stage, const End& end);
};

}  // namespace host
