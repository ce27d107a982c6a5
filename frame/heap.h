// The general-purpose heap that the frame's containers allocate from, with a seam through
// which tests make allocations fail and see what is released.
#pragma once

#include <cstddef>

// Resizes `block` (allocates when it is null). Null when the heap is exhausted, and then
// `block` is left as it was.
void* heapReallocate(void* block, std::size_t bytes);
// Frees `block`; nothing happens for null.
void heapRelease(void* block);

struct HeapFunctions {
    void* (*reallocate)(void* block, std::size_t bytes);
    void (*release)(void* block);
};

// Installs the functions the two above call and returns those they called before; null
// members stand for the standard library's.
HeapFunctions setHeapFunctions(HeapFunctions functions);
