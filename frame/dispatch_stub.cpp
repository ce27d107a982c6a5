/*
 * Hands out pages for stubs from a linked list of reserved blocks. Creating a stub takes a slot,
 * commits its page, writes the code and then turns the page executable; releasing one runs the
 * other way. The lock covers only the search and the bookkeeping, because a taken slot belongs to
 * its caller alone.
 */
#include "frame/dispatch_stub.h"

#include "frame/heap.h"
#include "frame/windows_services.h"

namespace {

constexpr SIZE_T kSlotBytes = 4096; // a page, the unit that protection applies to
constexpr int kSlotsPerBlock = 16;  // 64 KB, the unit in which Windows reserves addresses

// Reserved address space for sixteen stubs; a slot's page is committed while in use.
struct SlotBlock {
    BYTE* base;
    std::uint32_t taken; // bit n: slot n holds a stub
    SlotBlock* next;
};

SRWLOCK gSlotLock = SRWLOCK_INIT;
SlotBlock* gSlotBlocks = nullptr;

class SlotsLocked {
public:
    SlotsLocked() { AcquireSRWLockExclusive(&gSlotLock); }
    ~SlotsLocked() { ReleaseSRWLockExclusive(&gSlotLock); }
    SlotsLocked(const SlotsLocked&) = delete;
    SlotsLocked& operator=(const SlotsLocked&) = delete;
};

// The lowest clear bit wins: with taken at 0x5, slot 1 is claimed, taken becomes 0x7 and the
// result is base + 4096. The caller holds gSlotLock.
BYTE* claimFreeSlot(SlotBlock& block) {
    for (int slot = 0; slot < kSlotsPerBlock; ++slot) {
        std::uint32_t bit = 1u << slot;
        if (!(block.taken & bit)) {
            block.taken |= bit;
            return block.base + slot * kSlotBytes;
        }
    }
    return nullptr;
}

SlotBlock* reserveBlock() {
    void* base = VirtualAlloc(nullptr, kSlotBytes * kSlotsPerBlock, MEM_RESERVE, PAGE_NOACCESS);
    if (!base) return nullptr;
    auto* block = static_cast<SlotBlock*>(heapReallocate(nullptr, sizeof(SlotBlock)));
    if (!block) {
        VirtualFree(base, 0, MEM_RELEASE);
        return nullptr;
    }
    *block = {static_cast<BYTE*>(base), 0, gSlotBlocks};
    gSlotBlocks = block;
    return block;
}

BYTE* takeSlot() {
    SlotsLocked locked;
    for (SlotBlock* block = gSlotBlocks; block; block = block->next)
        if (BYTE* slot = claimFreeSlot(*block)) return slot;
    SlotBlock* block = reserveBlock();
    return block ? claimFreeSlot(*block) : nullptr;
}

void giveBackSlot(BYTE* slot) {
    SlotsLocked locked;
    for (SlotBlock* block = gSlotBlocks; block; block = block->next) {
        if (slot >= block->base && slot < block->base + kSlotBytes * kSlotsPerBlock) {
            // An address 8192 bytes past base is slot 2, so bit 2 is cleared.
            block->taken &= ~(1u << ((slot - block->base) / kSlotBytes));
            return;
        }
    }
}

// The jump counts from the end of the stub: at home 0x10000 with target 0x20000 the offset is
// 0x20000 - 0x1000D = 0xFFF3.
DispatchStub stubCode(const void* object, const void* target, const BYTE* home) {
    auto address = [](const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
    return {{0xC7, 0x44, 0x24, 0x04},
            static_cast<std::uint32_t>(address(object)),
            0xE9,
            static_cast<std::int32_t>(address(target) - (address(home) + sizeof(DispatchStub)))};
}

} // namespace

DispatchStub* createDispatchStub(const void* object, const void* target) {
    BYTE* slot = takeSlot();
    if (!slot) return nullptr;
    DWORD previousProtection;
    if (!VirtualAlloc(slot, kSlotBytes, MEM_COMMIT, PAGE_READWRITE)) {
        giveBackSlot(slot);
        return nullptr;
    }
    auto* stub = reinterpret_cast<DispatchStub*>(slot);
    *stub = stubCode(object, target, slot);
    if (!VirtualProtect(slot, kSlotBytes, PAGE_EXECUTE_READ, &previousProtection)) {
        VirtualFree(slot, kSlotBytes, MEM_DECOMMIT);
        giveBackSlot(slot);
        return nullptr;
    }
    // A reused address may still have old instructions cached.
    FlushInstructionCache(GetCurrentProcess(), stub, sizeof(DispatchStub));
    return stub;
}

void releaseDispatchStub(DispatchStub* stub) {
    if (!stub) return;
    BYTE* slot = reinterpret_cast<BYTE*>(stub);
    // Decommitting comes first: once the slot is given back, another thread may claim it and
    // commit its page, which this call would then take away.
    VirtualFree(slot, kSlotBytes, MEM_DECOMMIT);
    giveBackSlot(slot);
}
