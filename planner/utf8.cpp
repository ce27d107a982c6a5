/*
 * Decodes one character, its length taken from the lead byte; `at` must be below text.size().
 */
#include "planner/utf8.h"

char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    int length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    // The mask drops the length bits: for C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // Past the end a 0 fails the continuation test below, so a cut-off character yields its
        // lead byte alone.
        unsigned char next =
            at + taken < text.size() ? static_cast<unsigned char>(text[at + taken]) : 0;
        if ((next & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        point = (point << 6) | (next & 0x3F);
    }
    at += length;
    return point;
}
