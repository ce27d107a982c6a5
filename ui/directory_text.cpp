#include "ui/directory_text.h"

#include <cstring>

namespace {

// Exactly the C locale's white space: the bytes of other code pages stay text.
bool isWhiteSpace(char character) {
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

} // namespace

void trimTrailingSpace(char* text, std::size_t length) {
    while (length > 0 && isWhiteSpace(text[length - 1]))
        --length;
    text[length] = '\0';
}

void appendFinalBackslash(char* text, std::size_t size) {
    std::size_t length = std::strlen(text);
    if (length > 0 && text[length - 1] == '\\') return;
    if (length + 1 < size) {
        text[length] = '\\';
        text[length + 1] = '\0';
    }
}
