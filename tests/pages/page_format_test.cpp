#include "pages/page_format.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/calendar.h"
#include "tests/harness/expected.h"
#include "tests/harness/page_bytes.h"

namespace {

// The program's twelve pages of a year, each month as long as the program's calendar has it.
std::vector<std::string> writtenPages(std::int32_t year, int firstWeekday) {
    std::vector<std::string> pages;
    int weekday = firstWeekday;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        MemoryPage page;
        EXPECT_TRUE(writeMonthPage(page, month, year, daysInMonth(month, year), weekday));
        pages.push_back(page.bytes);
    }
    return pages;
}

std::vector<std::string> linesOf(const std::string& page) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(page.substr(start, end - start));
    EXPECT_EQ(start, page.size()) << "bytes after the last CR LF";
    return lines;
}

TEST(PageFormat, February2024IsThePublishedExample) {
    std::vector<std::string> pages = writtenPages(2024, 1);
    EXPECT_EQ(pages[1], kFebruary2024);
    EXPECT_EQ(pages[1].size(), 1959u);
    EXPECT_EQ(linesOf(pages[1]).size(), 41u);
    EXPECT_EQ(yearPages(2024, 1)[1], kFebruary2024) << "the test's own pages";
}

// Every month and weekday name, every month length, from each weekday and across the
// 32-bit years: the program's pages are those the test writes out for itself.
TEST(PageFormat, TheTwelvePagesOfEachYearAreTheExpectedPages) {
    const std::int32_t years[] = {2024, 2025, 2000, 1900, 2100, 1, 0, -1, -400, INT_MIN, INT_MAX};
    for (std::int32_t year : years) {
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            std::vector<std::string> written = writtenPages(year, weekday);
            std::vector<std::string> expected = yearPages(year, weekday);
            for (int month = 0; month < kMonthsPerYear; ++month)
                ASSERT_EQ(written[month], expected[month])
                    << year << " month " << month << " from weekday " << weekday;
        }
    }
}

TEST(PageFormat, WeekdaysRunOnThroughThe2024Calendar) {
    std::vector<std::string> pages = writtenPages(2024, 1);
    std::vector<std::string> january = linesOf(pages[0]);
    EXPECT_EQ(january[9].substr(0, 6), "1 Mon ");
    EXPECT_EQ(january[39].substr(0, 7), "31 Wed ");
    EXPECT_EQ(linesOf(pages[2])[9].substr(0, 6), "1 Fri ");
    std::vector<std::string> december = linesOf(pages[11]);
    EXPECT_EQ(december[9].substr(0, 6), "1 Sun ");
    EXPECT_EQ(december[39].substr(0, 7), "31 Tue ");
}

// A year's pages from its own first weekday end where the next year begins: this holds
// the weekday carry-over and February's length together against the calendar.
TEST(PageFormat, AYearsPagesEndOnTheDayBeforeTheNextYear) {
    const std::int32_t years[] = {2024, 2023, 2000, 1900, 2100, 1, 0, -1, -100, -400};
    for (std::int32_t year : years) {
        int weekday = gregorianWeekdayOfNewYear(year);
        for (int month = 0; month < kMonthsPerYear; ++month) {
            MemoryPage page;
            ASSERT_TRUE(writeMonthPage(page, month, year, daysInMonth(month, year), weekday));
        }
        EXPECT_EQ(weekday, gregorianWeekdayOfNewYear(year + 1)) << year;
    }
}

TEST(PageFormat, March1900FollowsA28DayFebruary) {
    std::vector<std::string> pages = writtenPages(1900, 1);
    EXPECT_EQ(linesOf(pages[1]).size(), 28u + 12u);
    EXPECT_EQ(linesOf(pages[2])[9].substr(0, 6), "1 Thu ") << "1 March 1900 was a Thursday";
}

// Every page of these years: the size formula, days + 12 lines, ASCII only, and no CR or
// LF but in the CR LF that ends each line.
TEST(PageFormat, EveryPageHasTheFormulaSizeAndPlainAsciiLines) {
    const std::int32_t years[] = {2024, 2023, 1900, 0, -1, 7, 10000, INT_MIN, INT_MAX};
    for (std::int32_t year : years) {
        std::vector<std::string> pages = writtenPages(year, 3);
        for (int month = 0; month < kMonthsPerYear; ++month) {
            const std::string& page = pages[month];
            SCOPED_TRACE(std::to_string(year) + " month " + std::to_string(month));
            int days = daysOfMonth(year, month);
            EXPECT_EQ(page.size(), formulaPageSize(month, year, days));
            std::vector<std::string> lines = linesOf(page);
            EXPECT_EQ(lines.size(), static_cast<std::size_t>(days + 12));
            for (const std::string& line : lines) {
                EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) {
                    return c >= 0x20 && c < 0x7F;
                })) << line;
            }
        }
    }
}

