/*
 * Writes a year as one HTML file of twelve month tables, in two layouts that share the closing
 * markup and the weekend rule. The plain edition uses a fixed style sheet and hands one running
 * weekday from sheet to sheet. An edition with options goes through PlannerWriter, which computes
 * where each month falls and builds its style sheet from the paper's geometry. In both, lines are
 * put together in bounded buffers and sent to the PageOutput in order, and the first failed write
 * ends the work with false. Arguments are checked before the first byte goes out.
 */
#include "pages/print_edition.h"

#include <cstdint>
#include <cstring>

#include "pages/bounded_text.h"
#include "pages/calendar.h"
#include "pages/week_number.h"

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

// Has to follow the title, since it also closes the head and opens the body that kTail closes. The
// 263 mm of a long month are 14 mm of padding, 16 mm of heading with its margin, and 31 rows of
// 7.5 mm, which make 232.5 mm. The screen rules stand last so that their div.sheet padding wins
// over the printed one.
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
    // The line end goes in before the check, so a line whose text fits but whose CR LF does not is
    // refused as well.
    line.append("\r\n");
    return line.whole() && out.write(line.text(), line.length());
}

// Sunday is 0 and Saturday 6, whichever weekday begins the week.
bool isWeekend(int weekday) { return weekday == 0 || weekday == kDaysPerWeek - 1; }

// The weekday indexes the table of names, so it must already lie in 0..6.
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

// The plain edition runs from January to December of one year, so the year is named once, as in
// "January to December 2024".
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
    // The length is worked out from the year here, not read from gDaysInMonth, so this edition
    // does not depend on the month pages having been written first.
    for (int day = 1, days = daysInMonth(month, year); day <= days; ++day) {
        if (!writeDay(out, day, weekday)) return false;
        // Steps after the month's last day too: a 31-day month begun on Monday (1) leaves Thursday
        // (4) for the next sheet. After a failed write the weekday stays partway through the
        // month.
        weekday = nextWeekday(weekday);
    }
    return writeText(out, "</table>\r\n</div>\r\n");
}

} // namespace

bool writePrintEdition(PageOutput& out, std::int32_t year, int firstWeekday) {
    if (firstWeekday < 0 || firstWeekday >= kDaysPerWeek) return false;
    if (!writeText(out, kHead) || !writeTitle(out, year) || !writeText(out, kStyle)) return false;
    // A copy, because writeSheet advances it through a reference.
    int weekday = firstWeekday;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        if (!writeSheet(out, month, year, weekday)) return false;
    }
    return writeText(out, kTail);
}

// The month names end in a space because appendHeading puts nothing between name and year.
// PrintOptions::plain() compares this object's address, so a copy with the same texts would not
// count as plain.
const PrintLanguage kEnglish = {
    "en",
    {"January ", "February ", "March ", "April ", "May ", "June ", "July ", "August ", "September ",
     "October ", "November ", "December "},
    {"", "", "", "", "", "", "", "", "", "", "", ""},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"},
};

namespace {

// Names of other languages are longer as character references: "&#1057;" for a letter.
constexpr std::size_t kPlannerLineSize = 1024;

// Hundredths of a millimetre as CSS: 548 -> "5.48mm".
BoundedText& appendMillimetres(BoundedText& text, int hundredths) {
    // Meant for zero and above; a negative length would put a second minus sign into the fraction.
    text.appendNumber(hundredths / 100).append(".");
    int fraction = hundredths % 100;
    // Without the zero, 1205 would come out as "12.5mm" instead of "12.05mm".
    if (fraction < 10) text.append("0");
    return text.appendNumber(fraction).append("mm");
}

// Tenths of a point: 105 -> "10.5pt".
BoundedText& appendPoints(BoundedText& text, int tenths) {
    return text.appendNumber(tenths / 10).append(".").appendNumber(tenths % 10).append("pt");
}

// A month of the edition: which one, of which year, and where its days fall.
struct MonthPlace {
    int month;
    std::int32_t year;
    int firstWeekday;   // of the month's 1st
    int firstDayOfYear; // 0 = 1 January
    int yearLength;
    int previousYearLength;
};

// The eleven months other than February have 337 days, seven of 31 and four of 30, which gives 365
// or 366.
int yearLength(std::int32_t year) { return 337 + static_cast<int>(daysInFebruary(year)); }

// The year before the first has the length of the year 400 later, as every year has.
int previousYearLength(std::int32_t year) {
    // Subtracting 1 from INT32_MIN would overflow; adding 399 reaches the same place in the
    // 400-year cycle, as -1 + 400 = 399.
    return yearLength(year == INT32_MIN ? year + 399 : year - 1);
}

// Writes one edition with options. It keeps references to the output and the options, so both must
// outlive it, and it relies on writePrintEdition having checked the ranges. Its own writeLine and
// writeDay hide the plain edition's functions of those names.
class PlannerWriter {
public:
    PlannerWriter(PageOutput& out, const PrintOptions& options)
        : out(out), options(options), sheet(sheetGeometry(options.paper, options.weekStart >= 0)),
          columns(options.weekNumbers ? 4 : 3) {}

