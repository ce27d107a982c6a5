/*
 * Turns a finished SheetPlan into one HTML document and sends it to a PageOutput in the order a
 * browser reads it: head, style sheet, then the sheets of the plan. An HtmlWriter is made for the
 * one call; its constructor looks through the plan first, because the style sheet goes out before
 * the lines and grids it has to suit. Text built from the plan is gathered in fixed buffers,
 * checked for having fitted, then written, and a false from a check or a write passes straight up
 * and ends the work. Links rely on a sheet's index in the plan being its id.
 */
#include "planner/html_writer.h"

#include <cstring>
#include <initializer_list>
#include <string_view>

#include "pages/bounded_text.h"
#include "planner/utf8.h"

namespace {

// Room for a line of the file: a heading of the longest names as character references.
constexpr std::size_t kLineSize = 1024;
constexpr std::size_t kStyleSize = 8192;

// Hundredths of a millimetre as CSS: 548 -> "5.48mm".
BoundedText& appendMillimetres(BoundedText& text, int hundredths) {
    // Takes measures of zero or more: with a negative one both the quotient and the remainder
    // would carry the sign.
    text.appendNumber(hundredths / 100).append(".");
    int fraction = hundredths % 100;
    // Keeps the hundredths in their place: 1205 is 12.05mm, and without the zero would read
    // 12.5mm.
    if (fraction < 10) text.append("0");
    return text.appendNumber(fraction).append("mm");
}

// Tenths of a point: 105 -> "10.5pt".
BoundedText& appendPoints(BoundedText& text, int tenths) {
    return text.appendNumber(tenths / 10).append(".").appendNumber(tenths % 10).append("pt");
}

// UTF-8 as ASCII, every other character (and & < > ") a numeric character reference.
BoundedText& appendText(BoundedText& line, std::string_view text) {
    // nextCodePoint moves `at` on past the character it reads, which is why the loop has no step
    // of its own.
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = nextCodePoint(text, at);
        // The quote is among the exceptions because the text also goes into an attribute, the lang
        // of the html element. Control characters and 0x7F become references as well, and U+00E9
        // is written as number 233.
        if (point >= 0x20 && point < 0x7F && point != '&' && point != '<' && point != '>' &&
            point != '"') {
            char ascii = static_cast<char>(point);
            line.append(&ascii, 1);
        } else {
            line.append("&#").appendNumber(static_cast<std::int32_t>(point)).append(";");
        }
    }
    return line;
}

// Events come from calendar files, which only the Linux build reads: the Windows build
// draws none and carries nothing for them. Their style is written only where a plan has
// them, so that a plan without writes the same file in both.
#ifndef _WIN32
#define MONTHWRIGHT_DRAWS_EVENTS 1
#endif

class HtmlWriter {
public:
    HtmlWriter(PageOutput& out, const SheetPlan& plan)
        : out(out), plan(plan), sheet(plan.geometry), columns(plan.options.weekNumbers ? 4 : 3) {
#ifdef MONTHWRIGHT_DRAWS_EVENTS
        // The style sheet precedes the lines, so whether it needs rules for events must be known
        // beforehand. A line counts even when all its events were left out, since their number is
        // drawn in the same box.
        for (const PlanSheet& page : plan.sheets) {
            for (const PlanLine& line : page.lines)
                events = events || !line.events.empty() || line.eventsLeftOut > 0;
            for (const PlanGrid& grid : page.grids)
                markedDays = markedDays || grid.daysWithEvents != 0;
        }
#endif
    }

    // writeStyle also closes the head and opens the body, so it has to come between the head and
    // the sheets. The index handed on becomes the sheet's id and must be the position in
    // plan.sheets, by which the links count.
    bool write() {
        if (!writeHead() || !writeStyle()) return false;
        for (std::size_t index = 0; index < plan.sheets.size(); ++index) {
            if (!writeSheet(plan.sheets[index], static_cast<int>(index))) return false;
        }
        return writeText("</body>\r\n</html>\r\n");
    }

private:
    bool writeText(const char* text) { return out.write(text, std::strlen(text)); }

