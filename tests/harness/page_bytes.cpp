/*
 * Collects page output in memory, with a write failure on demand, and supplies three independent
 * forms of the expected result: whole pages built day by day, a size from arithmetic alone, and
 * one month spelled out literally. The year's pages are built in order, because each month's first
 * weekday comes from the month before.
 */
#include "tests/harness/page_bytes.h"

#include "tests/harness/expected.h"

bool MemoryPage::write(const char* text, std::size_t count) {
    if (failed) ++writesAfterFailure;
    // The count of accepted writes is the zero-based index of this one: with failingWrite 2, two
    // writes pass and the third fails. That refusal isn't counted in writesAfterFailure, but each
    // later one is. The default of -1 matches no index.
    if (failed || static_cast<int>(writeSizes.size()) == failingWrite) {
        failed = true;
        return false;
    }
    writeSizes.push_back(count);
    bytes.append(text, count);
    return true;
}

namespace {

// The page of one month, written out from the test's own names and calendar.
std::string expectedPage(int month, std::int32_t year, int& weekday) {
    std::string title = kMonthTexts[month] + " " + std::to_string(year);
    std::string page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                       "<html>\r\n<head>\r\n<title>" +
                       title +
                       "</title>\r\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=iso-8859-1\">\r\n"
                       "</head>\r\n<body>\r\n<h2>" +
                       title + "</h2>\r\n<tt>\r\n";
    for (int day = 1; day <= daysOfMonth(year, month); ++day) {
        page += std::to_string(day) + " " + kWeekdayTexts[weekday] + "  " + std::string(45, '_') +
                "<br>\r\n";
        // The caller's weekday moves on too, ending at the next month's first day: 31 days from a
        // Monday leave Thursday.
        weekday = (weekday + 1) % 7;
    }
    return page + "</tt>\r\n</body>\r\n</html>\r\n";
}

} // namespace

std::vector<std::string> yearPages(std::int32_t year, int firstWeekday) {
    std::vector<std::string> pages;
    int weekday = firstWeekday;
    for (int month = 0; month < 12; ++month)
        pages.push_back(expectedPage(month, year, weekday));
    return pages;
}

std::size_t formulaPageSize(int month, std::int32_t year, int days) {
    // February 2024 gives 233 + 16 + 8 = 257; its 29 days add 1,653 and their 49 digits, making
    // 1,959.
    std::size_t size = 233 + 2 * kMonthTexts[month].size() + 2 * std::to_string(year).size();
    for (int day = 1; day <= days; ++day)
        size += 57 + std::to_string(day).size();
    return size;
}

// A macro, since only literals join with their neighbours at compile time.
#define RULE "_____________________________________________"
// The header's extern declaration gives this const array external linkage.
const char kFebruary2024[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
    "<html>\r\n"
    "<head>\r\n"
    "<title>February 2024</title>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "<h2>February 2024</h2>\r\n"
    "<tt>\r\n"
    "1 Thu  " RULE "<br>\r\n"
    "2 Fri  " RULE "<br>\r\n"
    "3 Sat  " RULE "<br>\r\n"
    "4 Sun  " RULE "<br>\r\n"
    "5 Mon  " RULE "<br>\r\n"
    "6 Tue  " RULE "<br>\r\n"
    "7 Wed  " RULE "<br>\r\n"
    "8 Thu  " RULE "<br>\r\n"
    "9 Fri  " RULE "<br>\r\n"
    "10 Sat  " RULE "<br>\r\n"
    "11 Sun  " RULE "<br>\r\n"
    "12 Mon  " RULE "<br>\r\n"
    "13 Tue  " RULE "<br>\r\n"
    "14 Wed  " RULE "<br>\r\n"
    "15 Thu  " RULE "<br>\r\n"
    "16 Fri  " RULE "<br>\r\n"
    "17 Sat  " RULE "<br>\r\n"
    "18 Sun  " RULE "<br>\r\n"
    "19 Mon  " RULE "<br>\r\n"
    "20 Tue  " RULE "<br>\r\n"
    "21 Wed  " RULE "<br>\r\n"
    "22 Thu  " RULE "<br>\r\n"
    "23 Fri  " RULE "<br>\r\n"
    "24 Sat  " RULE "<br>\r\n"
    "25 Sun  " RULE "<br>\r\n"
    "26 Mon  " RULE "<br>\r\n"
    "27 Tue  " RULE "<br>\r\n"
    "28 Wed  " RULE "<br>\r\n"
    "29 Thu  " RULE "<br>\r\n"
    "</tt>\r\n"
    "</body>\r\n"
    "</html>\r\n";
