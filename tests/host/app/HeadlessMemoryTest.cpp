// A long headless run on the real GPU keeps no frame's work: a window's swap ends the driver's frame, and
// headless the driver must be told as much, or the software driver queues every frame's draws (and the
// vertex storage each one reads) for as long as the run lasts.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>

#include "GpuScene.h"
#include "host/app/HeadlessDriver.h"

namespace {

// The C heap in use, the driver's allocations included.
std::size_t heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(HeadlessMemoryTest, ALongRunOnTheGpuKeepsTheHeapFlat) {
    host::HeadlessDriver driver{host::HeadlessDriver::Options{320, 200}};
    // A batch's worth of draws a frame, each from fresh vertex storage.
    app_test::GpuScene scene{driver.stage(), 0x00FF00, 0xFFFF00, 320, 200, 20};
    driver.runFrames(100);
    ASSERT_TRUE(driver.errors().empty()) << driver.errors().front();
    const std::size_t settled = heapInUse();
    driver.runFrames(1000);
    // Without the end of each frame the heap grew by about 100 KB a frame here.
    EXPECT_LT(heapInUse(), settled + 4 * 1024 * 1024) << "from " << settled << " bytes";
}

}  // namespace
