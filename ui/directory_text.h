// The Output directory as the page writer wants it: trailing white space cut off, and a
// final backslash, since the writer puts page names straight after the directory.
#pragma once

#include <cstddef>

// Cuts trailing white space (space, tab, LF, VT, FF, CR; never a byte from 0x80 up) off
// `text`, whose length is `length`, in place.
void trimTrailingSpace(char* text, std::size_t length);

// Appends a backslash unless the text already ends with one; an empty text becomes "\".
// `size` is the buffer's size, which must leave room for it.
void appendFinalBackslash(char* text, std::size_t size);
