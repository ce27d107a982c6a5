// The C++ library's ways of failing, for the Windows exe without the exception machinery.
// The program throws nothing and catches nothing, yet the library's strings and vectors
// report their faults (and operator new its lack of memory) by throwing, and the code that
// throws brings in the exception classes, the unwinder and the thread library, several
// times the size of the program. Here each of those ends the program as an exception
// that nothing catches ends it (abort, status 3), after a line on standard error.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <windows.h>

#include "res/messages.h"

namespace {

void writeError(const char* text) {
    DWORD written;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written,
              nullptr);
}

// Writes nothing that needs memory, which may have run out.
[[noreturn]] void stop(const char* message, const char* detail) {
    writeError(kConsoleName);
    writeError(": ");
    writeError(message);
    writeError(detail);
    writeError("\r\n");
    std::abort();
}

[[noreturn]] void libraryFault(const char* what) { stop(kConsoleLibraryFault, what); }
[[noreturn]] void outOfMemory() { stop(kConsoleOutOfMemory, ""); }

} // namespace

// The throwing helpers of libstdc++ (bits/functexcept.h) that its strings and vectors call.
namespace std {
void __throw_bad_alloc() { outOfMemory(); }
void __throw_bad_array_new_length() { outOfMemory(); }
void __throw_logic_error(const char* what) { libraryFault(what); }
void __throw_length_error(const char* what) { libraryFault(what); }
void __throw_invalid_argument(const char* what) { libraryFault(what); }
void __throw_out_of_range(const char* what) { libraryFault(what); }
void __throw_out_of_range_fmt(const char* what, ...) { libraryFault(what); }
} // namespace std

// From GCC 13 on, libstdc++ keeps one member of its strings, _M_replace_cold, in its own
// instances even in C++20, and taking it from there brings all of them, exceptions and all.
// Instantiated here, it is built as the rest of the program is.
#if defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 13
template void std::string::_M_replace_cold(char*, size_type, const char*, const size_type,
                                           const size_type);
template void std::wstring::_M_replace_cold(wchar_t*, size_type, const wchar_t*, const size_type,
                                            const size_type);
#endif

void* operator new(std::size_t size) {
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) outOfMemory();
    return memory;
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
