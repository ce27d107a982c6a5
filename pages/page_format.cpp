/*
 * Builds a month's page as HTML in a bounded buffer and hands it to the output in one write. The
 * weekday is passed by reference and moves on once per day, so consecutive months are formatted in
 * order, each starting where the last one ended. The page's path is made separately, from the
 * folder and the month's number.
 */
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
        // The weekday is an index here before it moves on, so it must come in as 0 to 6; after 31
        // days from 0 it leaves as 3.
        page.appendNumber(day).append(" ").append(kWeekdayNames[weekday]).append(kRule);
        weekday = nextWeekday(weekday);
    }
    page.append(kEnd);
    return page.whole();
}

bool writeMonthPage(PageOutput& page, int month, std::int32_t year, int days, int& weekday) {
    char bytes[kPageSizeMax];
    BoundedText text(bytes);
    // A page that is not whole is not written, though `weekday` has moved on all the same.
    return formatMonthPage(text, month, year, days, weekday) &&
           page.write(text.text(), text.length());
}

template <class Char>
bool formatPagePath(Char* path, std::size_t size, const Char* directory, int month) {
    if (size == 0) return false;
    char name[sizeof "-2147483648.htm"];
    BoundedText text(name);
    text.appendNumber(month).append(".htm");
    std::size_t used = 0;
    const Char* from = directory;
    for (; *from != 0 && used + 1 < size; ++from)
        path[used++] = *from;
    const char* rest = text.text();
    // Runs only when the whole directory was copied, so a cut folder gets no file name after it.
    for (; *from == 0 && *rest != '\0' && used + 1 < size; ++rest)
        path[used++] = static_cast<Char>(*rest);
    path[used] = 0;
    return *from == 0 && *rest == '\0';
}

// The template's body is only here, so other files need both character types instantiated.
template bool formatPagePath(char*, std::size_t, const char*, int);
template bool formatPagePath(wchar_t*, std::size_t, const wchar_t*, int);