    bool write(std::int32_t year, int firstWeekday) {
        // Starts at January even for a later start month, because the given weekday is that of 1
        // January; stepping on adds up the weekday and the day of the year.
        MonthPlace first{0, year, firstWeekday, 0, yearLength(year), previousYearLength(year)};
        for (int month = 0; month < options.startMonth; ++month)
            first = nextMonth(first);
        // Found before anything is written, because the title names both ends: a start month of 3
        // in 2024 gives April 2024 and March 2025.
        MonthPlace last = first;
        for (int month = 1; month < kMonthsPerYear; ++month)
            last = nextMonth(last);
        if (!writeHead(first, last)) return false;
        MonthPlace place = first;
        for (int written = 0; written < kMonthsPerYear; ++written) {
            // Not past the last month: there may be no year after it.
            if (written > 0) place = nextMonth(place);
            if (!writeMonth(place)) return false;
        }
        return writeText(out, kTail);
    }

private:
    static MonthPlace nextMonth(const MonthPlace& place) {
        int days = daysInMonth(place.month, place.year);
        // A month of 31 days that begins on Monday (1) gives 32 % 7 = 4, so the next begins on
        // Thursday.
        int weekday = (place.firstWeekday + days) % kDaysPerWeek;
        if (place.month + 1 < kMonthsPerYear)
            return {place.month + 1,  place.year,
                    weekday,          place.firstDayOfYear + days,
                    place.yearLength, place.previousYearLength};
        // December leads into a new year: the day count starts again at 0 and the year just ended
        // becomes the previous one. Must not be reached from December of INT32_MAX, where the year
        // would overflow.
        return {0, place.year + 1, weekday, 0, yearLength(place.year + 1), place.yearLength};
    }

    BoundedText& appendHeading(BoundedText& line, const MonthPlace& place) {
        return line.append(options.language->beforeYear[place.month])
            .appendNumber(place.year)
            .append(options.language->afterYear[place.month]);
    }

    bool writeLine(BoundedText& line) {
        line.append("\r\n");
        return line.whole() && out.write(line.text(), line.length());
    }

    bool writeHead(const MonthPlace& first, const MonthPlace& last) {
        char bytes[kPlannerLineSize];
        BoundedText line(bytes);
        line.append("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                    "\"http://www.w3.org/TR/html4/strict.dtd\">\r\n<html lang=\"")
            .append(options.language->tag)
            .append("\">\r\n<head>\r\n<meta http-equiv=\"Content-Type\" "
                    "content=\"text/html; charset=US-ASCII\">\r\n<title>");
        appendHeading(line, first).append(" - ");
        appendHeading(line, last).append("</title>");
        return writeLine(line) && writeStyle();
    }

    bool writeStyle() {
        char bytes[kPlannerLineSize * 2];
        BoundedText style(bytes);
        style.append("<style type=\"text/css\">\r\n@page { ");
        // kA4OrLetter has no size to name, so the rule is left out and the paper is left to the
        // printing side.
        if (const char* size = paperCssSize(options.paper))
            style.append("size: ").append(size).append("; ");
        style.append("margin: 0 }\r\nhtml, body { margin: 0; padding: 0 }\r\n"
                     "body { color: #000; background: #fff; "
                     "font-family: Arial, Helvetica, sans-serif; font-size: ");
        // Only the side margins belong to the sheet's div. The top and bottom ones are in the
        // table's head and foot, so that they come again on a sheet the month continues onto.
        appendPoints(style, sheet.fontSize).append(" }\r\ndiv.sheet { padding: 0 ");
        appendMillimetres(style, sheet.right).append(" 0 ");
        appendMillimetres(style, sheet.left).append(" }\r\n");
        // A month too long for its sheet at a larger scale goes on onto the next sheet
        // under its heading again, the table's head, and never splits a day's line.
        style.append("div.sheet + div.sheet { page-break-before: always }\r\n"
                     "table { width: 100%; border-collapse: separate; border-spacing: 0 }\r\n"
                     "thead td { padding: ");
        appendMillimetres(style, sheet.top).append(" 0 ");
        appendMillimetres(style, sheet.headingGap).append(" 0; vertical-align: bottom }\r\n");
        style.append("tfoot td { height: ");
        appendMillimetres(style, sheet.bottom)
            .append("; padding: 0 }\r\nh1 { margin: 0; font-size: ");
        appendPoints(style, sheet.headingFontSize).append("; line-height: ");
        appendMillimetres(style, sheet.headingHeight).append(" }\r\ntbody tr { height: ");
        appendMillimetres(style, sheet.pitch)
            .append("; page-break-inside: avoid }\r\n"
                    "tbody td { padding: 0 0 0.5mm 0; vertical-align: bottom; line-height: 1.1;"
                    " white-space: nowrap }\r\n"
                    "td.week { width: 9mm }\r\n"
                    "td.day { width: 9mm; padding-right: 2mm; text-align: right }\r\n"
                    "td.weekday { width: 12mm; padding-right: 1mm }\r\n"
                    "td.rule { border-bottom: 0.25mm solid #000 }\r\n"
                    "tr.weekend td { font-weight: bold }\r\n"
                    "tr.weekend td.rule { border-bottom: 0.6mm solid #000 }\r\n");
        // The gap is made by a taller row, as its text sits at the bottom. On A4 with weeks apart
        // the pitch is 787, so such a row is 987, or "9.87mm".
        if (sheet.weekGap > 0) {
            style.append("tbody tr.weekstart { height: ");
            appendMillimetres(style, sheet.pitch + sheet.weekGap).append(" }\r\n");
        }
        style.append("@media screen {\r\n"
                     "  html, body { background: #ddd }\r\n"
                     "  div.sheet { max-width: 180mm; margin: 6mm auto; padding: 0 15mm;"
                     " background: #fff; border: 1px solid #999 }\r\n"
                     "}\r\n</style>\r\n</head>\r\n<body>\r\n");
        return style.whole() && out.write(style.text(), style.length());
    }