    // The line end is added before the check so that its two characters must fit as well. A line
    // that did not fit is not sent: the answer is false, as for a failed write.
    bool writeLine(BoundedText& line) {
        line.append("\r\n");
        return line.whole() && out.write(line.text(), line.length());
    }

    // The year stands between two texts of the language, both chosen by the month, so words can
    // come before it, after it or on both sides.
    BoundedText& appendHeading(BoundedText& line, const PlanMonth& month) {
        appendText(line, plan.language().beforeYear[month.month]).appendNumber(month.year);
        return appendText(line, plan.language().afterYear[month.month]);
    }

    bool writeHead() {
        char bytes[kLineSize];
        BoundedText line(bytes);
        line.append("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                    "\"http://www.w3.org/TR/html4/strict.dtd\">\r\n<html lang=\"");
        appendText(line, plan.language().tag)
            .append("\">\r\n<head>\r\n<meta http-equiv=\"Content-Type\" "
                    "content=\"text/html; charset=US-ASCII\">\r\n<title>");
        appendHeading(line, plan.first).append(" - ");
        appendHeading(line, plan.last).append("</title>");
        return writeLine(line);
    }

    // Every measure from the plan. The zero page margin leaves the browsers no room for
    // their headers and footers; the table's head and foot keep the sheet's own margins,
    // on every sheet a month runs onto.
    bool writeStyle() {
        char bytes[kStyleSize];
        BoundedText style(bytes);
        style.append("<style type=\"text/css\">\r\n@page { ");
        // kA4OrLetter has no size to name: its @page rule then holds the margin alone. The values
        // in the call after this stand in the order of the marks in its pattern. The day and
        // weekday columns include their gaps, because a fixed table layout takes the cell's
        // padding-right out of the column's width.
        if (const char* size = paperCssSize(plan.options.paper))
            style.append("size: ").append(size).append("; ");
        // \1 a measure in millimetres, \2 a type's size in points, each the next value.
        fill(style,
             "margin: 0 }\r\nhtml, body { margin: 0; padding: 0 }\r\n"
             "body { color: #000; background: #fff; "
             "font-family: Arial, Helvetica, sans-serif; font-size: \2 }\r\n"
             "div.sheet { padding: 0 \1 0 \1 }\r\n"
             "div.sheet + div.sheet { page-break-before: always }\r\n"
             "div.sheet { position: relative }\r\n"
             "a { color: #000; text-decoration: none }\r\n"
             "table.month { width: 100%; table-layout: fixed; border-collapse: separate;"
             " border-spacing: 0 }\r\n"
             "col.week { width: \1 }\r\n"
             "col.day { width: \1 }\r\n"
             "col.weekday { width: \1 }\r\n"
             "thead td, div.heading { padding: \1 0 \1 0; vertical-align: bottom }\r\n"
             "tfoot td { height: \1; padding: 0 }\r\n"
             "h1 { margin: 0; font-size: \2; line-height: \1; white-space: nowrap }\r\n"
             "table.month tbody tr { height: \1; page-break-inside: avoid }\r\n"
             // Below td.day's and td.weekday's, and the grids' own.
             "tbody td { padding: 0 0 0.5mm 0; vertical-align: bottom;"
             " line-height: 1.1; white-space: nowrap; overflow: hidden }\r\n"
             "td.day { padding-right: \1; text-align: right }\r\n"
             "td.weekday { padding-right: \1 }\r\n"
             "td.rule { border-bottom: \1 solid #000 }\r\n"
             "tr.weekend td.day, tr.weekend td.weekday { font-weight: bold }\r\n"
             "tr.weekend td.rule { border-bottom-width: \1 }\r\n"
             "table.month tbody tr.apart { height: \1 }\r\n"
             "table.month tbody tr.band { height: \1 }\r\n"
             "table.grid { border-collapse: collapse; table-layout: fixed }\r\n"
             "table.grid td { padding: 0; text-align: center; vertical-align: middle;"
             " line-height: 1; white-space: nowrap; overflow: visible }\r\n"
             "table.grid td.title { text-align: left; vertical-align: top;"
             " font-weight: bold }\r\n"
             "table.grid td.weekend { font-weight: bold }\r\n",
             {sheet.fontSize, sheet.right, sheet.left, sheet.weekColumn,
              sheet.dayColumn + sheet.dayGap, sheet.weekdayColumn + sheet.weekdayGap, sheet.top,
              sheet.headingGap, sheet.bottom, sheet.headingFontSize, sheet.headingHeight,
              sheet.pitch, sheet.dayGap, sheet.weekdayGap, sheet.rule, sheet.weekendRule,
              sheet.pitch + sheet.weekGap, sheet.miniBand});
#ifdef MONTHWRIGHT_DRAWS_EVENTS
        // Within half of the rule, however a browser sets the letters.
        if (events) {
            style.append("div.events { max-width: 50%; overflow: hidden; font-size: ");
            appendPoints(style, sheet.eventsFontSize).append(" }\r\n");
        }
        if (markedDays) style.append("table.grid td.event { text-decoration: underline }\r\n");
#endif
        if (plan.overview >= 0) {
            appendGridStyle(style, "overview", sheet.overview);
            // The grids in a table of their own, gaps as columns and rows of it, so that
            // no browser's rounding moves one onto another line.
            fill(style,
                 "table.grids { table-layout: fixed; border-collapse: collapse;"
                 " border-spacing: 0 }\r\ntable.grids td.grid { padding: 0;"
                 " vertical-align: top }\r\ntable.grids col.grid { width: \1 }\r\n"
                 "table.grids col.gap { width: \1 }\r\n"
                 "table.grids tr.grids { height: \1; page-break-inside: avoid }\r\n"
                 "table.grids tr.gap { height: \1 }\r\n",
                 {sheet.overview.width(), sheet.overviewColumnGap, sheet.overview.height(),
                  sheet.overviewRowGap});
        }
        if (plan.options.miniCalendars) {
            // Absolute positions count from the nearest positioned ancestor, here div.sheet with
            // its position: relative, so the left and top that writeGrid gives are measured from
            // the sheet's corner.
            appendGridStyle(style, "mini", sheet.mini);
            style.append("table.mini { position: absolute }\r\n");
        }
        // These rules stand last because they weigh the same as the earlier ones for div.sheet: on
        // a screen the later padding wins over the plan's, while printing ignores it.
        style.append("@media screen {\r\n"
                     "  html, body { background: #ddd }\r\n"
                     "  div.sheet { max-width: 180mm; margin: 6mm auto; padding: 0 15mm;"
                     " background: #fff; border: 1px solid #999 }\r\n"
                     "}\r\n</style>\r\n</head>\r\n<body>\r\n");
        return style.whole() && out.write(style.text(), style.length());
    }

