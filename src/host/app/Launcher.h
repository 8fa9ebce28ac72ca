#pragma once
// Runs the application as the command line asks: picks the driver, hands the stage to `start` (the
// application's entry, which puts its main object on the stage), feeds the script, and writes the
// captures.
#include <functional>

#include "host/app/AppOptions.h"

namespace host {

class NativeStage;

struct Launcher {
    Launcher() = delete;

    using Start = std::function<void(NativeStage&)>;

    // The exit status: 0, or 1 when the application showed a fatal error (traced as the reason) or a
    // headless run saw a native callback fail. Raises host::Error
    // subclasses for what stops a run before it starts (no window, unreadable script, missing assets
    // folder).
    static int run(const AppOptions& options, const Start& start);
};

}  // namespace host
