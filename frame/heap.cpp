#include "frame/heap.h"

#include <cstdlib>

namespace {

void* standardReallocate(void* block, std::size_t bytes) { return std::realloc(block, bytes); }

HeapReallocator gReallocator = standardReallocate;

} // namespace

void* heapReallocate(void* block, std::size_t bytes) { return gReallocator(block, bytes); }

void heapRelease(void* block) { std::free(block); }

HeapReallocator setHeapReallocator(HeapReallocator reallocator) {
    HeapReallocator previous = gReallocator;
    gReallocator = reallocator ? reallocator : standardReallocate;
    return previous;
}
