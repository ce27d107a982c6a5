#include "pages/folder_rules.h"

#include <cwchar>
#include <iterator>

#include <windows.h>

namespace {

// Exact only without best-fit look-alikes and default characters. The UTF-8 code page
// refuses both flags (and the used-default flag); there an unpaired surrogate is what
// cannot be converted.
int convertExactly(const wchar_t* text, int length, char* bytes, int size) {
    if (GetACP() == CP_UTF8)
        return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, bytes, size,
                                   nullptr, nullptr);
    BOOL usedDefault = FALSE;
    int converted = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text, length, bytes, size,
                                        nullptr, &usedDefault);
    return usedDefault ? 0 : converted;
}

} // namespace

DirectoryVerdict writerDirectoryOf(const wchar_t* text, std::size_t length,
                                   char (&directory)[kDirectoryMax + 1]) {
    directory[0] = '\0';
    // Every character takes at least one byte, so a longer text cannot fit.
    if (length > kDirectoryMax) return DirectoryVerdict::kTooLong;
    // Room for a backslash after the longest text that fits without one.
    wchar_t completed[kDirectoryMax + 2];
    std::wmemcpy(completed, text, length);
    completed[length] = L'\0';
    appendFinalBackslash(completed, std::size(completed));
    int count = static_cast<int>(std::wcslen(completed));
    if (count > static_cast<int>(kDirectoryMax)) return DirectoryVerdict::kTooLong;

    int bytes = convertExactly(completed, count, nullptr, 0);
    if (bytes <= 0) return DirectoryVerdict::kNotInCodePage;
    if (bytes > static_cast<int>(kDirectoryMax)) return DirectoryVerdict::kTooLong;
    if (convertExactly(completed, count, directory, bytes) != bytes) {
        directory[0] = '\0';
        return DirectoryVerdict::kNotInCodePage;
    }
    directory[bytes] = '\0';
    return DirectoryVerdict::kUsable;
}
