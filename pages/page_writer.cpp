#include "pages/page_writer.h"

#include <cstdio>

#include <share.h>

#include "frame/message_box.h"
#include "pages/bounded_text.h"
#include "pages/calendar.h"
#include "pages/page_format.h"
#include "res/messages.h"

namespace {

// A page file opened with the standard library: binary, buffered.
class PageFile final : public PageOutput {
public:
    explicit PageFile(std::FILE* file) : file(file) {}

    bool write(const char* bytes, std::size_t count) override {
        return std::fwrite(bytes, 1, count, file) == count;
    }

private:
    std::FILE* file;
};

// Buffered bytes reach the disk only at the end, so a full disk may first show there. The
// flush is checked apart from the close: Wine's C runtime reports a failed final flush
// only in errno, not in fclose's result. A page that is not whole is removed rather than
// left looking finished.
//
// No other writer may have the page open meanwhile: two copies generating into one folder
// would otherwise interleave their bytes in one file. Readers may still read it.
bool writePage(const char* path, int month, std::int32_t year, int& weekday) {
    std::FILE* file = _fsopen(path, "wb", _SH_DENYWR);
    if (!file) return false;
    PageFile page(file);
    bool written = writeMonthPage(page, month, year, weekday) && std::fflush(file) == 0;
    bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    std::remove(path);
    return false;
}

void reportCannotWrite(HWND owner, const char* path) {
    char message[sizeof kCannotWriteFilePrefix + kPagePathSize];
    showMessage(owner, BoundedText(message).append(kCannotWriteFilePrefix).append(path).text(),
                MB_ICONERROR);
}

} // namespace

int generateYear(HWND owner, std::int32_t year, int firstWeekday, const char* directory) {
    if (firstWeekday < 0 || firstWeekday >= kDaysPerWeek) {
        showMessage(owner, kInvalidFirstDayMessage, MB_ICONERROR);
        return -1;
    }
    gDaysInMonth[kFebruary] = daysInFebruary(year);
    int weekday = firstWeekday;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        char path[kPagePathSize];
        if (!formatPagePath(path, directory, month) || !writePage(path, month, year, weekday)) {
            reportCannotWrite(owner, path);
            return -1;
        }
    }
    return 0;
}
