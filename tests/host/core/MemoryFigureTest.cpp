/*
 * Checks that the memory figure is a live reading, and that a replacement applies only while the
 * object returned by replace() exists.
 */
#include <gtest/gtest.h>

#include "host/core/MemoryFigure.h"

using host::MemoryFigure;

TEST(MemoryFigure, IsTheResidentSetUnlessReplacedForAWhile) {
    const std::uint32_t resident = MemoryFigure::residentBytes();
    EXPECT_GT(resident, 1u << 20);  // a test binary holds more than a megabyte
    {
        const auto fixed = MemoryFigure::replace([] { return 10482180u; });
        EXPECT_EQ(MemoryFigure::residentBytes(), 10482180u);
    }
    EXPECT_NE(MemoryFigure::residentBytes(), 10482180u);
}
