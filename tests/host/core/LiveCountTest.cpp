/*
 * Checks a per-class count of living objects, kept by a member that counts itself as its owner is
 * constructed, copied, moved and destroyed. The Counted checks are relative to a starting figure,
 * so objects alive elsewhere do not disturb them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "host/core/LiveCount.h"

namespace {

struct Counted {
    [[no_unique_address]] host::LiveCount<Counted> liveCount;
    int value = 0;
};
struct Derived : Counted {};
struct Other {
    [[no_unique_address]] host::LiveCount<Other> liveCount;
};

using Live = host::LiveCount<Counted>;

TEST(LiveCount, FollowsEveryWayAnObjectComesAndGoes) {
    const std::size_t before = Live::live();
    {
        Counted made;
        Counted copied(made);
        Counted moved(std::move(made));
        EXPECT_EQ(Live::live(), before + 3);
        copied = moved;  // assignment makes no object
        EXPECT_EQ(Live::live(), before + 3);
        std::optional<Derived> derived(std::in_place);
        EXPECT_EQ(Live::live(), before + 4) << "a subclass counts as its base";
        derived.reset();
        EXPECT_EQ(Live::live(), before + 3);
        std::vector<Counted> grown(5);
        grown.resize(50);  // reallocation moves and destroys, leaving 50
        // The three locals and the vector's 50 elements; a missed destruction during reallocation
        // would make it more.
        EXPECT_EQ(Live::live(), before + 53);
    }
    EXPECT_EQ(Live::live(), before);
}

TEST(LiveCount, EachClassHasItsOwnCountAndTheMemberTakesNoSpace) {
    const std::size_t counted = Live::live();
    Other other;
    EXPECT_EQ(host::LiveCount<Other>::live(), 1u);
    EXPECT_EQ(Live::live(), counted);
    // Holds only because the empty member is declared [[no_unique_address]]; otherwise it would
    // take a byte plus padding.
    EXPECT_EQ(sizeof(Counted), sizeof(int));
}

}  // namespace