    // `pattern` with each \1 the next of `values` in millimetres, each \2 in points, each
    // \3 as a number.
    static BoundedText& fill(BoundedText& text, const char* pattern,
                             std::initializer_list<int> values) {
        // A run of plain characters is copied at once, then the mark that ended it is replaced by
        // the next value: a \1 with 548 becomes 5.48mm. `values` must hold one value for each
        // mark, as nothing here counts them. A digit must not directly follow a mark in the
        // source, where it would join the octal escape.
        const int* value = values.begin();
        for (const char* run = pattern; *run;) {
            const char* end = run;
            // Stops at the three marks and at the closing zero; CR and LF are 13 and 10 and pass.
            // Patterns stay ASCII, because where char is signed a byte above 0x7F is negative,
            // ends the run and is skipped.
            while (*end > '\3')
                ++end;
            text.append(run, static_cast<std::size_t>(end - run));
            if (*end == '\1') appendMillimetres(text, *value++);
            if (*end == '\2') appendPoints(text, *value++);
            if (*end == '\3') text.appendNumber(*value++);
            run = *end ? end + 1 : end;
        }
        return text;
    }

    // A grid's measures, for the tables of class `name`.
    static void appendGridStyle(BoundedText& style, const char* name, const GridGeometry& grid) {
        style.append("table.").append(name);
        fill(style, " { width: \1 }\r\n", {grid.width()});
        style.append("table.").append(name);
        fill(style, " col { width: \1 }\r\n", {grid.cellWidth});
        style.append("table.").append(name);
        fill(style, " col.week { width: \1 }\r\n", {grid.weekColumn});
        style.append("table.").append(name);
        fill(style, " td { height: \1; font-size: \2 }\r\n", {grid.rowHeight, grid.fontSize});
        style.append("table.").append(name);
        fill(style, " td.title { height: \1; font-size: \2 }\r\n",
             {grid.titleHeight, grid.titleFontSize});
    }

