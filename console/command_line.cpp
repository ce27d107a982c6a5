/*
 * Skips the program's name, then walks the rest once, building each argument character by
 * character. Backslashes are kept and counted as they come, since only a quote after them changes
 * their meaning.
 */
#include "console/command_line.h"

namespace {

bool isBlank(wchar_t character) { return character == L' ' || character == L'\t'; }

} // namespace

std::vector<std::wstring> splitCommandLine(const wchar_t* line) {
    const wchar_t* at = line;
    if (*at == L'"') {
        ++at;
        while (*at != L'\0' && *at != L'"')
            ++at;
        if (*at == L'"') ++at;
    } else {
        while (*at != L'\0' && !isBlank(*at))
            ++at;
    }
    std::vector<std::wstring> arguments;
    while (*at != L'\0') {
        while (isBlank(*at))
            ++at;
        if (*at == L'\0') break;
        std::wstring argument;
        // 0 outside a quoted part, 1 inside one, 2 just after the quote that may close it.
        int quotes = 0;
        std::size_t backslashes = 0;
        for (; *at != L'\0' && !(isBlank(*at) && quotes == 0); ++at) {
            if (*at == L'\\') {
                argument += L'\\';
                ++backslashes;
                continue;
            }
            if (*at != L'"') {
                argument += *at;
                backslashes = 0;
                continue;
            }
            // Of 3 backslashes 3 - 3 / 2 = 2 stay, and the last of them becomes the quote; of 4, 2
            // stay and the quote opens or closes a part.
            argument.resize(argument.size() - backslashes / 2);
            if (backslashes % 2 == 1) {
                argument.back() = L'"';
            } else {
                ++quotes;
                // The quotes that follow at once: every third is one of the text.
                while (at[1] == L'"') {
                    ++at;
                    // In `"a""b"` the quote after a makes 2 and the next 3, so a quote is added
                    // and b stands outside.
                    if (++quotes == 3) {
                        argument += L'"';
                        quotes = 0;
                    }
                }
                if (quotes == 2) quotes = 0;
            }
            backslashes = 0;
        }
        arguments.push_back(argument);
    }
    return arguments;
}
