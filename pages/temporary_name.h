// The name of a page's temporary file: a dot-file, which no page is and no user picks, with
// the program's name and the writer's process id, and when that name is taken a second
// number after a dash (process ids repeat across containers and machines that share a
// folder): ".monthwright-1234.tmp", ".monthwright-1234-1.tmp".
#pragma once

#include <cstddef>

inline constexpr char kTemporaryPrefix[] = ".monthwright-";
inline constexpr char kTemporarySuffix[] = ".tmp";
// The longest name: the prefix, a process id of up to ten digits, a dash and a digit,
// the suffix.
inline constexpr std::size_t kTemporaryNameMax =
    sizeof kTemporaryPrefix - 1 + 10 + 2 + sizeof kTemporarySuffix - 1;
// The names a writer tries, the first without a second number.
inline constexpr int kTemporaryNames = 10;

// The name of try `attempt` (0 to kTemporaryNames - 1) of the process `processId`, into
// `name`; its length.
std::size_t temporaryName(char (&name)[kTemporaryNameMax + 1], unsigned long processId,
                          int attempt);

// Whether a file's name (8-bit, or wide on Windows) is one of these.
bool isTemporaryName(const char* name);
bool isTemporaryName(const wchar_t* name);
