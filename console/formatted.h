// printf-like text for the messages of monthwright-pages, without the C library's printf
// family: mingw-w64's, which the Windows exe would link in, is larger than the rest of it.
#pragma once

#include <string>

// `format` with its conversions replaced by the arguments that follow, as printf would
// replace them. It knows the conversions that the messages use (res/messages.h): %s,
// %d, %u, %lld and %%; any other '%' is kept as it is, with the character after it.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
