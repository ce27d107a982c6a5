#include "planner/html_writer.h"

#include <cstring>
#include <string_view>

#include "pages/bounded_text.h"
#include "planner/utf8.h"

namespace {

// Room for a line of the file: a heading of the longest names as character references.
constexpr std::size_t kLineSize = 1024;
constexpr std::size_t kStyleSize = 4096;

// Hundredths of a millimetre as CSS: 548 -> "5.48mm".
BoundedText& appendMillimetres(BoundedText& text, int hundredths) {
    text.appendNumber(hundredths / 100).append(".");
    int fraction = hundredths % 100;
    if (fraction < 10) text.append("0");
    return text.appendNumber(fraction).append("mm");
}

// Tenths of a point: 105 -> "10.5pt".
BoundedText& appendPoints(BoundedText& text, int tenths) {
    return text.appendNumber(tenths / 10).append(".").appendNumber(tenths % 10).append("pt");
}

// UTF-8 as ASCII, every other character (and & < > ") a numeric character reference.
BoundedText& appendText(BoundedText& line, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = nextCodePoint(text, at);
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

class HtmlWriter {
public:
    HtmlWriter(PageOutput& out, const SheetPlan& plan)
        : out(out), plan(plan), sheet(plan.geometry), columns(plan.options.weekNumbers ? 4 : 3) {}

    bool write() {
        if (!writeHead() || !writeStyle()) return false;
        for (const PlanSheet& page : plan.sheets) {
            if (!writeSheet(page)) return false;
        }
        return writeText("</body>\r\n</html>\r\n");
    }

private:
    bool writeText(const char* text) { return out.write(text, std::strlen(text)); }

    bool writeLine(BoundedText& line) {
        line.append("\r\n");
        return line.whole() && out.write(line.text(), line.length());
    }

    BoundedText& appendHeading(BoundedText& line, const PlanMonth& month) {
        appendText(line, plan.language->beforeYear[month.month]).appendNumber(month.year);
        return appendText(line, plan.language->afterYear[month.month]);
    }

    bool writeHead() {
        char bytes[kLineSize];
        BoundedText line(bytes);
        line.append("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                    "\"http://www.w3.org/TR/html4/strict.dtd\">\r\n<html lang=\"");
        appendText(line, plan.language->tag)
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
        if (const char* size = paperCssSize(plan.options.paper))
            style.append("size: ").append(size).append("; ");
        style.append("margin: 0 }\r\nhtml, body { margin: 0; padding: 0 }\r\n"
                     "body { color: #000; background: #fff; "
                     "font-family: Arial, Helvetica, sans-serif; font-size: ");
        appendPoints(style, sheet.fontSize).append(" }\r\ndiv.sheet { padding: 0 ");
        appendMillimetres(style, sheet.right).append(" 0 ");
        appendMillimetres(style, sheet.left).append(" }\r\n");
        style.append("div.sheet + div.sheet { page-break-before: always }\r\n"
                     "table { width: 100%; table-layout: fixed; border-collapse: separate;"
                     " border-spacing: 0 }\r\n");
        if (sheet.weekColumn > 0) {
            style.append("col.week { width: ");
            appendMillimetres(style, sheet.weekColumn).append(" }\r\n");
        }
        style.append("col.day { width: ");
        appendMillimetres(style, sheet.dayColumn + sheet.dayGap)
            .append(" }\r\ncol.weekday { width: ");
        appendMillimetres(style, sheet.weekdayColumn + sheet.weekdayGap).append(" }\r\n");
        style.append("thead td { padding: ");
        appendMillimetres(style, sheet.top).append(" 0 ");
        appendMillimetres(style, sheet.headingGap).append(" 0; vertical-align: bottom }\r\n");
        style.append("tfoot td { height: ");
        appendMillimetres(style, sheet.bottom)
            .append("; padding: 0 }\r\nh1 { margin: 0; font-size: ");
        appendPoints(style, sheet.headingFontSize).append("; line-height: ");
        appendMillimetres(style, sheet.headingHeight)
            .append("; white-space: nowrap }\r\ntbody tr { height: ");
        appendMillimetres(style, sheet.pitch)
            .append("; page-break-inside: avoid }\r\n"
                    "tbody td { padding: 0 0 0.5mm 0; vertical-align: bottom; line-height: 1.1;"
                    " white-space: nowrap; overflow: hidden }\r\n"
                    "td.day { padding-right: ");
        appendMillimetres(style, sheet.dayGap)
            .append("; text-align: right }\r\ntd.weekday { padding-right: ");
        appendMillimetres(style, sheet.weekdayGap).append(" }\r\ntd.rule { border-bottom: ");
        appendMillimetres(style, sheet.rule)
            .append(" solid #000 }\r\n"
                    "tr.weekend td.day, tr.weekend td.weekday { font-weight: bold }\r\n"
                    "tr.weekend td.rule { border-bottom-width: ");
        appendMillimetres(style, sheet.weekendRule).append(" }\r\n");
        if (sheet.weekGap > 0) {
            style.append("tbody tr.apart { height: ");
            appendMillimetres(style, sheet.pitch + sheet.weekGap).append(" }\r\n");
        }
        style.append("@media screen {\r\n"
                     "  html, body { background: #ddd }\r\n"
                     "  div.sheet { max-width: 180mm; margin: 6mm auto; padding: 0 15mm;"
                     " background: #fff; border: 1px solid #999 }\r\n"
                     "}\r\n</style>\r\n</head>\r\n<body>\r\n");
        return style.whole() && out.write(style.text(), style.length());
    }

    bool writeSheet(const PlanSheet& page) {
        char bytes[kLineSize];
        BoundedText line(bytes);
        line.append("<div class=\"sheet\">\r\n<table>\r\n<colgroup>");
        if (sheet.weekColumn > 0) line.append("<col class=\"week\">");
        line.append("<col class=\"day\"><col class=\"weekday\"><col></colgroup>\r\n"
                    "<thead><tr><td colspan=\"")
            .appendNumber(columns)
            .append("\"><h1>");
        appendHeading(line, page.month)
            .append("</h1></td></tr></thead>\r\n<tfoot><tr><td colspan=\"")
            .appendNumber(columns)
            .append("\"></td></tr></tfoot>\r\n<tbody>");
        if (!writeLine(line)) return false;
        int above = sheet.linesTop;
        for (const PlanLine& planned : page.lines) {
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
        if (planned.weekend || apart) {
            line.append(" class=\"")
                .append(planned.weekend && apart ? "weekend apart"
                        : planned.weekend        ? "weekend"
                                                 : "apart")
                .append("\"");
        }
        line.append(">");
        if (sheet.weekColumn > 0) {
            line.append("<td class=\"week\">");
            if (planned.week > 0)
                line.append(planned.week < 10 ? "W0" : "W").appendNumber(planned.week);
            line.append("</td>");
        }
        line.append("<td class=\"day\">")
            .appendNumber(planned.day)
            .append("</td><td class=\"weekday\">");
        appendText(line, plan.language->weekdays[planned.weekday])
            .append("</td><td class=\"rule\"></td></tr>");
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
    int columns;
};

} // namespace

bool writePlannerHtml(PageOutput& out, const SheetPlan& plan) {
    return HtmlWriter(out, plan).write();
}
