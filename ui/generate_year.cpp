#include "ui/generate_year.h"

#include "frame/message_box.h"
#include "pages/bounded_text.h"
#include "pages/page_writer.h"
#include "res/messages.h"

namespace {

void reportCannotWrite(HWND owner, const char* path) {
    char message[sizeof kCannotWriteFilePrefix + kPagePathSize];
    showMessage(owner, BoundedText(message).append(kCannotWriteFilePrefix).append(path).text(),
                MB_ICONERROR);
}

} // namespace

int generateYear(HWND owner, std::int32_t year, int firstWeekday, const char* directory) {
    char path[kPagePathSize];
    WriteResult result = writePageSet(year, firstWeekday, directory, path, sizeof path);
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
