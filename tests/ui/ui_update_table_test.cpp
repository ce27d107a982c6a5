/*
 * Checks the memory behind an update table: a state array sized from a map that ends with
 * kUpdateMapEnd, and a growing list of container windows. TestHeap counts the live blocks and can
 * make a chosen allocation fail, which shows both what teardown releases and what a failure leaves
 * behind. Where leaks are counted, the table lives in an inner scope, so that its destructor has
 * run before the last count.
 */
#include "ui/ui_update_table.h"

#include <gtest/gtest.h>

#include "tests/harness/test_heap.h"

namespace {

const UpdateMapEntry kEmptyMap[] = {{kUpdateMapEnd, 0}};
const UpdateMapEntry kThreeEntries[] = {{10, 0}, {11, 0}, {12, 0}, {kUpdateMapEnd, 0}};

// Made-up handles, 0x1001 for n = 1: never null, and used here only to be stored and compared.
HWND someWindow(int n) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x1000 + n)); }

TEST(UiUpdateTable, BuildsOneZeroedRecordPerEntryTheEndIncluded) {
    TestHeap heap;
    {
        UiUpdateTable table(kThreeEntries);
        ASSERT_NE(table.entryState, nullptr);
        // Three entries and the end marker make four records.
        EXPECT_EQ(heap.sizeOf(table.entryState), 4 * sizeof(UpdateState));
        for (int entry = 0; entry < 4; ++entry) {
            EXPECT_EQ(table.entryState[entry].flags, 0);
            EXPECT_EQ(table.entryState[entry].value, 0u);
        }
        EXPECT_EQ(table.tableFlags, 0);
        EXPECT_EQ(table.containers.items, nullptr);
        UiUpdateTable empty(kEmptyMap);
        EXPECT_EQ(heap.sizeOf(empty.entryState), sizeof(UpdateState));
    }
    EXPECT_EQ(heap.liveBlocks(), 0u);
}

TEST(UiUpdateTable, WithoutMemoryTheStateStaysNull) {
    TestHeap heap;
    // Calls count from 0, so this fails the first one; it must be set before the table is built.
    heap.failCall(0);
    UiUpdateTable table(kThreeEntries);
    EXPECT_EQ(table.entryState, nullptr);
}

TEST(UiUpdateTable, TeardownReleasesTheBlocksTheRecordsOwn) {
    TestHeap heap;
    {
        UiUpdateTable table(kThreeEntries);
        for (int entry : {0, 2}) {
            // The flag marks value as a heap block that the record owns. Records 1 and 3 stay
            // unflagged.
            table.entryState[entry].flags = kOwnsBlock;
            table.entryState[entry].value =
                reinterpret_cast<std::uintptr_t>(heapReallocate(nullptr, 16));
        }
        table.addContainer(someWindow(1));
        // The state array, the two owned blocks and the container list.
        EXPECT_EQ(heap.liveBlocks(), 4u);
    }
    EXPECT_EQ(heap.liveBlocks(), 0u);
}

TEST(UiUpdateTable, AddContainerRefusesANullWindow) {
    UiUpdateTable table(kEmptyMap);
    EXPECT_FALSE(table.addContainer(nullptr));
    EXPECT_EQ(table.containers.count, 0);
    EXPECT_EQ(table.containers.items, nullptr);
}

TEST(UiUpdateTable, ContainersGrowByDoublingWithElementType4) {
    UiUpdateTable table(kEmptyMap);
    ASSERT_TRUE(table.addContainer(someWindow(1)));
    ASSERT_TRUE(table.addContainer(someWindow(2)));
    // Capacity goes 1, 2, 4: the second record fills it exactly.
    EXPECT_EQ(table.containers.capacity, 2);
    ASSERT_TRUE(table.addContainer(someWindow(3)));
    EXPECT_EQ(table.containers.capacity, 4) << "the third record grows it from 2 to 4";
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(table.containers[n].window, someWindow(n + 1));
        EXPECT_EQ(table.containers[n].elementType, 4);
    }
}

TEST(UiUpdateTable, AddContainerWithoutMemoryChangesNothing) {
    TestHeap heap;
    UiUpdateTable table(kEmptyMap);
    ASSERT_TRUE(table.addContainer(someWindow(1)));
    // The number of calls made so far is the index of the next one, so the growth for the second
    // window fails.
    heap.failCall(heap.reallocations());
    EXPECT_FALSE(table.addContainer(someWindow(2)));
    EXPECT_EQ(table.containers.count, 1);
    EXPECT_EQ(table.containers.capacity, 1);
}

} // namespace
