/*
 * Keeps two arrays in step, so that an index found in keys also addresses values. Inserting
 * enlarges both before writing to either and raises count last, so a failed allocation leaves the
 * entries intact. Erasing closes the gap in both, then trims them.
 */
#include "frame/pair_map.h"

#include <cstring>
#include <new>

#include "frame/heap.h"

namespace {

template <class T> T* resized(T* block, std::int32_t count) {
    return static_cast<T*>(heapReallocate(block, static_cast<std::size_t>(count) * sizeof(T)));
}

// Shrinking may fail too; the larger block then stays in use.
template <class T> void shrinkTo(T*& block, std::int32_t count) {
    // Resizing to zero bytes could return null, which would look like a failure, so the empty case
    // releases the block itself.
    if (count == 0) {
        heapRelease(block);
        block = nullptr;
    } else if (T* smaller = resized(block, count)) {
        block = smaller;
    }
}

} // namespace

PairMap* PairMap::create() {
    void* block = heapReallocate(nullptr, sizeof(PairMap));
    return block ? new (block) PairMap : nullptr;
}

void PairMap::destroy(PairMap* map) {
    // The map was built by placement new, so its destructor is called by hand before its memory
    // goes.
    map->~PairMap();
    heapRelease(map);
}

bool PairMap::insert(Key key, Value value) {
    Key* newKeys = resized(keys, count + 1);
    if (!newKeys) return false;
    // From here on `keys` may hold one spare entry, which the next change trims again.
    keys = newKeys;
    Value* newValues = resized(values, count + 1);
    if (!newValues) return false;
    values = newValues;
    keys[count] = key;
    values[count] = value;
    ++count;
    return true;
}

bool PairMap::erase(Key key) {
    int index = indexOf(key);
    if (index < 0) return false;
    // With count 5 and index 1, following is 3: entries 2 to 4 move down one place, in order.
    int following = count - index - 1;
    std::memmove(keys + index, keys + index + 1, following * sizeof(Key));
    std::memmove(values + index, values + index + 1, following * sizeof(Value));
    --count;
    shrinkTo(keys, count);
    shrinkTo(values, count);
    return true;
}

PairMap::Value PairMap::valueFor(Key key) const {
    int index = indexOf(key);
    return index < 0 ? nullptr : values[index];
}

int PairMap::indexOf(Key key) const {
    for (int index = 0; index < count; ++index)
        if (keys[index] == key) return index;
    return -1;
}

void PairMap::releaseArrays() {
    heapRelease(keys);
    heapRelease(values);
    keys = nullptr;
    values = nullptr;
    count = 0;
}
