#include "pages/page_writer.h"

#include <cstdio>

#include "frame/message_box.h"
#include "pages/page_set.h"
#include "res/messages.h"

namespace {

void reportCannotWrite(HWND owner, const char* path) {
    char message[sizeof kCannotWriteFilePrefix + kPagePathSize];
    std::snprintf(message, sizeof message, "%s%s", kCannotWriteFilePrefix, path);
    showMessage(owner, message, MB_ICONERROR);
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
