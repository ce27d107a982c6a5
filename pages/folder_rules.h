// What a folder's name must be for the page writer, for both programs: trailing white space
// cut off, a final separator, since the writer puts page names straight after it, and on
// Windows no more than kDirectoryMax bytes of the ANSI code page, converted exactly. The text
// rules work on 8-bit and on wide text: Windows applies them to the wide text, where each
// character is still whole (in a double-byte code page a character's second byte may be 0x5C,
// the byte of the backslash).
#pragma once

#include <cstddef>

// The longest directory the page writer takes, final backslash included.
inline constexpr std::size_t kDirectoryMax = 260;

// Exactly the C locale's white space: space, tab, LF, VT, FF, CR. The bytes of other code
// pages, and all other characters, stay text.
template <class Char> constexpr bool isTrailingSpace(Char character) {
    switch (character) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r': return true;
    default: return false;
    }
}

// Cuts trailing white space off `text`, whose length is `length`, in place; returns the
// new length.
template <class Char> std::size_t trimTrailingSpace(Char* text, std::size_t length) {
    while (length > 0 && isTrailingSpace(text[length - 1]))
        --length;
    text[length] = 0;
    return length;
}

// Appends a backslash unless the text already ends with one; an empty text becomes "\".
// `size` is the buffer's size; without room for the backslash the text stays as it is.
template <class Char> void appendFinalBackslash(Char* text, std::size_t size) {
    std::size_t length = 0;
    while (text[length] != 0)
        ++length;
    if (length > 0 && text[length - 1] == '\\') return;
    if (length + 1 < size) {
        text[length] = '\\';
        text[length + 1] = 0;
    }
}

enum class DirectoryVerdict {
    kUsable,
    kTooLong,       // more than kDirectoryMax bytes with the final backslash
    kNotInCodePage, // a character the code page holds only as a look-alike, or not at all
};

#ifdef _WIN32
// Completes `text` (`length` wide characters, already trimmed) with a final backslash and
// converts it exactly into `directory`, in the ANSI code page (folder_rules_windows.cpp).
// Unless the verdict is kUsable, `directory` holds "".
DirectoryVerdict writerDirectoryOf(const wchar_t* text, std::size_t length,
                                   char (&directory)[kDirectoryMax + 1]);
#endif
