// GrowArray: a growable array of plain elements, copied in by value. It starts empty,
// holds one element after the first append and doubles whenever it is full, so appending
// takes amortised constant time; it never shrinks before clear().
#pragma once

#include <cstddef>
#include <type_traits>

#include "frame/heap.h"

template <class Element> class GrowArray {
    static_assert(std::is_trivially_copyable_v<Element>, "elements are moved with realloc");

public:
    GrowArray() = default;
    GrowArray(const GrowArray&) = delete;
    GrowArray& operator=(const GrowArray&) = delete;
    ~GrowArray() { clear(); }

    // False when the heap is exhausted; the array is then as it was.
    bool append(const Element& element) {
        if (count == capacity && !grow()) return false;
        items[count] = element;
        ++count;
        return true;
    }

    void clear() {
        heapRelease(items);
        items = nullptr;
        count = 0;
        capacity = 0;
    }

    Element& operator[](int index) { return items[index]; }
    const Element& operator[](int index) const { return items[index]; }

    Element* items = nullptr; // null until the first append and after clear()
    int count = 0;
    int capacity = 0; // 0 or a power of two

private:
    bool grow() {
        int newCapacity = capacity == 0 ? 1 : 2 * count;
        void* block =
            heapReallocate(items, static_cast<std::size_t>(newCapacity) * sizeof(Element));
        if (!block) return false;
        items = static_cast<Element*>(block);
        capacity = newCapacity;
        return true;
    }
};
