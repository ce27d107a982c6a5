// The window program's own rule for its Output directory: trimmed, with a final
// backslash, and no more than kOutputDirectoryMax bytes in the ANSI code page, converted
// exactly (no look-alike of a character the code page lacks, which would name another
// folder). The page writer itself takes any path that Windows allows.
#pragma once

#include <cstddef>

// The longest Output directory, final backslash included: 259 bytes and the backslash.
inline constexpr std::size_t kOutputDirectoryMax = 260;

enum class DirectoryVerdict {
    kUsable,
    kTooLong,       // more than kOutputDirectoryMax bytes with the final backslash
    kNotInCodePage, // a character the code page holds only as a look-alike, or not at all
};

// Completes `text` (`length` wide characters, already trimmed) with a final backslash into
// `directory`, when the ANSI code page holds it exactly in at most kOutputDirectoryMax
// bytes. Unless the verdict is kUsable, `directory` holds "".
DirectoryVerdict outputDirectoryOf(const wchar_t* text, std::size_t length,
                                   wchar_t (&directory)[kOutputDirectoryMax + 1]);
