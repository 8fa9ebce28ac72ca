#pragma once
// One recording context for a whole fuzzing run; its log is emptied on every call so a long run keeps
// a flat memory profile.
#include <memory>

#include "host/core/Scheduler.h"
#include "host/gpu/GpuSurface.h"
#include "host/gpu/RecordingGpuBackend.h"

namespace fuzz_gpu {

inline host::GpuContext& recordingContext() {
    static const auto log = std::make_shared<host::GpuCallLog>();
    static const host::Ref<host::GpuSurface> surface = [] {
        auto s = host::make<host::GpuSurface>(host::RecordingGpuBackend::factory(log));
        s->requestGpuContext();
        host::Scheduler::main().runDue(0);
        return s;
    }();
    log->clear();
    return *surface->gpuContext();
}

}  // namespace fuzz_gpu
