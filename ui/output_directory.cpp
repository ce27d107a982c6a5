#include "ui/output_directory.h"

#include <cwchar>

#include <windows.h>

#include "pages/folder_rules.h"

namespace {

// The bytes of `text` in the ANSI code page, exactly: without best-fit look-alikes and
// default characters; 0 when that cannot be. The UTF-8 code page refuses both flags (and
// the used-default flag); there an unpaired surrogate is what cannot be converted.
int exactAnsiLength(const wchar_t* text, int length) {
    if (GetACP() == CP_UTF8)
        return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, nullptr, 0, nullptr,
                                   nullptr);
    BOOL usedDefault = FALSE;
    int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text, length, nullptr, 0, nullptr,
                                    &usedDefault);
    return usedDefault ? 0 : bytes;
}

} // namespace

DirectoryVerdict outputDirectoryOf(const wchar_t* text, std::size_t length,
                                   wchar_t (&directory)[kOutputDirectoryMax + 1]) {
    directory[0] = L'\0';
    // Every character takes at least one byte, so a longer text cannot fit.
    if (length > kOutputDirectoryMax) return DirectoryVerdict::kTooLong;
    wchar_t completed[kOutputDirectoryMax + 2];
    std::wmemcpy(completed, text, length);
    completed[length] = L'\0';
    appendFinalBackslash(completed, sizeof completed / sizeof *completed);
    int count = static_cast<int>(std::wcslen(completed));
    if (count > static_cast<int>(kOutputDirectoryMax)) return DirectoryVerdict::kTooLong;

    int bytes = exactAnsiLength(completed, count);
    if (bytes <= 0) return DirectoryVerdict::kNotInCodePage;
    if (bytes > static_cast<int>(kOutputDirectoryMax)) return DirectoryVerdict::kTooLong;
    std::wmemcpy(directory, completed, static_cast<std::size_t>(count) + 1);
    return DirectoryVerdict::kUsable;
}
