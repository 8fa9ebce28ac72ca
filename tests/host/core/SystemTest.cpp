#include <gtest/gtest.h>

#include "host/core/System.h"

using host::System;

TEST(System, TotalMemoryIsTheResidentSetUnlessReplacedForAWhile) {
    EXPECT_GT(System::totalMemory(), 1u << 20);  // a test binary holds more than a megabyte
    {
        const auto fixed = System::replaceTotalMemory([] { return 10482180u; });
        EXPECT_EQ(System::totalMemory(), 10482180u);
    }
    EXPECT_NE(System::totalMemory(), 10482180u);
}
