// BoundedText: text put together from pieces in a buffer of fixed size, without printf.
// What does not fit is cut off, as snprintf cuts it, and the text is marked as cut: a
// caller checks once, at the end, and never takes a shortened text for a whole one. The
// text is terminated at every step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class BoundedText {
public:
    BoundedText(char* buffer, std::size_t size);
    template <std::size_t Size>
    explicit BoundedText(char (&buffer)[Size]) : BoundedText(buffer, Size) {}
    BoundedText(const BoundedText&) = delete;
    BoundedText& operator=(const BoundedText&) = delete;

    // Inline, so that a constant text's length is known where it is appended, not measured
    // again at every call.
    BoundedText& append(const char* text) { return append(text, std::strlen(text)); }
    BoundedText& append(const char* text, std::size_t length);
    // In decimal, with a minus sign when negative.
    BoundedText& appendNumber(std::int32_t number);

    // False once a piece did not fit.
    bool whole() const { return !cut; }
    const char* text() const { return buffer; }
    std::size_t length() const { return used; }

private:
    char* buffer;
    std::size_t size;
    std::size_t used = 0;
    bool cut = false;
};
