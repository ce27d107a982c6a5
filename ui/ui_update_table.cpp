/*
 * Allocates one zeroed state record per map entry, matched to the map by index, and on destruction
 * walks the two together to free what flagged records own.
 */
#include "ui/ui_update_table.h"

#include <cstring>

#include "frame/heap.h"

namespace {

// Counts the end entry too, so a map holding only kUpdateMapEnd gives 1; without that entry the
// scan would run past the array.
int entriesUpToEnd(const UpdateMapEntry* map) {
    int entries = 1;
    while (map[entries - 1].id != kUpdateMapEnd)
        ++entries;
    return entries;
}

} // namespace

UiUpdateTable::UiUpdateTable(const UpdateMapEntry* map) : updateMap(map) {
    std::size_t bytes = entriesUpToEnd(map) * sizeof(UpdateState);
    entryState = static_cast<UpdateState*>(heapReallocate(nullptr, bytes));
    // Clear flags keep the destructor from releasing a value that was not set.
    if (entryState) std::memset(entryState, 0, bytes);
}

UiUpdateTable::~UiUpdateTable() {
    if (updateMap && entryState) {
        for (int entry = 0; updateMap[entry].id != kUpdateMapEnd; ++entry) {
            if (entryState[entry].flags & kOwnsBlock)
                heapRelease(reinterpret_cast<void*>(entryState[entry].value));
        }
    }
    // Comes after the loop, which reads the owned blocks' addresses from this array.
    heapRelease(entryState);
    containers.clear();
}

bool UiUpdateTable::addContainer(HWND window) {
    return window && containers.append({window, kWindowElement});
}
