// TestHeap: while it exists, the frame's heap is one that tests can watch and make fail.
// It knows the blocks it has handed out and not seen released, and fails the calls it is
// told to fail.
#pragma once

#include <cstddef>
#include <functional>
#include <map>

#include "frame/heap.h"

class TestHeap {
public:
    using Failing = std::function<bool(int call, const void* block, std::size_t bytes)>;

    TestHeap();
    ~TestHeap();
    TestHeap(const TestHeap&) = delete;
    TestHeap& operator=(const TestHeap&) = delete;

    // Every reallocation for which `failing` answers true fails; calls count from 0.
    void failWhen(Failing failing) { this->failing = std::move(failing); }
    void failCall(int call) {
        failWhen([call](int n, const void*, std::size_t) { return n == call; });
    }
    // Shrinking an existing block fails.
    void failShrinks() {
        failWhen([this](int, const void* block, std::size_t bytes) {
            return block && bytes < sizeOf(block);
        });
    }

    int reallocations() const { return calls; }
    std::size_t liveBlocks() const { return live.size(); }
    std::size_t sizeOf(const void* block) const;

private:
    static void* reallocate(void* block, std::size_t bytes);
    static void release(void* block);

    HeapFunctions previous;
    Failing failing;
    std::map<const void*, std::size_t> live;
    int calls = 0;
};
