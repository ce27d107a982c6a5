/*
 * Passes the frame's heap calls through static functions, which have no object of their own and so
 * find the current instance, with its counter and map, through gInstalled.
 */
#include "tests/harness/test_heap.h"

#include <cstdlib>

namespace {

TestHeap* gInstalled = nullptr;

} // namespace

TestHeap::TestHeap() {
    previous = setHeapFunctions({reallocate, release});
    gInstalled = this;
}

TestHeap::~TestHeap() {
    setHeapFunctions(previous);
    gInstalled = nullptr;
}

std::size_t TestHeap::sizeOf(const void* block) const {
    auto found = live.find(block);
    return found == live.end() ? 0 : found->second;
}

void* TestHeap::reallocate(void* block, std::size_t bytes) {
    TestHeap& heap = *gInstalled;
    int call = heap.calls++;
    if (heap.failing && heap.failing(call, block, bytes)) return nullptr;
    void* resized = std::realloc(block, bytes);
    if (!resized) return nullptr;
    // Only after realloc succeeds: a failed resize leaves the old block valid, so it must stay in
    // the map.
    heap.live.erase(block);
    heap.live[resized] = bytes;
    return resized;
}

void TestHeap::release(void* block) {
    gInstalled->live.erase(block);
    std::free(block);
}
