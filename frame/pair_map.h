// PairMap: a small map from 32-bit keys to pointers, kept as two parallel arrays in the
// order of insertion. Both arrays are resized to the exact count on every change, and
// lookups are linear: it is meant for a handful of entries (one per thread with a loop).
#pragma once

#include <cstdint>

class PairMap {
public:
    using Key = std::uint32_t;
    using Value = void*;

    PairMap() = default;
    PairMap(const PairMap&) = delete;
    PairMap& operator=(const PairMap&) = delete;
    ~PairMap() { releaseArrays(); }

    // A map on the heap, or null when the heap is exhausted.
    static PairMap* create();
    // Frees the arrays and the map itself.
    static void destroy(PairMap* map);

    // Appends the entry, even when the key is already there. False when the heap is
    // exhausted; the entries are then unchanged.
    bool insert(Key key, Value value);
    // Removes the first entry with this key; false when there is none.
    bool erase(Key key);
    // The value of the first entry with this key; null when there is none.
    Value valueFor(Key key) const;

    Key* keys = nullptr; // null while the map is empty
    Value* values = nullptr;
    std::int32_t count = 0;

private:
    int indexOf(Key key) const;
    void releaseArrays();
};
