// DispatchStub: 13 bytes of 32-bit x86 code that Windows calls as a dialog's procedure.
// They put the dialog object in place of the window argument and jump to the object's
// procedure, so dispatch needs no lookup:
//     mov dword ptr [esp+4], object
//     jmp target
//
// Stubs live in memory of their own: each one is written while its page is read-write,
// then the page is made execute-read before the stub is used. No page is ever writable
// and executable at once, and each stub has a page to itself, so writing one never stops
// another thread's stub from running. Released pages are reused.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct DispatchStub {
    std::uint8_t storeOpcode[4]; // C7 44 24 04: mov dword ptr [esp+4], imm32
    std::uint32_t object;
    std::uint8_t jumpOpcode; // E9: jmp rel32
    std::int32_t jumpOffset; // target - (address of the stub + 13)
};
#pragma pack(pop)
static_assert(sizeof(DispatchStub) == 13);

// A stub that passes `object` on to `target`, ready to run; null when no memory for
// code could be had.
DispatchStub* createDispatchStub(const void* object, const void* target);

// Gives the stub's page back. Nothing may call the stub afterwards.
void releaseDispatchStub(DispatchStub* stub);
