// The soak on the GLES device: resident memory then also takes in what the GPU driver keeps, which the
// recording device never sees (a headless frame that did not end in the driver grew it by about 90 KB a
// frame; page turns under an allocator that kept every freed block grew it by 3 MB a turn).
#include <gtest/gtest.h>

#include "SoakCheck.h"

namespace game::test {
namespace {

TEST(SoakOnTheGpu, ResidentMemoryStaysFlatToo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer holds freed memory back on purpose: resident memory says nothing here";
#endif
    checkSoak(host::HeadlessDriver::Device::Gles);
}

TEST(SoakOnTheGpu, PageTurnsKeepResidentMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer holds freed memory back on purpose: resident memory says nothing here";
#endif
    checkPageTurns(host::HeadlessDriver::Device::Gles);
}

}  // namespace
}  // namespace game::test