    bool writeSheet(const PlanSheet& page, int index) {
        return page.kind == SheetKind::kOverview ? writeOverview(page, index)
                                                 : writeMonthSheet(page, index);
    }

    // The sheet's own id, which links lead to: "s" and its index.
    static BoundedText& appendSheetStart(BoundedText& line, int index) {
        // appendLinked builds its targets from the same letter and number, so the two must change
        // together.
        return line.append("<div class=\"sheet\" id=\"s").appendNumber(index).append("\">\r\n");
    }

    bool writeOverview(const PlanSheet& page, int index) {
        char bytes[kLineSize];
        BoundedText line(bytes);
        fill(appendSheetStart(line, index), "<div class=\"heading\"><h1>\3",
             {plan.overviewYears[0]});
        if (plan.overviewYears[1] != plan.overviewYears[0])
            fill(line, " - \3", {plan.overviewYears[1]});
        // Three columns of grids with gaps between, as columns of their own.
        line.append("</h1></div>\r\n<table class=\"grids\">\r\n<colgroup><col class=\"grid\">");
        for (int column = 1; column < sheet.overviewColumns; ++column)
            line.append("<col class=\"gap\"><col class=\"grid\">");
        line.append("</colgroup>");
        if (!writeLine(line)) return false;
        for (std::size_t at = 0; at < page.grids.size(); ++at) {
            int column = static_cast<int>(at) % sheet.overviewColumns;
            // Takes over the bytes of `line`, which can be let go because writeLine has already
            // sent them.
            BoundedText cell(bytes);
            // A gap row goes before each row of grids but the first, so none is left over at the
            // bottom. Its one cell spans grids and gaps together, 2 * 3 - 1 = 5 for three columns
            // of grids.
            if (column == 0 && at > 0)
                fill(cell, "<tr class=\"gap\"><td colspan=\"\3\"></td></tr>\r\n",
                     {2 * sheet.overviewColumns - 1});
            cell.append(column == 0 ? "<tr class=\"grids\"><td class=\"grid\">"
                                    : "<td></td><td class=\"grid\">");
            if (!writeLine(cell) || !writeGrid(page.grids[at], "overview", false) ||
                !writeText("</td>"))
                return false;
            // The last grid closes its row even when the row is not full: 13 grids in threes end
            // rows at 2, 5, 8, 11 and 12, counted from 0.
            bool rowEnds = column + 1 == sheet.overviewColumns || at + 1 == page.grids.size();
            if (rowEnds && !writeText("</tr>\r\n")) return false;
        }
        return writeText("</table>\r\n</div>\r\n");
    }

