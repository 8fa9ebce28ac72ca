#include <gtest/gtest.h>

#include <vector>

#include "host/core/InlineVector.h"

namespace {

struct Record {
    int key;
    double value;
};

std::vector<int> keysOf(const host::InlineVector<Record, 2>& records) {
    std::vector<int> keys;
    for (const Record& record : records) keys.push_back(record.key);
    return keys;
}

}  // namespace

// Growing past the inline slots, erasing, clearing and refilling must keep every value and its order,
// in the inline storage and on the heap alike.
TEST(InlineVector, KeepsValuesInOrderAcrossGrowthErasureAndReuse) {
    host::InlineVector<Record, 2> records;
    EXPECT_TRUE(records.empty());
    for (int key = 0; key < 7; ++key) records.push_back({key, key * 0.5});
    EXPECT_EQ(keysOf(records), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(records[6].value, 3.0);

    EXPECT_EQ(records.eraseIf([](const Record& r) { return r.key % 3 == 0; }), 3u);
    EXPECT_EQ(keysOf(records), (std::vector<int>{1, 2, 4, 5}));

    records.clear();
    EXPECT_TRUE(records.empty());
    records.push_back({9, 1.0});
    EXPECT_EQ(keysOf(records), (std::vector<int>{9}));
}

// An appended value read from the vector itself must survive the growth that the append causes.
TEST(InlineVector, AppendingOneOfItsOwnValuesWhileGrowingCopiesTheValueFirst) {
    host::InlineVector<Record, 2> records;
    records.push_back({1, 1.5});
    records.push_back({2, 2.5});
    records.push_back(records[0]);  // the inline slots are full: this moves everything to the heap
    records.push_back(records[2]);
    EXPECT_EQ(keysOf(records), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(records[3].value, 1.5);
}