    bool writeMonth(const MonthPlace& place) {
        char bytes[kPlannerLineSize];
        BoundedText line(bytes);
        // The empty foot only holds the bottom margin, and stands before the body as HTML 4.01
        // requires. Both cells span all columns, three or, with week numbers, four.
        line.append("<div class=\"sheet\">\r\n<table>\r\n<thead><tr><td colspan=\"")
            .appendNumber(columns)
            .append("\"><h1>");
        appendHeading(line, place)
            .append("</h1></td></tr></thead>\r\n<tfoot><tr><td colspan=\"")
            .appendNumber(columns)
            .append("\"></td></tr></tfoot>\r\n<tbody>");
        if (!writeLine(line)) return false;
        int weekday = place.firstWeekday;
        for (int day = 1, days = daysInMonth(place.month, place.year); day <= days; ++day) {
            if (!writeDay(place, day, weekday)) return false;
            weekday = nextWeekday(weekday);
        }
        return writeText(out, "</tbody>\r\n</table>\r\n</div>\r\n");
    }

    bool writeDay(const MonthPlace& place, int day, int weekday) {
        bool weekend = isWeekend(weekday);
        // The 1st gets no gap, since the heading is already above it. That keeps a month to the
        // five gaps the pitch allows for, as on days 2, 9, 16, 23 and 30. A weekStart of -1
        // matches no weekday.
        bool startsWeek = day > 1 && weekday == options.weekStart;
        char bytes[kPlannerLineSize];
        BoundedText line(bytes);
        line.append("<tr");
        if (weekend || startsWeek) {
            line.append(" class=\"")
                .append(weekend && startsWeek ? "weekend weekstart"
                        : weekend             ? "weekend"
                                              : "weekstart")
                .append("\"");
        }
        line.append(">");
        if (options.weekNumbers) {
            line.append("<td class=\"week\">");
            // The 1st is numbered even in midweek, or the days before the first week start would
            // show no week on this sheet.
            if (day == 1 || weekday == options.weekStart) {
                // The day of the year counts from 0, so 1 February is 31 + 1 - 1 = 31.
                int week = weekNumber(place.firstDayOfYear + day - 1, weekday, options.weekStart,
                                      place.yearLength, place.previousYearLength);
                line.append(week < 10 ? "W0" : "W").appendNumber(week);
            }
            line.append("</td>");
        }
        line.append("<td class=\"day\">")
            .appendNumber(day)
            .append("</td><td class=\"weekday\">")
            .append(options.language->weekdays[weekday])
            .append("</td><td class=\"rule\"></td></tr>");
        return writeLine(line);
    }

    PageOutput& out;
    const PrintOptions& options;
    SheetGeometry sheet;
    int columns;
};

} // namespace

bool writePrintEdition(PageOutput& out, std::int32_t year, int firstWeekday,
                       const PrintOptions& options) {
    // Options that ask for nothing take the fixed layout, which checks the weekday itself.
    if (options.plain()) return writePrintEdition(out, year, firstWeekday);
    if (firstWeekday < 0 || firstWeekday >= kDaysPerWeek) return false;
    if (options.startMonth < 0 || options.startMonth >= kMonthsPerYear) return false;
    // Any start after January runs into the following year, which an int32_t cannot hold here.
    if (options.startMonth > 0 && year == INT32_MAX) return false;
    if (options.weekNumbers && options.weekStart < 0) return false;
    if (options.weekStart < -1 || options.weekStart >= kDaysPerWeek) return false;
    return PlannerWriter(out, options).write(year, firstWeekday);
}
