/*
 * Estimates a text's width by decoding it one code point at a time and adding one or two units for
 * each.
 */
#include "planner/text_width.h"

#include "planner/utf8.h"

bool isWideCharacter(char32_t point) {
    return (point >= 0x1100 && point <= 0x115F) || (point >= 0x2E80 && point <= 0xA4CF) ||
           (point >= 0xAC00 && point <= 0xD7A3) || (point >= 0xF900 && point <= 0xFAFF) ||
           (point >= 0xFE30 && point <= 0xFE4F) || (point >= 0xFF00 && point <= 0xFF60) ||
           (point >= 0xFFE0 && point <= 0xFFE6) || (point >= 0x20000 && point <= 0x3FFFD);
}

int textWidthUnits(std::string_view text) {
    int units = 0;
    // nextCodePoint moves `at` on by at least one byte, so the loop ends even on malformed text.
    for (std::size_t at = 0; at < text.size();)
        units += isWideCharacter(nextCodePoint(text, at)) ? 2 : 1;
    return units;
}
