/*
 * Copies pieces into the caller's buffer until one is cut, after which later pieces are dropped.
 */
#include "pages/bounded_text.h"

#include <charconv>
#include <cstring>

BoundedText::BoundedText(char* buffer, std::size_t size) : buffer(buffer), size(size) {
    if (size > 0)
        buffer[0] = '\0';
    else
        cut = true;
}

BoundedText& BoundedText::append(const char* text, std::size_t length) {
    if (cut) return *this;
    // One byte stays for the terminator.
    std::size_t room = size - 1 - used;
    // With size 8 and used 5, room is 2, so "abc" is stored as "ab".
    if (length > room) {
        length = room;
        cut = true;
    }
    std::memcpy(buffer + used, text, length);
    used += length;
    buffer[used] = '\0';
    return *this;
}

BoundedText& BoundedText::appendNumber(std::int32_t number) {
    // Room for the longest 32-bit number, so the conversion cannot run out.
    char digits[sizeof "-2147483648"];
    std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, number);
    return append(digits, static_cast<std::size_t>(result.ptr - digits));
}
