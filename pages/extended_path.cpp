/*
 * Rewrites a full path in place: the way it starts picks the prefix, the room is checked, then the
 * text is shifted and the prefix put before it.
 */
#include "pages/extended_path.h"

#include <cwchar>

namespace {

constexpr wchar_t kPrefix[] = L"\\\\?\\";
constexpr wchar_t kUncPrefix[] = L"\\\\?\\UNC\\";

// The length of a constant text, without its terminator.
template <std::size_t Size> constexpr std::size_t lengthOf(const wchar_t (&)[Size]) {
    return Size - 1;
}

} // namespace

std::size_t toExtendedForm(wchar_t* path, std::size_t length, std::size_t size) {
    bool unc = length >= 2 && path[0] == L'\\' && path[1] == L'\\';
    if (unc && length >= 4 && (path[2] == L'?' || path[2] == L'.') && path[3] == L'\\') {
        if (length >= size || length > kExtendedPathMax) return 0;
        path[length] = L'\0';
        return length;
    }
    // "\\server\share" keeps its name after "\\?\UNC\"; "C:\..." all of it after "\\?\".
    const wchar_t* prefix = unc ? kUncPrefix : kPrefix;
    std::size_t prefixLength = unc ? lengthOf(kUncPrefix) : lengthOf(kPrefix);
    // The two leading backslashes are dropped, since the UNC prefix ends with its own: "\\s\d", 5
    // characters, keeps 3 and becomes 8 + 3 = 11.
    std::size_t kept = unc ? length - 2 : length;
    std::size_t extended = prefixLength + kept;
    if (extended >= size || extended > kExtendedPathMax) return 0;
    // Moved before the prefix overwrites its old place; the ranges can overlap, hence wmemmove.
    std::wmemmove(path + prefixLength, path + (length - kept), kept);
    std::wmemcpy(path, prefix, prefixLength);
    path[extended] = L'\0';
    return extended;
}