TEST(PageFormat, TitleAndHeadingShowTheMonthAndTheSignedYear) {
    struct Case {
        std::int32_t year;
        const char* title;
        const char* heading;
    };
    const Case cases[] = {
        {-1, "<title>March -1</title>", "<h2>March -1</h2>"},
        {INT_MIN, "<title>March -2147483648</title>", "<h2>March -2147483648</h2>"},
        {0, "<title>March 0</title>", "<h2>March 0</h2>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        std::vector<std::string> lines = linesOf(writtenPages(c.year, 0)[2]);
        EXPECT_EQ(lines[3], c.title);
        EXPECT_EQ(lines[7], c.heading);
    }
}

TEST(PageFormat, DayNumbersAreNotPadded) {
    std::vector<std::string> lines = linesOf(writtenPages(2024, 1)[0]);
    EXPECT_EQ(lines[17], "9 Tue  _____________________________________________<br>");
    EXPECT_EQ(lines[18], "10 Wed  _____________________________________________<br>");
}

TEST(PageFormat, LineEndIsOneWriteOfCrLf) {
    MemoryPage page;
    EXPECT_TRUE(writeLineEnd(page));
    EXPECT_EQ(page.bytes, "\r\n");
    EXPECT_EQ(page.writeSizes, std::vector<std::size_t>{2});
}

// A page is one write: when it fails, the page reports it and writes nothing more.
TEST(PageFormat, AFailedWriteIsReportedAndNothingMoreIsWritten) {
    MemoryPage page(0);
    int weekday = 0;
    EXPECT_FALSE(writeMonthPage(page, kFebruary, 2024, 29, weekday));
    EXPECT_EQ(page.bytes, "");
    EXPECT_EQ(page.writesAfterFailure, 0);
}

// The longest page there is, of all months of the extreme years, fits the page buffer
// and is written whole, in one write.
TEST(PageFormat, TheLongestPageIsWrittenWhole) {
    for (std::int32_t year : {INT32_MIN, INT32_MAX}) {
        for (int month = 0; month < kMonthsPerYear; ++month)
            EXPECT_LE(formulaPageSize(month, year, daysOfMonth(year, month)), 2091u) << month;
    }
    MemoryPage page;
    int weekday = 0;
    ASSERT_TRUE(writeMonthPage(page, 11, INT32_MIN, 31, weekday));
    EXPECT_EQ(page.bytes.size(), 2091u);
    EXPECT_EQ(page.writeSizes, std::vector<std::size_t>{page.bytes.size()});
}

// The directory is used as it is, in 8-bit or wide text; a path that does not fit its
// buffer is refused rather than cut into the name of another file (the buffer then holds
// what fits).
template <class Char> void expectPagePaths() {
    using Text = std::basic_string<Char>;
    auto text = [](const std::string& ascii) { return Text(ascii.begin(), ascii.end()); };
    struct Case {
        std::string directory;
        int month;
        std::size_t size;
        std::string path;
        bool formed;
    };
    const std::string deep(4000, 'd');
    const Case cases[] = {
        {"D:\\Pages", 0, 64, "D:\\Pages0.htm", true},
        {"D:\\Pages\\", 11, 64, "D:\\Pages\\11.htm", true},
        {"", 5, 64, "5.htm", true},
        {"pages/", -7, 64, "pages/-7.htm", true},
        {"pages/", 11, 13, "pages/11.htm", true},
        {"pages/", 11, 12, "pages/11.ht", false},
        {"pages/", 11, 6, "pages", false},
        {"pages/", 11, 1, "", false},
        {deep + "/", 3, 4007, deep + "/3.htm", true},
        {deep + "/", 3, 4006, deep + "/3.ht", false},
    };
    for (const Case& c : cases) {
        std::vector<Char> path(c.size, Char('#'));
        bool formed = formatPagePath(path.data(), c.size, text(c.directory).c_str(), c.month);
        EXPECT_EQ(formed, c.formed) << c.path << ", " << c.size;
        EXPECT_TRUE(Text(path.data()) == text(c.path)) << c.path << ", " << c.size;
    }
}

TEST(PagePath, IsTheDirectoryAndTheMonthOrRefused) {
    expectPagePaths<char>();
    expectPagePaths<wchar_t>();
}

} // namespace