    // One grid, a table of its own: the month's heading, linked to its sheet, the
    // weekdays' names, and a row for each week; `placed` puts it where the plan says.
    bool writeGrid(const PlanGrid& planned, const char* name, bool placed) {
        const MonthGrid& grid = planned.grid;
        bool weeks = plan.options.weekNumbers;
        char bytes[kLineSize];
        BoundedText line(bytes);
        line.append("<table class=\"grid ").append(name).append("\"");
        if (placed) fill(line, " style=\"left: \1; top: \1\"", {planned.x, planned.y});
        fill(line, weeks ? ">\r\n<colgroup><col class=\"week\">" : ">\r\n<colgroup>", {});
        fill(line, "<col span=\"7\"></colgroup>\r\n<tr><td class=\"title\" colspan=\"\3\">",
             {kDaysPerWeek + (weeks ? 1 : 0)});
        appendLinked(line, grid.month, planned.target).append("</td></tr>");
        if (!writeLine(line)) return false;
        // Row -1 holds the weekdays' names. The loop goes on to kMostGridRows whatever the month
        // needs, leaving the cells of unused rows empty, so that all grids have the same number of
        // rows and a short month is as high as a long one.
        for (int row = -1; row < kMostGridRows; ++row) {
            BoundedText cells(bytes);
            cells.append("<tr>");
            if (weeks) {
                cells.append("<td>");
                // Only the first grid.rows entries belong to weeks of the month, and row -1 would
                // index before the array.
                if (row >= 0 && row < grid.rows) cells.appendNumber(grid.weeks[row]);
                cells.append("</td>");
            }
            // The weekdays' names, then each week's days.
            for (int column = 0; column < kDaysPerWeek; ++column) {
                int weekday = columnWeekday(grid, column);
                // With the 1st in column 3, row 0 column 3 gives 0 + 3 - 3 + 1 = 1, column 2 gives
                // 0 and stays blank, and row 1 column 0 gives 7 - 3 + 1 = 5.
                int day = row * kDaysPerWeek + column - grid.firstColumn + 1;
                bool shown = row < 0 || (day >= 1 && day <= daysOf(grid.month));
                bool weekend = plan.isWeekend(weekday);
#ifdef MONTHWRIGHT_DRAWS_EVENTS
                // A day off as the weekend; a day with events underlined.
                bool inMonth = row >= 0 && shown;
                weekend = weekend || (inMonth && (planned.daysOff >> day & 1u));
                bool event = inMonth && (planned.daysWithEvents >> day & 1u);
                cells.append(!shown || !(weekend || event) ? "<td>"
                             : !event                      ? "<td class=\"weekend\">"
                             : !weekend                    ? "<td class=\"event\">"
                                                           : "<td class=\"weekend event\">");
#else
                cells.append(shown && weekend ? "<td class=\"weekend\">" : "<td>");
#endif
                if (row < 0)
                    appendText(cells, plan.language().gridWeekday(weekday));
                else if (shown)
                    cells.appendNumber(day);
                cells.append("</td>");
            }
            cells.append("</tr>");
            if (!writeLine(cells)) return false;
        }
        return writeText("</table>\r\n");
    }

    // A month's heading, a link to the sheet `target` (none for -1).
    BoundedText& appendLinked(BoundedText& line, const PlanMonth& month, int target) {
        // Target 3 links to #s3, the sheet at index 3. Grids pass their month's sheet; a month
        // sheet passes plan.overview, and without an overview its heading stays plain text.
        if (target >= 0) fill(line, "<a href=\"#s\3\">", {target});
        appendHeading(line, month);
        return target >= 0 ? line.append("</a>") : line;
    }

