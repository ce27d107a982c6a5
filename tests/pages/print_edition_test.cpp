#include "pages/print_edition.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/calendar.h"
#include "tests/harness/expected.h"
#include "tests/harness/page_bytes.h"

namespace {

std::string printEdition(std::int32_t year, int firstWeekday) {
    MemoryPage out;
    EXPECT_TRUE(writePrintEdition(out, year, firstWeekday)) << year;
    return out.bytes;
}

// What a reader sees of the body, in order: the text between the tags, one piece each.
std::vector<std::string> bodyTexts(const std::string& file) {
    std::vector<std::string> texts;
    std::size_t at = file.find("<body>");
    EXPECT_NE(at, std::string::npos);
    while ((at = file.find('>', at)) != std::string::npos) {
        std::size_t end = file.find('<', at);
        if (end == std::string::npos) break;
        std::string text = file.substr(at + 1, end - at - 1);
        if (text.find_first_not_of(" \r\n") != std::string::npos) texts.push_back(text);
        at = end;
    }
    return texts;
}

// A year as its reader sees it: each month's heading, then each day's number and weekday.
struct Sheet {
    std::string heading;
    std::vector<std::string> days;
    std::vector<std::string> weekdays;
};

std::vector<Sheet> sheetsOf(const std::string& file) {
    std::vector<Sheet> sheets;
    std::vector<std::string> texts = bodyTexts(file);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        bool isDay =
            !texts[i].empty() && texts[i].find_first_not_of("0123456789") == std::string::npos;
        if (!isDay) {
            sheets.push_back({texts[i], {}, {}});
        } else if (!sheets.empty() && i + 1 < texts.size()) {
            sheets.back().days.push_back(texts[i]);
            sheets.back().weekdays.push_back(texts[++i]);
        }
    }
    return sheets;
}

int weekdayNumber(const std::string& name) {
    auto found = std::find(kWeekdayTexts.begin(), kWeekdayTexts.end(), name);
    return found == kWeekdayTexts.end() ? -1 : static_cast<int>(found - kWeekdayTexts.begin());
}

