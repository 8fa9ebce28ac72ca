/*
 * Holds the one process-wide broadcast source, built on first use.
 */
#include "host/core/FrameBroadcast.h"

namespace host {

EventSource& FrameBroadcast::source() {
    static EventSource broadcast;
    return broadcast;
}

}  // namespace host
