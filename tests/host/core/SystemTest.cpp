#include <gtest/gtest.h>

#include <malloc.h>
#include <cstdlib>
#include <cstring>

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

namespace {

// Whether a block of `bytes` comes from a mapping of its own rather than from the heap.
bool mappedApart(std::size_t bytes) {
    const std::size_t before = mallinfo2().hblkhd;
    auto* block = static_cast<volatile char*>(std::malloc(bytes));
    block[0] = 1;
    const bool mapped = mallinfo2().hblkhd >= before + bytes;
    std::free(const_cast<char*>(block));
    return mapped;
}

// The sanitizer brings an allocator of its own, which the C library's settings do not reach.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLibraryAllocator = false;
#else
constexpr bool kLibraryAllocator = true;
#endif

}  // namespace

TEST(System, TheGameAllocatorKeepsLargeBlocksInTheHeapUntilItsGuardGoes) {
    if (!kLibraryAllocator) GTEST_SKIP() << "the sanitizer's allocator is not the C library's";
    // Larger than the C library ever lets its own threshold grow (32 MB), smaller than a 4096 x 4096 picture.
    constexpr std::size_t large = 40 << 20;
    ASSERT_EQ(System::allocator(), System::Allocator::Standard);
    EXPECT_TRUE(mappedApart(large));
    {
        const auto game = System::useAllocator(System::Allocator::Game);
        EXPECT_EQ(System::allocator(), System::Allocator::Game);
        EXPECT_FALSE(mappedApart(large));
        {
            const auto standard = System::useAllocator(System::Allocator::Standard);
            EXPECT_TRUE(mappedApart(large));
        }
        EXPECT_EQ(System::allocator(), System::Allocator::Game);
        EXPECT_FALSE(mappedApart(large));
    }
    EXPECT_EQ(System::allocator(), System::Allocator::Standard);
    EXPECT_TRUE(mappedApart(large));
}

TEST(System, UnderTheGameAllocatorAHeapAtRestGivesItsFreeMemoryBack) {
    if (!kLibraryAllocator) GTEST_SKIP() << "the sanitizer's allocator is not the C library's";
    constexpr std::size_t page = 32 << 20, held = 2 << 20;
    const auto game = System::useAllocator(System::Allocator::Game);
    System::gc();
    // Held across a collection: the heap moves.
    void* other = std::malloc(held);
    std::memset(other, 1, held);
    System::gc();
    // A page's blocks, freed and kept for the next page.
    void* blocks = std::malloc(page);
    std::memset(blocks, 1, page);
    std::free(blocks);
    System::gc();
    // Kept at the first collection that finds the heap still, given back at the second.
    const std::uint32_t kept = System::totalMemory();
    System::gc();
    EXPECT_LT(System::totalMemory() + page / 2, kept);
    std::free(other);
}
