#include "pages/page_format.h"

#include <cstdio>
#include <cstring>

#include "pages/calendar.h"

namespace {

const char kHeaderFormat[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
    "<html>\r\n"
    "<head>\r\n"
    "<title>%s %d</title>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
    "</head>\r\n"
    "<body>\r\n";

const char kDayLineFormat[] = "%d %s  _____________________________________________";

// Longest forms, terminator included: the year -2147483648, the month name "September".
constexpr std::size_t kYearTextSize = sizeof " -2147483648";
constexpr std::size_t kHeaderSize =
    sizeof kHeaderFormat - sizeof "%s%d" + sizeof "September" + sizeof "-2147483648" - 1;
constexpr std::size_t kDayLineSize = sizeof kDayLineFormat - sizeof "%d%s" + sizeof "31Sun";
static_assert(kHeaderSize == 211 && kDayLineSize == 54);

bool writeText(PageOutput& page, const char* text) { return page.write(text, std::strlen(text)); }

bool writeLine(PageOutput& page, const char* text) {
    return writeText(page, text) && writeLineEnd(page);
}

bool writeHeader(PageOutput& page, const char* monthName, std::int32_t year) {
    char header[kHeaderSize];
    int length = std::snprintf(header, sizeof header, kHeaderFormat, monthName, year);
    return page.write(header, static_cast<std::size_t>(length));
}

bool writeHeading(PageOutput& page, const char* monthName, std::int32_t year) {
    char yearText[kYearTextSize];
    std::snprintf(yearText, sizeof yearText, " %d", year);
    return writeText(page, "<h2>") && writeText(page, monthName) && writeText(page, yearText) &&
           writeLine(page, "</h2>");
}

bool writeDayLine(PageOutput& page, int day, int weekday) {
    char line[kDayLineSize];
    int length = std::snprintf(line, sizeof line, kDayLineFormat, day, kWeekdayNames[weekday]);
    return page.write(line, static_cast<std::size_t>(length)) && writeLine(page, "<br>");
}

} // namespace

bool writeLineEnd(PageOutput& page) { return page.write("\r\n", 2); }

bool writeMonthPage(PageOutput& page, int month, std::int32_t year, int& weekday) {
    const char* monthName = kMonthNames[month];
    if (!writeHeader(page, monthName, year) || !writeHeading(page, monthName, year) ||
        !writeLine(page, "<tt>"))
        return false;
    for (int day = 1; day <= gDaysInMonth[month]; ++day) {
        if (!writeDayLine(page, day, weekday)) return false;
        weekday = nextWeekday(weekday);
    }
    return writeLine(page, "</tt>") && writeLine(page, "</body>") && writeLine(page, "</html>");
}

bool formatPagePath(char* path, std::size_t size, const char* directory, int month) {
    int length = std::snprintf(path, size, "%s%d.htm", directory, month);
    return length >= 0 && static_cast<std::size_t>(length) < size;
}
