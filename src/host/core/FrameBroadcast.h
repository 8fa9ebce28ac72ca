#pragma once
// The platform's "enterFrame" broadcast to objects that are on no display list: an engine that runs
// beside the application (the tween engine) listens here instead of on a stage it does not know.
//
// Both drivers dispatch "enterFrame" on it once per loop turn, just before the native stage's own
// "enterFrame", so what such an engine writes is drawn in the same turn.
#include "host/core/EventSource.h"

namespace host {

struct FrameBroadcast {
    FrameBroadcast() = delete;

    static EventSource& source();
};

}  // namespace host
