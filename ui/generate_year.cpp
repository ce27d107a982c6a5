#include "ui/generate_year.h"

#include "frame/message_box.h"
#include "pages/bounded_text.h"
#include "pages/page_writer.h"
#include "res/messages.h"
#include "ui/output_directory.h"

namespace {

// A page's path: the Output directory, a month index of up to two digits, ".htm", the
// terminator.
constexpr std::size_t kPagePathSize = kOutputDirectoryMax + 2 + 4 + 1;

// The path in the ANSI code page, which holds it exactly: the Output directory's rule.
void reportCannotWrite(HWND owner, const wchar_t* path) {
    char bytes[kPagePathSize];
    if (WideCharToMultiByte(CP_ACP, 0, path, -1, bytes, sizeof bytes, nullptr, nullptr) == 0)
        bytes[0] = '\0';
    char message[sizeof kCannotWriteFilePrefix + kPagePathSize];
    showMessage(owner, BoundedText(message).append(kCannotWriteFilePrefix).append(bytes).text(),
                MB_ICONERROR);
}

} // namespace

int generateYear(HWND owner, std::int32_t year, int firstWeekday, const wchar_t* directory) {
    wchar_t path[kPagePathSize];
    WriteResult result = writePageSet(year, firstWeekday, directory, path, kPagePathSize);
    switch (result.failure) {
    case WriteFailure::kNone: return 0;
    case WriteFailure::kInvalidFirstDay:
        showMessage(owner, kInvalidFirstDayMessage, MB_ICONERROR);
        return -1;
    case WriteFailure::kPathTooLong:
    case WriteFailure::kNotOpened:
    case WriteFailure::kNotWritten: break;
    }
    reportCannotWrite(owner, path);
    return -1;
}
