/*
 * Builds the names of temporary files from a process id and a try number, and recognises such
 * names by their shape alone, without looking at the process or the file.
 */
#include "pages/temporary_name.h"

#include <cstring>

// Process 1234 on try 1 gives 13 + 4 + 2 + 4 = 23 characters; the terminator is not counted.
std::size_t temporaryName(char (&name)[kTemporaryNameMax + 1], unsigned long processId,
                          int attempt) {
    char digits[10];
    std::size_t count = 0;
    // Runs at least once, so that process 0 gives "0". Digits come lowest first and are copied out
    // backwards below.
    do {
        digits[count++] = static_cast<char>('0' + processId % 10);
        processId /= 10;
    } while (processId != 0 && count < sizeof digits);
    char* at = name;
    std::memcpy(at, kTemporaryPrefix, sizeof kTemporaryPrefix - 1);
    at += sizeof kTemporaryPrefix - 1;
    while (count > 0)
        *at++ = digits[--count];
    if (attempt > 0) {
        *at++ = '-';
        *at++ = static_cast<char>('0' + attempt % 10);
    }
    std::memcpy(at, kTemporarySuffix, sizeof kTemporarySuffix);
    return static_cast<std::size_t>(at - name) + sizeof kTemporarySuffix - 1;
}

namespace {

// The prefix, digits, perhaps a dash and more digits, the suffix.
template <class Char> bool isTemporaryText(const Char* name) {
    std::size_t length = 0;
    while (name[length] != 0)
        ++length;
    std::size_t prefix = sizeof kTemporaryPrefix - 1, suffix = sizeof kTemporarySuffix - 1;
    // Requires something between prefix and suffix, and keeps the subtractions below from
    // wrapping.
    if (length <= prefix + suffix) return false;
    for (std::size_t at = 0; at < prefix; ++at)
        if (name[at] != static_cast<Char>(kTemporaryPrefix[at])) return false;
    for (std::size_t at = 0; at < suffix; ++at)
        if (name[length - suffix + at] != static_cast<Char>(kTemporarySuffix[at])) return false;
    bool dash = false;
    for (std::size_t at = prefix; at < length - suffix; ++at) {
        bool digit = name[at] >= '0' && name[at] <= '9';
        // One dash is allowed, with a digit on both sides: "12-3" passes, "-3" and "12-" do not.
        bool firstDash = name[at] == '-' && !dash && at > prefix && at + 1 < length - suffix;
        if (!digit && !firstDash) return false;
        dash = dash || firstDash;
    }
    return true;
}

} // namespace

bool isTemporaryName(const char* name) { return isTemporaryText(name); }
bool isTemporaryName(const wchar_t* name) { return isTemporaryText(name); }