// Every byte printable ASCII but the CR LF that ends each line, and the file ends with one.
TEST(PrintEdition, IsAsciiWithCrLfLines) {
    const std::int32_t years[] = {2024, 2025, 1900, 0, -1, INT_MIN, INT_MAX};
    for (std::int32_t year : years) {
        std::string file = printEdition(year, 3);
        ASSERT_GE(file.size(), 2u);
        EXPECT_EQ(file.substr(file.size() - 2), "\r\n") << year;
        for (std::size_t i = 0; i < file.size(); ++i) {
            char c = file[i];
            bool lineEnd = (c == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ||
                           (c == '\n' && i > 0 && file[i - 1] == '\r');
            ASSERT_TRUE(lineEnd || (c >= 0x20 && c < 0x7F))
                << year << ": byte " << static_cast<int>(c) << " at " << i;
        }
    }
}

// Twelve sheets, January first, each headed by its month and the signed year, then every
// day of the month in order: 31, 30, and 29 or 28 for February by the Gregorian rule.
TEST(PrintEdition, EachMonthIsHeadedAndListsEveryDayInOrder) {
    struct Case {
        std::int32_t year;
        const char* yearText;
        int february;
    };
    const Case cases[] = {{2024, "2024", 29}, {2025, "2025", 28}, {1900, "1900", 28},
                          {2000, "2000", 29}, {-1, "-1", 28},     {INT_MIN, "-2147483648", 29}};
    const int lengths[kMonthsPerYear] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (const Case& c : cases) {
        std::vector<Sheet> sheets = sheetsOf(printEdition(c.year, 0));
        ASSERT_EQ(sheets.size(), 12u) << c.year;
        for (int month = 0; month < kMonthsPerYear; ++month) {
            const Sheet& sheet = sheets[month];
            EXPECT_EQ(sheet.heading, kMonthTexts[month] + " " + c.yearText);
            int days = month == kFebruary ? c.february : lengths[month];
            ASSERT_EQ(sheet.days.size(), static_cast<std::size_t>(days)) << sheet.heading;
            for (int day = 1; day <= days; ++day)
                EXPECT_EQ(sheet.days[day - 1], std::to_string(day)) << sheet.heading;
        }
    }
}

// Known dates, each from 1 January's weekday: the weekday runs on through every month.
TEST(PrintEdition, DaysHaveTheirWeekdays) {
    struct Case {
        std::int32_t year;
        int month;
        int day;
        const char* weekday;
    };
    const Case cases[] = {
        {2024, 0, 1, "Mon"},   {2024, 1, 29, "Thu"}, {2024, 2, 1, "Fri"},  {2024, 11, 31, "Tue"},
        {2025, 0, 1, "Wed"},   {2025, 1, 28, "Fri"}, {2025, 2, 1, "Sat"},  {2025, 6, 4, "Fri"},
        {2025, 11, 25, "Thu"}, {1900, 2, 1, "Thu"},  {2000, 1, 29, "Tue"}, {2000, 11, 31, "Sun"},
    };
    for (const Case& c : cases) {
        std::vector<Sheet> sheets =
            sheetsOf(printEdition(c.year, gregorianWeekdayOfNewYear(c.year)));
        ASSERT_EQ(sheets.size(), 12u);
        ASSERT_LE(c.day, static_cast<int>(sheets[c.month].weekdays.size()));
        EXPECT_EQ(sheets[c.month].weekdays[c.day - 1], c.weekday)
            << c.year << "-" << c.month + 1 << "-" << c.day;
    }
}

// From any first weekday, each day is the next weekday after the one before it, across
// the ends of months too, and the year ends on the day before the next year would begin.
TEST(PrintEdition, WeekdayCarriesAcrossMonths) {
    const std::int32_t years[] = {2024, 2025, 1900, 0};
    for (std::int32_t year : years) {
        for (int first = 0; first < kDaysPerWeek; ++first) {
            std::vector<Sheet> sheets = sheetsOf(printEdition(year, first));
            ASSERT_EQ(sheets.size(), 12u);
            int expected = first;
            for (const Sheet& sheet : sheets) {
                for (const std::string& name : sheet.weekdays) {
                    ASSERT_EQ(weekdayNumber(name), expected) << year << " " << sheet.heading;
                    expected = (expected + 1) % kDaysPerWeek;
                }
            }
            int yearLength = 337 + daysOfMonth(year, kFebruary);
            EXPECT_EQ(expected, (first + yearLength) % kDaysPerWeek) << year;
        }
    }
}

// The month lengths come from the year, not from what the twelve pages' writer last set.
TEST(PrintEdition, FebruaryDoesNotFollowTheSharedTable) {
    std::int32_t saved = gDaysInMonth[kFebruary];
    gDaysInMonth[kFebruary] = 29;
    EXPECT_EQ(sheetsOf(printEdition(2025, 3))[kFebruary].days.size(), 28u);
    gDaysInMonth[kFebruary] = 0;
    EXPECT_EQ(sheetsOf(printEdition(2024, 1))[kFebruary].days.size(), 29u);
    gDaysInMonth[kFebruary] = saved;
}

// One file with nothing to load: a single style sheet in the head, no script, no image,
// no font or other file named, and the zero page margin that keeps browser headers out.
TEST(PrintEdition, IsSelfContained) {
    std::string file = printEdition(2024, 1);
    EXPECT_EQ(file.find("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\""), 0u);
    EXPECT_NE(file.find("<html lang=\"en\">"), std::string::npos);
    std::size_t style = file.find("<style");
    ASSERT_NE(style, std::string::npos);
    EXPECT_EQ(file.find("<style", style + 1), std::string::npos);
    EXPECT_LT(style, file.find("</head>"));
    EXPECT_NE(file.find("@page { margin: 0 }"), std::string::npos);
    std::string lower = file;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* absent : {"<script", "<img", "<object", "<link", "<iframe", "url(", "@import",
                               "@font-face", "src=", "href="})
        EXPECT_EQ(lower.find(absent), std::string::npos) << absent;
}

// Whichever write fails, the writer answers false and writes nothing more.
TEST(PrintEdition, StopsAtTheFirstFailedWrite) {
    MemoryPage whole;
    ASSERT_TRUE(writePrintEdition(whole, 2024, 1));
    ASSERT_GT(whole.writeSizes.size(), 366u);
    for (int failing = 0; failing < static_cast<int>(whole.writeSizes.size()); ++failing) {
        MemoryPage out(failing);
        EXPECT_FALSE(writePrintEdition(out, 2024, 1)) << failing;
        EXPECT_EQ(out.writesAfterFailure, 0) << failing;
        EXPECT_EQ(out.bytes, whole.bytes.substr(0, out.bytes.size())) << failing;
    }
}

TEST(PrintEdition, RefusesAWeekdayOutsideTheWeek) {
    for (int weekday : {-1, 7, INT_MIN, INT_MAX}) {
        MemoryPage out;
        EXPECT_FALSE(writePrintEdition(out, 2024, weekday)) << weekday;
        EXPECT_TRUE(out.bytes.empty()) << weekday;
    }
}

} // namespace
