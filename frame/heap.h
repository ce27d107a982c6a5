// The general-purpose heap that the frame's containers allocate from, with a seam through
// which tests make allocations fail.
#pragma once

#include <cstddef>

// Resizes `block` (allocates when it is null). Null when the heap is exhausted, and then
// `block` is left as it was.
void* heapReallocate(void* block, std::size_t bytes);
void heapRelease(void* block);

using HeapReallocator = void* (*)(void* block, std::size_t bytes);

// Installs the function heapReallocate calls and returns the one it called before.
HeapReallocator setHeapReallocator(HeapReallocator reallocator);