    bool writeMonthSheet(const PlanSheet& page, int index) {
        char start[kLineSize];
        BoundedText opening(start);
        if (!writeLine(appendSheetStart(opening, index))) return false;
        for (const PlanGrid& grid : page.grids) {
            if (!writeGrid(grid, "mini", true)) return false;
        }
        char bytes[kLineSize];
        BoundedText line(bytes);
        // This column and the week cells of writeDay depend on sheet.weekColumn, while `columns`
        // was counted from plan.options.weekNumbers: the two must agree, or the spans would not
        // match the columns.
        line.append(sheet.weekColumn > 0
                        ? "<table class=\"month\">\r\n<colgroup><col class=\"week\">"
                        : "<table class=\"month\">\r\n<colgroup>");
        fill(line,
             "<col class=\"day\"><col class=\"weekday\"><col></colgroup>\r\n"
             "<thead><tr><td colspan=\"\3\"><h1>",
             {columns});
        appendLinked(line, page.month, plan.overview);
        fill(line,
             "</h1></td></tr></thead>\r\n<tfoot><tr><td colspan=\"\3\"></td></tr></tfoot>\r\n"
             "<tbody>",
             {columns});
        // When this page's lines start lower than the geometry's own top, an empty row of
        // sheet.miniBand's height moves the table's lines down with them.
        if (page.linesTop > sheet.linesTop)
            fill(line, "\r\n<tr class=\"band\"><td colspan=\"\3\"></td></tr>", {columns});
        if (!writeLine(line)) return false;
        int above = page.linesTop;
        for (const PlanLine& planned : page.lines) {
            // More than one pitch from the line above means the plan has put a gap there, which
            // the row's class turns into height. With a pitch of 700, a line at 2800 after one at
            // 2100 is a plain neighbour, and one at 2950 is apart. The first line is measured from
            // the top of the lines.
            bool apart = planned.y - above > sheet.pitch;
            above = planned.y;
            if (!(planned.day > 0 ? writeDay(planned, apart) : writeNotesLine())) return false;
        }
        return writeText("</tbody>\r\n</table>\r\n</div>\r\n");
    }

    bool writeDay(const PlanLine& planned, bool apart) {
        char bytes[kLineSize];
        BoundedText line(bytes);
        line.append("<tr");
        bool weekend = planned.weekend;
#ifdef MONTHWRIGHT_DRAWS_EVENTS
        weekend = weekend || planned.dayOff; // a day off drawn as the weekend
#endif
        if (weekend || apart) {
            line.append(" class=\"")
                .append(weekend && apart ? "weekend apart"
                        : weekend        ? "weekend"
                                         : "apart")
                .append("\"");
        }
        line.append(">");
        // The cell is there on each day even when it stays empty, because leaving it out would
        // shift the day into the week's column. Week 5 is shown as W05, week 12 as W12.
        if (sheet.weekColumn > 0) {
            line.append("<td class=\"week\">");
            if (planned.week > 0)
                line.append(planned.week < 10 ? "W0" : "W").appendNumber(planned.week);
            line.append("</td>");
        }
        line.append("<td class=\"day\">")
            .appendNumber(planned.day)
            .append("</td><td class=\"weekday\">");
        appendText(line, plan.language().weekdays[planned.weekday])
            .append("</td><td class=\"rule\">");
#ifdef MONTHWRIGHT_DRAWS_EVENTS
        // At the start of the rule, in their box; the count of those left out after them.
        if (!planned.events.empty() || planned.eventsLeftOut > 0) {
            // With no text of events the box holds only the count, such as +2.
            appendText(line.append("<div class=\"events\">"), planned.events);
            if (planned.eventsLeftOut > 0) line.append(" +").appendNumber(planned.eventsLeftOut);
            line.append("</div>");
        }
#endif
        line.append("</td></tr>");
        return writeLine(line);
    }

    bool writeNotesLine() {
        char bytes[kLineSize];
        BoundedText line(bytes);
        line.append("<tr class=\"notes\"><td class=\"rule\" colspan=\"")
            .appendNumber(columns)
            .append("\"></td></tr>");
        return writeLine(line);
    }

    PageOutput& out;
    const SheetPlan& plan;
    const SheetGeometry& sheet;
    // Columns of the month's table, 4 with week numbers and 3 without, for the cells that span
    // them.
    int columns;
#ifdef MONTHWRIGHT_DRAWS_EVENTS
    bool events = false;     // a line with events
    bool markedDays = false; // a grid with days of events
#endif
};

} // namespace

bool writePlannerHtml(PageOutput& out, const SheetPlan& plan) {
    return HtmlWriter(out, plan).write();
}
