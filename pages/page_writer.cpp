#include "pages/page_writer.h"

#include <cstdio>

#include "pages/calendar.h"
#include "pages/page_file.h"

namespace {

// A file opened with the standard library: binary, buffered.
class StdioFile final : public PageOutput {
public:
    explicit StdioFile(std::FILE* file) : file(file) {}

    bool write(const char* bytes, std::size_t count) override {
        return std::fwrite(bytes, 1, count, file) == count;
    }

private:
    std::FILE* file;
};

class MonthPage final : public FileContent {
public:
    MonthPage(int month, std::int32_t year, int& weekday)
        : month(month), year(year), weekday(weekday) {}

    bool writeTo(PageOutput& file) override {
        return writeMonthPage(file, month, year, gDaysInMonth[month], weekday);
    }

private:
    int month;
    std::int32_t year;
    int& weekday;
};

} // namespace

// Buffered bytes reach the disk only at the end, so a full disk may first show there. The
// flush is checked apart from the close: Wine's C runtime reports a failed final flush
// only in errno, not in fclose's result. Each failure's code is taken before the next
// call, which may change it.
WriteResult writeWholeFile(const char* path, FileContent& content) {
    std::FILE* file = openPageFile(path);
    if (!file) return {WriteFailure::kNotOpened, lastFileError()};
    StdioFile output(file);
    bool written = content.writeTo(output) && std::fflush(file) == 0;
    unsigned long error = written ? 0 : lastFileError();
    bool closed = std::fclose(file) == 0;
    if (written && closed) return {};
    if (written) error = lastFileError();
    std::remove(path);
    return {WriteFailure::kNotWritten, error};
}

WriteResult writePageSet(std::int32_t year, int firstWeekday, const char* directory, char* path,
                         std::size_t pathSize) {
    if (firstWeekday < 0 || firstWeekday >= kDaysPerWeek) return {WriteFailure::kInvalidFirstDay};
    for (int month = 0; month < kMonthsPerYear; ++month)
        gDaysInMonth[month] = daysInMonth(month, year);
    int weekday = firstWeekday;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        WriteResult result;
        if (!formatPagePath(path, pathSize, directory, month)) {
            result.failure = WriteFailure::kPathTooLong;
        } else {
            MonthPage page(month, year, weekday);
            result = writeWholeFile(path, page);
        }
        if (!result.written()) {
            result.month = month;
            return result;
        }
    }
    return {};
}
