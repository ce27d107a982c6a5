#include "pages/page_writer.h"

#include "pages/calendar.h"
#include "pages/page_file.h"

namespace {

// The bytes of a file on their way into its replacement.
class ReplacementOutput final : public PageOutput {
public:
    explicit ReplacementOutput(PageReplacement& file) : file(file) {}

    bool write(const char* bytes, std::size_t count) override { return file.write(bytes, count); }

private:
    PageReplacement& file;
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

// The bytes go into a temporary file that then replaces the page whole, so that the page
// is never seen empty or cut short. A full disk may first show in the final write, which
// commit() makes. A file that could not be finished is removed; the page stays as it was.
WriteResult writeWholeFile(PageFolder& folder, const PathChar* path, FileContent& content) {
    if (!folder.open()) return {WriteFailure::kNotOpened, folder.error()};
    PageReplacement file;
    if (!file.open(folder, path)) return {WriteFailure::kNotOpened, file.error()};
    ReplacementOutput output(file);
    if (!content.writeTo(output)) {
        unsigned long error = file.error();
        file.abandon();
        return {WriteFailure::kNotWritten, error};
    }
    if (!file.commit()) return {WriteFailure::kNotWritten, file.error()};
    return {};
}

WriteResult writePageSet(PageFolder& folder, std::int32_t year, int firstWeekday, PathChar* path,
                         std::size_t pathSize) {
    if (firstWeekday < 0 || firstWeekday >= kDaysPerWeek) return {WriteFailure::kInvalidFirstDay};
    for (int month = 0; month < kMonthsPerYear; ++month)
        gDaysInMonth[month] = daysInMonth(month, year);
    int weekday = firstWeekday;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        WriteResult result;
        if (!formatPagePath(path, pathSize, folder.directory(), month)) {
            result.failure = WriteFailure::kPathTooLong;
        } else {
            MonthPage page(month, year, weekday);
            result = writeWholeFile(folder, path, page);
        }
        if (!result.written()) {
            result.month = month;
            return result;
        }
    }
    return {};
}

WriteResult writePageSet(std::int32_t year, int firstWeekday, const PathChar* directory,
                         PathChar* path, std::size_t pathSize) {
    PageFolder folder(directory, false);
    return writePageSet(folder, year, firstWeekday, path, pathSize);
}
