#include "pages/print_edition.h"

#include <cstring>

#include "pages/bounded_text.h"
#include "pages/calendar.h"

namespace {

// Sizes are fixed in millimetres so that one layout serves both papers: a sheet is as
// tall as fits US Letter (279.4 mm) and as wide as fits A4 (210 mm). A 31-day month
// ends about 263 mm down. The zero page margin leaves the browsers no room for their
// headers and footers; the sheet's padding keeps the text clear of the paper's edge.
const char kHead[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
    "\"http://www.w3.org/TR/html4/strict.dtd\">\r\n"
    "<html lang=\"en\">\r\n"
    "<head>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=US-ASCII\">\r\n";

const char kStyle[] =
    "<style type=\"text/css\">\r\n"
    "@page { margin: 0 }\r\n"
    "html, body { margin: 0; padding: 0 }\r\n"
    "body { color: #000; background: #fff; font-family: Arial, Helvetica, sans-serif;"
    " font-size: 12pt }\r\n"
    "div.sheet { padding: 14mm 15mm 0 15mm; page-break-inside: avoid }\r\n"
    "div.sheet + div.sheet { page-break-before: always }\r\n"
    "h1 { margin: 0 0 4mm 0; font-size: 24pt; line-height: 12mm }\r\n"
    "table { width: 100%; border-collapse: collapse }\r\n"
    "tr { height: 7.5mm }\r\n"
    "td { padding: 0 0 0.5mm 0; vertical-align: bottom; line-height: 1.1 }\r\n"
    "td.day { width: 9mm; padding-right: 2mm; text-align: right }\r\n"
    "td.weekday { width: 12mm }\r\n"
    "td.rule { border-bottom: 0.25mm solid #000 }\r\n"
    "tr.weekend td { font-weight: bold }\r\n"
    "tr.weekend td.rule { border-bottom: 0.6mm solid #000 }\r\n"
    "@media screen {\r\n"
    "  html, body { background: #ddd }\r\n"
    "  div.sheet { max-width: 180mm; margin: 6mm auto; padding: 10mm 15mm 12mm 15mm;"
    " background: #fff; border: 1px solid #999 }\r\n"
    "}\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<body>\r\n";

const char kTail[] = "</body>\r\n</html>\r\n";

// The longest line, a weekend day's row, has 97 characters.
constexpr std::size_t kLineSize = 128;

bool writeText(PageOutput& out, const char* text) { return out.write(text, std::strlen(text)); }

// A line put together before it is written in one piece. One that did not fit is not
// written: it would be another line.
bool writeLine(PageOutput& out, BoundedText& line) {
    line.append("\r\n");
    return line.whole() && out.write(line.text(), line.length());
}

bool isWeekend(int weekday) { return weekday == 0 || weekday == kDaysPerWeek - 1; }

bool writeDay(PageOutput& out, int day, int weekday) {
    char bytes[kLineSize];
    BoundedText line(bytes);
    line.append(isWeekend(weekday) ? "<tr class=\"weekend\">" : "<tr>")
        .append("<td class=\"day\">")
        .appendNumber(day)
        .append("</td><td class=\"weekday\">")
        .append(kWeekdayNames[weekday])
        .append("</td><td class=\"rule\"></td></tr>");
    return writeLine(out, line);
}

bool writeHeading(PageOutput& out, int month, std::int32_t year) {
    char bytes[kLineSize];
    BoundedText line(bytes);
    line.append("<h1>").append(kMonthNames[month]).append(" ").appendNumber(year).append("</h1>");
    return writeLine(out, line);
}

bool writeTitle(PageOutput& out, std::int32_t year) {
    char bytes[kLineSize];
    BoundedText line(bytes);
    line.append("<title>")
        .append(kMonthNames[0])
        .append(" to ")
        .append(kMonthNames[kMonthsPerYear - 1])
        .append(" ")
        .appendNumber(year)
        .append("</title>");
    return writeLine(out, line);
}

// A month's sheet; `weekday` runs on to the next month's first day.
bool writeSheet(PageOutput& out, int month, std::int32_t year, int& weekday) {
    if (!writeText(out, "<div class=\"sheet\">\r\n") || !writeHeading(out, month, year) ||
        !writeText(out, "<table>\r\n"))
        return false;
    for (int day = 1, days = daysInMonth(month, year); day <= days; ++day) {
        if (!writeDay(out, day, weekday)) return false;
        weekday = nextWeekday(weekday);
    }
    return writeText(out, "</table>\r\n</div>\r\n");
}

} // namespace

bool writePrintEdition(PageOutput& out, std::int32_t year, int firstWeekday) {
    if (firstWeekday < 0 || firstWeekday >= kDaysPerWeek) return false;
    if (!writeText(out, kHead) || !writeTitle(out, year) || !writeText(out, kStyle)) return false;
    int weekday = firstWeekday;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        if (!writeSheet(out, month, year, weekday)) return false;
    }
    return writeText(out, kTail);
}
