// The Output directory as the page writer takes it: the field's wide text, completed with a
// final backslash, in the bytes of the ANSI code page, converted exactly, and no longer
// than the writer takes.
#pragma once

#include <cstddef>

#include "pages/page_format.h"

enum class DirectoryVerdict {
    kUsable,
    kTooLong,       // more than kDirectoryMax bytes with the final backslash
    kNotInCodePage, // a character the code page holds only as a look-alike, or not at all
};

// Completes `text` (`length` wide characters, already trimmed) with a final backslash and
// converts it into `directory`. Unless the verdict is kUsable, `directory` holds "".
DirectoryVerdict writerDirectoryOf(const wchar_t* text, std::size_t length,
                                   char (&directory)[kDirectoryMax + 1]);
