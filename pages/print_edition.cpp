#include "pages/print_edition.h"

#include <charconv>
#include <cstring>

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

// One line of the file, assembled before it is written in one piece. A line that did not
// fit is not written: it would be a different line.
class Line {
public:
    Line& operator<<(const char* text) {
        std::size_t length = std::strlen(text);
        if (length > sizeof bytes - size) {
            fits = false;
        } else {
            std::memcpy(bytes + size, text, length);
            size += length;
        }
        return *this;
    }

    Line& operator<<(std::int32_t number) {
        std::to_chars_result result = std::to_chars(bytes + size, bytes + sizeof bytes, number);
        if (result.ec == std::errc())
            size = static_cast<std::size_t>(result.ptr - bytes);
        else
            fits = false;
        return *this;
    }

    bool writeTo(PageOutput& out) {
        *this << "\r\n";
        return fits && out.write(bytes, size);
    }

private:
    // The longest line, a weekend day's row, has 97 characters.
    char bytes[128];
    std::size_t size = 0;
    bool fits = true;
};

bool writeText(PageOutput& out, const char* text) { return out.write(text, std::strlen(text)); }

bool isWeekend(int weekday) { return weekday == 0 || weekday == kDaysPerWeek - 1; }

bool writeDay(PageOutput& out, int day, int weekday) {
    Line line;
    line << (isWeekend(weekday) ? "<tr class=\"weekend\">" : "<tr>") << "<td class=\"day\">" << day
         << "</td><td class=\"weekday\">" << kWeekdayNames[weekday]
         << "</td><td class=\"rule\"></td></tr>";
    return line.writeTo(out);
}

// A month's sheet; `weekday` runs on to the next month's first day.
bool writeSheet(PageOutput& out, int month, std::int32_t year, int& weekday) {
    if (!writeText(out, "<div class=\"sheet\">\r\n") ||
        !(Line() << "<h1>" << kMonthNames[month] << " " << year << "</h1>").writeTo(out) ||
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
    if (!writeText(out, kHead) ||
        !(Line() << "<title>" << kMonthNames[0] << " to " << kMonthNames[kMonthsPerYear - 1] << " "
                 << year << "</title>")
             .writeTo(out) ||
        !writeText(out, kStyle))
        return false;
    int weekday = firstWeekday;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        if (!writeSheet(out, month, year, weekday)) return false;
    }
    return writeText(out, kTail);
}
