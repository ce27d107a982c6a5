#include "console/formatted.h"

#include <charconv>
#include <cstdarg>
#include <cstring>

namespace {

template <class Number> void appendNumber(std::string& text, Number number) {
    char digits[24];
    std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, end.ptr);
}

// The conversion at `at`, just after its '%'; where the format goes on after it.
const char* appendConversion(std::string& text, const char* at, std::va_list& arguments) {
    if (*at == 's') {
        text += va_arg(arguments, const char*);
    } else if (*at == 'd') {
        appendNumber(text, va_arg(arguments, int));
    } else if (*at == 'u') {
        appendNumber(text, va_arg(arguments, unsigned));
    } else if (std::strncmp(at, "lld", 3) == 0) {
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
    for (const char* at = format; *at != '\0';) {
        const char* conversion = std::strchr(at, '%');
        if (!conversion) {
            text += at;
            break;
        }
        text.append(at, conversion);
        at = appendConversion(text, conversion + 1, arguments);
    }
    va_end(arguments);
    return text;
}
