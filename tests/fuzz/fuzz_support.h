// What the fuzz targets share: failing with a message, wide text made from the fuzzer's
// bytes, and the C library's printf into a std::string, the reference for formatted text.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

// A broken rule ends the run: libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: broken: %s\n  ", __FILE__, __LINE__, #condition);         \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fputc('\n', stderr);                                                              \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// A byte below 0x80 is that character. A byte from 0x80 on begins a character of its own:
// its low four bits and the next two bytes (low byte first) give any value up to 0xFFFFF,
// such as the full-width digits, the ideographic space, or a character whose low byte is a
// blank or a backslash (U+0120, U+015C, U+8868). A zero byte is a zero character.
inline std::wstring wideText(const std::string& bytes) {
    std::wstring text;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        unsigned char byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            text += static_cast<wchar_t>(byte);
            continue;
        }
        unsigned value = (byte & 0x0Fu) << 16;
        if (at + 1 < bytes.size()) value |= static_cast<unsigned char>(bytes[++at]);
        if (at + 1 < bytes.size())
            value |= static_cast<unsigned>(static_cast<unsigned char>(bytes[++at])) << 8;
        text += static_cast<wchar_t>(value);
    }
    return text;
}

// snprintf's whole output, however long.
inline std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string printed(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list again;
    va_copy(again, arguments);
    int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), format, again);
    va_end(again);
    text.pop_back();
    return text;
}

// `text` as snprintf cuts it into a buffer of `size`; `fits` says whether all of it did.
inline std::string cutAsPrintfCuts(const std::string& text, std::size_t size, bool& fits) {
    std::string buffer(size, '\0');
    int length = std::snprintf(size ? &buffer[0] : nullptr, size, "%s", text.c_str());
    fits = static_cast<std::size_t>(length) < size;
    return size ? buffer.c_str() : "";
}

// Text for a message: printable ASCII as it is, every other character as \x{hex}.
template <class Char> std::string shown(const std::basic_string<Char>& text) {
    std::string shown;
    for (Char character : text) {
        unsigned long code = static_cast<unsigned long>(character);
        if (sizeof(Char) == 1) code &= 0xFF;
        if (code >= 0x20 && code < 0x7F && code != '\\')
            shown += static_cast<char>(code);
        else
            shown += printed("\\x{%lx}", code);
    }
    return shown;
}
