#include "pages/page_format.h"

#include "pages/bounded_text.h"
#include "pages/calendar.h"

namespace {

// The head, in two parts around the title, and the body's first line.
const char kHeadToTitle[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                            "<html>\r\n"
                            "<head>\r\n"
                            "<title>";
const char kTitleToBody[] =
    "</title>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
    "</head>\r\n"
    "<body>\r\n";
const char kRule[] = "  _____________________________________________<br>\r\n";
const char kEnd[] = "</tt>\r\n</body>\r\n</html>\r\n";

void appendMonthAndYear(BoundedText& page, const char* monthName, std::int32_t year) {
    page.append(monthName).append(" ").appendNumber(year);
}

} // namespace

bool writeLineEnd(PageOutput& page) { return page.write("\r\n", 2); }

bool formatMonthPage(BoundedText& page, int month, std::int32_t year, int days, int& weekday) {
    const char* monthName = kMonthNames[month];
    page.append(kHeadToTitle);
    appendMonthAndYear(page, monthName, year);
    page.append(kTitleToBody).append("<h2>");
    appendMonthAndYear(page, monthName, year);
    page.append("</h2>\r\n<tt>\r\n");
    for (int day = 1; day <= days; ++day) {
        page.appendNumber(day).append(" ").append(kWeekdayNames[weekday]).append(kRule);
        weekday = nextWeekday(weekday);
    }
    page.append(kEnd);
    return page.whole();
}

bool writeMonthPage(PageOutput& page, int month, std::int32_t year, int days, int& weekday) {
    char bytes[kPageSizeMax];
    BoundedText text(bytes);
    return formatMonthPage(text, month, year, days, weekday) &&
           page.write(text.text(), text.length());
}

bool formatPagePath(char* path, std::size_t size, const char* directory, int month) {
    BoundedText text(path, size);
    return text.append(directory).appendNumber(month).append(".htm").whole();
}
