// UiUpdateTable: per-entry state for a dialog class's update map, and the container
// windows of the dialog. The main dialog's map is empty, so its table holds the end
// entry's state and the dialog's window, and releasing them is all that is done with it.
#pragma once

#include <cstdint>

#include "frame/grow_array.h"
#include "frame/windows_services.h"

struct UpdateMapEntry {
    std::uint16_t id; // kUpdateMapEnd ends the map
    std::uint16_t unused;
};
inline constexpr std::uint16_t kUpdateMapEnd = 0xFFFF;

struct UpdateState {
    std::uint16_t flags;
    std::uintptr_t value; // a heap block owned by the record when kOwnsBlock is set
};
inline constexpr std::uint16_t kOwnsBlock = 0x2000;

struct ContainerRecord {
    HWND window;
    std::uint16_t elementType;
};
inline constexpr std::uint16_t kWindowElement = 4;

class UiUpdateTable {
public:
    // `map` is the class's constant map; its state records start zero-filled.
    explicit UiUpdateTable(const UpdateMapEntry* map);
    UiUpdateTable(const UiUpdateTable&) = delete;
    UiUpdateTable& operator=(const UiUpdateTable&) = delete;
    // Releases the blocks the records own, then both arrays.
    ~UiUpdateTable();

    // False for a null window and when the heap is exhausted.
    bool addContainer(HWND window);

    GrowArray<ContainerRecord> containers;
    const UpdateMapEntry* updateMap;
    UpdateState* entryState = nullptr; // one per map entry, the end entry included
    std::uint16_t tableFlags = 0;
};
