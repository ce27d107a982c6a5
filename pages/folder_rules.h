// What a folder's name must be for the page writer, for both programs: trailing white space
// cut off, and a final separator, since the writer puts page names straight after it. The
// rules work on 8-bit and on wide text alike.
#pragma once

#include <cstddef>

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
