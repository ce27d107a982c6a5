/*
 * Checks a map that keeps keys and values in two parallel arrays and answers null for a key it
 * does not hold. The tests read the arrays and the count directly, and use a test heap to measure
 * blocks, find leaks and make reallocations fail. An insertion grows keys before values, which
 * lets a test choose by call number which of the two fails.
 */
#include "frame/pair_map.h"

#include <gtest/gtest.h>

#include "tests/harness/test_heap.h"

namespace {

int a, b, c;
void* const A = &a;
void* const B = &b;
void* const C = &c;

// Keys 1, 2, 3 with the values A, B, C.
void insertThree(PairMap& map) {
    // A failed ASSERT returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    ASSERT_TRUE(map.insert(1, A));
    ASSERT_TRUE(map.insert(2, B));
    ASSERT_TRUE(map.insert(3, C));
}

TEST(PairMap, EmptyMapHasNothing) {
    PairMap map;
    EXPECT_EQ(map.valueFor(7), nullptr);
    EXPECT_FALSE(map.erase(7));
}

TEST(PairMap, FindsTheValueOfAKey) {
    PairMap map;
    ASSERT_TRUE(map.insert(7, A));
    EXPECT_EQ(map.valueFor(7), A);
    EXPECT_EQ(map.valueFor(8), nullptr);
}

TEST(PairMap, RepeatedKeysAnswerInInsertionOrder) {
    PairMap map;
    ASSERT_TRUE(map.insert(7, A));
    ASSERT_TRUE(map.insert(7, B));
    EXPECT_EQ(map.count, 2);
    EXPECT_EQ(map.valueFor(7), A);
    // One call removes one entry, the oldest with that key, so B then answers for 7.
    EXPECT_TRUE(map.erase(7));
    EXPECT_EQ(map.valueFor(7), B);
    EXPECT_TRUE(map.erase(7));
    EXPECT_EQ(map.count, 0);
    EXPECT_FALSE(map.erase(7));
}

TEST(PairMap, ErasingTheOnlyEntryFreesBothArrays) {
    TestHeap heap;
    PairMap map;
    ASSERT_TRUE(map.insert(7, A));
    EXPECT_EQ(heap.liveBlocks(), 2u);
    ASSERT_TRUE(map.erase(7));
    EXPECT_EQ(map.keys, nullptr);
    EXPECT_EQ(map.values, nullptr);
    EXPECT_EQ(map.count, 0);
    EXPECT_EQ(heap.liveBlocks(), 0u);
}

TEST(PairMap, ErasingTheMiddleKeepsTheOthersInOrder) {
    TestHeap heap;
    PairMap map;
    ASSERT_NO_FATAL_FAILURE(insertThree(map));
    ASSERT_TRUE(map.erase(2));
    ASSERT_EQ(map.count, 2);
    EXPECT_EQ(map.keys[0], 1u);
    EXPECT_EQ(map.keys[1], 3u);
    EXPECT_EQ(map.values[0], A);
    EXPECT_EQ(map.values[1], C);
    EXPECT_EQ(heap.sizeOf(map.keys), 2 * sizeof(PairMap::Key)) << "arrays hold exactly count";
    EXPECT_EQ(heap.sizeOf(map.values), 2 * sizeof(PairMap::Value));
}

TEST(PairMap, ErasingAMissingKeyChangesNothing) {
    PairMap map;
    map.insert(1, A);
    map.insert(2, B);
    EXPECT_FALSE(map.erase(3));
    EXPECT_EQ(map.count, 2);
    EXPECT_EQ(map.valueFor(1), A);
    EXPECT_EQ(map.valueFor(2), B);
}

// Each failure of insert: the entries answer as before.
TEST(PairMap, FailedInsertLeavesTheEntries) {
    for (int failing : {0, 1}) {
        SCOPED_TRACE(failing == 0 ? "keys cannot grow" : "values cannot grow");
        TestHeap heap;
        PairMap map;
        ASSERT_TRUE(map.insert(1, A));
        // The count so far is the number of the next call: adding 0 fails the growth of keys,
        // adding 1 that of values after keys has grown.
        heap.failCall(heap.reallocations() + failing);
        EXPECT_FALSE(map.insert(2, B));
        EXPECT_EQ(map.count, 1);
        EXPECT_EQ(map.valueFor(1), A);
        EXPECT_EQ(map.valueFor(2), nullptr);
        heap.failWhen(nullptr);
        ASSERT_TRUE(map.insert(2, B)) << "and it takes entries again";
        EXPECT_EQ(map.valueFor(2), B);
        // Room for two keys, not three: a block already enlarged by the failed try does not grow
        // further on the second.
        EXPECT_EQ(heap.sizeOf(map.keys), 2 * sizeof(PairMap::Key));
    }
}

TEST(PairMap, FailedShrinksStillRemoveTheEntry) {
    TestHeap heap;
    PairMap map;
    ASSERT_NO_FATAL_FAILURE(insertThree(map));
    // Removal must not depend on getting a smaller block: the entries close up inside the old one,
    // and count tells how many are in use.
    heap.failShrinks();
    EXPECT_TRUE(map.erase(1));
    EXPECT_EQ(map.count, 2);
    EXPECT_EQ(map.valueFor(1), nullptr);
    EXPECT_EQ(map.valueFor(2), B);
    EXPECT_EQ(map.valueFor(3), C);
    EXPECT_EQ(heap.sizeOf(map.keys), 3 * sizeof(PairMap::Key)) << "the larger block stays";
}

TEST(PairMap, CreateAndDestroyOnTheHeap) {
    TestHeap heap;
    PairMap* map = PairMap::create();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->count, 0);
    EXPECT_EQ(map->keys, nullptr);
    map->insert(1, A);
    PairMap::destroy(map);
    EXPECT_EQ(heap.liveBlocks(), 0u);

    // The map object itself comes from the same heap, so failing the next call makes create return
    // null.
    heap.failCall(heap.reallocations());
    EXPECT_EQ(PairMap::create(), nullptr);
}

} // namespace
