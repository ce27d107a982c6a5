/*
 * Trims both ends by moving the two offsets inward, then builds the value digit by digit and
 * stores it only once every character has passed.
 */
#include "pages/year_text.h"

namespace {

bool isBlank(wchar_t character) { return character == L' ' || character == L'\t'; }

} // namespace

bool yearFromText(const wchar_t* text, std::size_t length, std::uint32_t& year) {
    std::size_t start = 0;
    while (start < length && isBlank(text[start]))
        ++start;
    while (length > start && isBlank(text[length - 1]))
        --length;
    if (start == length) return false;
    std::uint64_t value = 0;
    for (std::size_t at = start; at < length; ++at) {
        if (text[at] < L'0' || text[at] > L'9') return false;
        value = value * 10 + static_cast<std::uint64_t>(text[at] - L'0');
        // Tested after each digit, so the 64-bit value cannot wrap, however long the text.
        if (value > UINT32_MAX) return false;
    }
    year = static_cast<std::uint32_t>(value);
    return true;
}
