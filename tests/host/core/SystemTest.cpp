#include <gtest/gtest.h>

#include <malloc.h>
#include <cstdlib>
#include <cstring>

#include "host/core/System.h"
#include "support/Sanitizer.h"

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

// A block of `bytes` written through, kept from the optimiser: the pointer escapes into an asm statement
// that may read all memory, so the allocation, its writes and its release all happen as written (an
// optimised build drops a malloc, memset and free it can see through).
void* filled(std::size_t bytes) {
    void* block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

// Whether a block of `bytes` comes from a mapping of its own rather than from the heap.
bool mappedApart(std::size_t bytes) {
    const std::size_t before = mallinfo2().hblkhd;
    void* block = filled(bytes);
    const bool mapped = mallinfo2().hblkhd >= before + bytes;
    std::free(block);
    return mapped;
}

// The sanitizer brings an allocator of its own, which the C library's settings do not reach.
constexpr bool kLibraryAllocator = !test_support::kAddressSanitizer;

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

// Two runs in one process, one after the other: each guard puts back the heap's rest with its setting, so
// the second run's heap rests as the first's did (it would otherwise go on counting from the first run's
// rest, past the collection that gives memory back).
TEST(System, UnderTheGameAllocatorAHeapAtRestGivesItsFreeMemoryBackRunAfterRun) {
    if (!kLibraryAllocator) GTEST_SKIP() << "the sanitizer's allocator is not the C library's";
    constexpr std::size_t page = 32 << 20, held = 2 << 20;
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        const auto game = System::useAllocator(System::Allocator::Game);
        // Held across the first collection: the heap moves (a test's own heap is too small to).
        void* other = filled(held);
        System::gc();
        // A page's blocks, made and freed between two collections: kept for the next page.
        std::free(filled(page));
        System::gc();
        // Kept at the first collection that finds the heap still, given back at the second.
        const std::uint32_t kept = System::totalMemory();
        System::gc();
        EXPECT_LT(System::totalMemory() + page / 2, kept);
        std::free(other);
    }
}
