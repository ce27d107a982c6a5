// The ASCII tests the command line is read with, on text of either character type: digits,
// and names compared exactly or in any case of their letters. No locale may make another
// character match.
#pragma once

#include <string_view>

template <class Char> bool isAsciiDigit(Char character) {
    return character >= '0' && character <= '9';
}

template <class Char> Char asciiLowerCase(Char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<Char>(character - 'A' + 'a')
                                                : character;
}

enum class LetterCase { kExact, kEither };

// Whether `text` is `ascii`, character for character; with kEither, the ASCII letters
// in either case.
template <class Char>
bool isAsciiText(std::basic_string_view<Char> text, std::string_view ascii,
                 LetterCase letters = LetterCase::kExact) {
    if (text.size() != ascii.size()) return false;
    for (std::size_t at = 0; at < ascii.size(); ++at) {
        Char wanted = static_cast<Char>(ascii[at]);
        bool same = letters == LetterCase::kExact
                        ? text[at] == wanted
                        : asciiLowerCase(text[at]) == asciiLowerCase(wanted);
        if (!same) return false;
    }
    return true;
}
