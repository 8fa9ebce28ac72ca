// The soak on the GLES device: resident memory then also takes in what the GPU driver keeps, which the
// recording device never sees (a headless frame that did not end in the driver grew it by about 90 KB a
// frame; page turns under an allocator that kept every freed block grew it by 3 MB a turn).
#include <gtest/gtest.h>

#include "SoakCheck.h"
#include "support/Sanitizer.h"

namespace game::test {
namespace {

TEST(SoakOnTheGpu, ResidentMemoryStaysFlatToo) {
    if (test_support::kAddressSanitizer)
        GTEST_SKIP() << "the sanitizer holds freed memory back on purpose: resident memory says nothing here";
    checkSoak(host::HeadlessDriver::Device::Gles);
}

TEST(SoakOnTheGpu, PageTurnsKeepResidentMemoryFlat) {
    if (test_support::kAddressSanitizer)
        GTEST_SKIP() << "the sanitizer holds freed memory back on purpose: resident memory says nothing here";
    checkPageTurns(host::HeadlessDriver::Device::Gles);
}

}  // namespace
}  // namespace game::test
