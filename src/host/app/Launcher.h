#pragma once
// Runs the application as the command line asks: picks the driver, hands the stage to `start` (the
// application's entry, which puts its main object on the stage), feeds the script, and writes the
// captures.
#include <functional>
#include <string_view>

#include "host/app/AppOptions.h"

namespace host {

class NativeStage;

struct Launcher {
    Launcher() = delete;

    using Start = std::function<void(NativeStage&)>;

    // The reason traced when a run ends with its device context lost and not replaced.
    static constexpr std::string_view CONTEXT_LOST =
        "The run failed on a lost device context: it was never restored";

    // The exit status: 0, or 1 when the application showed a fatal error or the device context was lost
    // and not restored (either traced as the reason), or a headless run saw a native callback fail.
    // Raises host::Error subclasses for what stops a run before it starts (no window, unreadable script,
    // missing assets folder).
    static int run(const AppOptions& options, const Start& start);
};

}  // namespace host
