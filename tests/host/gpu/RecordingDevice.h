#pragma once
// A surface on the recording device with its context delivered, and the helpers most device tests need.
#include <memory>

#include <gtest/gtest.h>

#include "host/core/Scheduler.h"
#include "host/gpu/GpuSurface.h"
#include "host/gpu/RecordingGpuBackend.h"

namespace gpu_test {

class RecordingDevice : public ::testing::Test {
protected:
    void SetUp() override {
        host::Scheduler::main().clear();
        surface = host::make<host::GpuSurface>(host::RecordingGpuBackend::factory(log));
        surface->requestGpuContext("auto", "baselineConstrained");
        turn();
        context = surface->gpuContext();
        ASSERT_NE(context, nullptr);
        log->clear();
    }
    void TearDown() override { host::Scheduler::main().clear(); }

    // One loop turn: runs what was posted before it.
    static void turn() { host::Scheduler::main().runDue(0); }

    std::shared_ptr<host::GpuCallLog> log = std::make_shared<host::GpuCallLog>();
    host::Ref<host::GpuSurface> surface;
    host::GpuContext* context = nullptr;
};

}  // namespace gpu_test
