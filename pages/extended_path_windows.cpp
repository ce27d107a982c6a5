/*
 * Makes a path full, then prefixes it in the same buffer.
 */
#include "pages/extended_path.h"

#include <windows.h>

std::size_t extendedPathOf(const wchar_t* path, wchar_t* extended, std::size_t size) {
    DWORD length = GetFullPathNameW(path, static_cast<DWORD>(size), extended, nullptr);
    // When the buffer is too small, the call returns the size needed.
    if (length == 0 || length >= size) return 0;
    return toExtendedForm(extended, length, size);
}
