/*
 * Sends every allocation through a replaceable pair of function pointers.
 */
#include "frame/heap.h"

#include <cstdlib>

namespace {

void* standardReallocate(void* block, std::size_t bytes) { return std::realloc(block, bytes); }

void standardRelease(void* block) { std::free(block); }

HeapFunctions gHeap = {standardReallocate, standardRelease};

} // namespace

void* heapReallocate(void* block, std::size_t bytes) { return gHeap.reallocate(block, bytes); }

void heapRelease(void* block) {
    // An installed release function therefore never sees null.
    if (block) gHeap.release(block);
}

HeapFunctions setHeapFunctions(HeapFunctions functions) {
    HeapFunctions previous = gHeap;
    // Each member falls back separately, so one function can be replaced while the other stays
    // standard.
    gHeap.reallocate = functions.reallocate ? functions.reallocate : standardReallocate;
    gHeap.release = functions.release ? functions.release : standardRelease;
    return previous;
}
