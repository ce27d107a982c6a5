// Reading UTF-8 a character at a time, for the writers that put text into their own form.
#pragma once

#include <string_view>

// The code point at `at`, which moves past it. A byte that starts no whole character
// stands for itself (as in Latin-1), so that any bytes read as some text.
char32_t nextCodePoint(std::string_view text, std::size_t& at);
