#include "console/formatted.h"

#include <cstdarg>
#include <cstdint>

namespace {

// Divided by ten in 16-bit steps, each within 32 bits: on a 32-bit target a 64-bit
// division would bring libgcc's, which is larger than this file.
void appendDigits(std::string& text, std::uint64_t number) {
    char digits[20];
    char* start = digits + sizeof digits;
    do {
        std::uint32_t high = static_cast<std::uint32_t>(number >> 32);
        std::uint32_t low = static_cast<std::uint32_t>(number);
        std::uint32_t upper = (high % 10) << 16 | low >> 16;
        std::uint32_t lower = (upper % 10) << 16 | (low & 0xFFFF);
        *--start = static_cast<char>('0' + lower % 10);
        number = std::uint64_t{high / 10} << 32 | (upper / 10) << 16 | lower / 10;
    } while (number != 0);
    text.append(start, digits + sizeof digits);
}

void appendNumber(std::string& text, long long number) {
    std::uint64_t magnitude = static_cast<std::uint64_t>(number);
    if (number < 0) {
        text += '-';
        magnitude = 0 - magnitude;
    }
    appendDigits(text, magnitude);
}

// The conversion at `at`, just after its '%'; where the format goes on after it.
const char* appendConversion(std::string& text, const char* at, std::va_list& arguments) {
    if (*at == 's') {
        text += va_arg(arguments, const char*);
    } else if (*at == 'd') {
        appendNumber(text, va_arg(arguments, int));
    } else if (*at == 'u') {
        appendDigits(text, va_arg(arguments, unsigned));
    } else if (at[0] == 'l' && at[1] == 'l' && at[2] == 'd') {
        appendNumber(text, va_arg(arguments, long long));
        return at + 3;
    } else if (*at == '%') {
        text += '%';
    } else {
        text += '%';
        if (*at == '\0') return at;
        text += *at;
    }
    return at + 1;
}

} // namespace

std::string formatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text;
    // A character at a time, with no C library string function to import.
    for (const char* at = format; *at != '\0';) {
        if (*at == '%')
            at = appendConversion(text, at + 1, arguments);
        else
            text += *at++;
    }
    va_end(arguments);
    return text;
}
