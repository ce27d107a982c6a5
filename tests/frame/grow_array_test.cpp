/*
 * Checks how a growable array takes, keeps and gives back its memory, through a test heap that
 * counts reallocations and can make a chosen one fail. Where a test uses the heap, it is declared
 * before the array, so the array is destroyed first, while the heap is still there.
 */
#include "frame/grow_array.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/harness/test_heap.h"

namespace {

TEST(GrowArray, DoublesWhenFullStartingFromOne) {
    TestHeap heap;
    GrowArray<int> array;
    std::vector<int> capacities;
    for (int value = 0; value < 5; ++value) {
        ASSERT_TRUE(array.append(value));
        capacities.push_back(array.capacity);
    }
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8}));
    EXPECT_EQ(heap.reallocations(), 4) << "grows on the 1st, 2nd, 3rd and 5th append";
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(array[index], index);
}

TEST(GrowArray, FailedGrowthLeavesTheArrayAsItWas) {
    TestHeap heap;
    GrowArray<int> array;
    ASSERT_TRUE(array.append(10));
    ASSERT_TRUE(array.append(20));
    int* items = array.items;
    // Calls are numbered from 0, so the count so far names the next one. The two appends made
    // calls 0 and 1, and this fails call 2, the growth from 2 to 4.
    heap.failCall(heap.reallocations());
    EXPECT_FALSE(array.append(30));
    EXPECT_EQ(array.items, items);
    EXPECT_EQ(array.count, 2);
    EXPECT_EQ(array.capacity, 2);
    EXPECT_EQ(array[1], 20);
    heap.failWhen(nullptr);
    EXPECT_TRUE(array.append(30)) << "works again once the heap does";
    EXPECT_EQ(array[2], 30);
}

TEST(GrowArray, FirstAppendFailingLeavesItEmpty) {
    TestHeap heap;
    heap.failCall(0);
    GrowArray<int> array;
    EXPECT_FALSE(array.append(1));
    EXPECT_EQ(array.items, nullptr);
    EXPECT_EQ(array.count, 0);
    EXPECT_EQ(array.capacity, 0);
}

TEST(GrowArray, ClearFreesAndEmpties) {
    TestHeap heap;
    GrowArray<int> array;
    array.clear();
    EXPECT_EQ(array.items, nullptr);
    for (int value = 0; value < 3; ++value)
        array.append(value);
    // Three appends take the capacity through 1, 2 and 4, yet one block is live, since each growth
    // replaces the block before it.
    EXPECT_EQ(heap.liveBlocks(), 1u);
    array.clear();
    EXPECT_EQ(heap.liveBlocks(), 0u);
    EXPECT_EQ(array.items, nullptr);
    EXPECT_EQ(array.count, 0);
    EXPECT_EQ(array.capacity, 0);
}

// Elements are copied in: later changes to the source do not reach the array.
TEST(GrowArray, StoresCopiesOfRecords) {
    struct Record {
        void* window;
        unsigned short type;
    };
    GrowArray<Record> array;
    Record record = {&record, 4};
    ASSERT_TRUE(array.append(record));
    record.type = 9;
    EXPECT_EQ(array[0].type, 4);
    EXPECT_EQ(array[0].window, &record);
}

} // namespace
