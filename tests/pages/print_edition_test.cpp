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

// The planner's options. The file as a reader sees it: each month's heading, and each
// day's line as the texts of its cells.
struct PlannerSheet {
    std::string heading;
    std::vector<std::vector<std::string>> lines;
};

std::string printEdition(std::int32_t year, int firstWeekday, const PrintOptions& options) {
    MemoryPage out;
    EXPECT_TRUE(writePrintEdition(out, year, firstWeekday, options)) << year;
    return out.bytes;
}

std::vector<PlannerSheet> plannerSheetsOf(const std::string& file) {
    std::vector<PlannerSheet> sheets;
    for (std::size_t at = file.find("<h1>"); at != std::string::npos;
         at = file.find("<h1>", at + 1)) {
        PlannerSheet sheet;
        std::size_t end = file.find("</h1>", at);
        sheet.heading = file.substr(at + 4, end - at - 4);
        std::size_t body = file.find("<tbody>", end);
        std::size_t bodyEnd = file.find("</tbody>", body);
        for (std::size_t row = file.find("<tr", body); row < bodyEnd;
             row = file.find("<tr", row + 1)) {
            std::vector<std::string> cells;
            std::size_t rowEnd = file.find("</tr>", row);
            for (std::size_t cell = file.find("<td", row); cell < rowEnd;
                 cell = file.find("<td", cell + 1)) {
                std::size_t open = file.find('>', cell) + 1;
                cells.push_back(file.substr(open, file.find("</td>", open) - open));
            }
            sheet.lines.push_back(cells);
        }
        sheets.push_back(sheet);
    }
    return sheets;
}

PrintOptions withWeekNumbers() {
    PrintOptions options;
    options.weekNumbers = true;
    options.weekStart = 1;
    return options;
}

// Without options the edition is the one it has always been, byte for byte.
TEST(PlannerEdition, NoOptionsIsThePlainEdition) {
    for (std::int32_t year : {2024, 2025, INT_MIN, INT_MAX}) {
        MemoryPage plain;
        ASSERT_TRUE(writePrintEdition(plain, year, 2));
        EXPECT_EQ(printEdition(year, 2, PrintOptions{}), plain.bytes) << year;
    }
}

// Every option's file is ASCII with CR LF lines, names its paper and its language, and
// stops at the first failed write.
TEST(PlannerEdition, IsAsciiWithCrLfLinesAndNamesItsPaper) {
    struct Case {
        Paper paper;
        const char* pageRule;
    };
    const Case cases[] = {
        {Paper::kA4, "@page { size: 210mm 297mm; margin: 0 }"},
        {Paper::kLetter, "@page { size: 8.5in 11in; margin: 0 }"},
        {Paper::kA5, "@page { size: 148mm 210mm; margin: 0 }"},
        {Paper::kHalfLetter, "@page { size: 5.5in 8.5in; margin: 0 }"},
        {Paper::kLegal, "@page { size: 8.5in 14in; margin: 0 }"},
        {Paper::kA4OrLetter, "@page { margin: 0 }"},
    };
    for (const Case& c : cases) {
        PrintOptions options = withWeekNumbers();
        options.paper = c.paper;
        options.startMonth = 5;
        std::string file = printEdition(2025, 3, options);
        SCOPED_TRACE(c.pageRule);
        EXPECT_NE(file.find(std::string(c.pageRule) + "\r\n"), std::string::npos);
        EXPECT_NE(file.find("<html lang=\"en\">"), std::string::npos);
        for (std::size_t i = 0; i < file.size(); ++i) {
            char ch = file[i];
            bool lineEnd = (ch == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ||
                           (ch == '\n' && i > 0 && file[i - 1] == '\r');
            ASSERT_TRUE(lineEnd || (ch >= 0x20 && ch < 0x7F)) << "byte at " << i;
        }
        MemoryPage whole;
        ASSERT_TRUE(writePrintEdition(whole, 2025, 3, options));
        for (int failing = 0; failing < static_cast<int>(whole.writeSizes.size()); ++failing) {
            MemoryPage out(failing);
            EXPECT_FALSE(writePrintEdition(out, 2025, 3, options)) << failing;
            EXPECT_EQ(out.writesAfterFailure, 0) << failing;
        }
    }
}

// ISO weeks on Mondays and on each month's 1st, in their own cell, the others' empty;
// known weeks of 53-week years and of the turns of years.
TEST(PlannerEdition, WeekNumbersOnMondaysAndFirsts) {
    struct Case {
        std::int32_t year;
        int month; // 0 = January
        int day;
        const char* week; // "" for none
    };
    const Case cases[] = {
        {2025, 0, 1, "W01"},   {2025, 0, 2, ""},      {2025, 0, 6, "W02"},   {2025, 11, 29, "W01"},
        {2025, 11, 28, ""},    {2025, 8, 1, "W36"},   {2025, 2, 1, "W09"},   {2025, 2, 3, "W10"},
        {2026, 0, 1, "W01"},   {2026, 11, 28, "W53"}, {2026, 11, 31, ""},    {2026, 11, 1, "W49"},
        {2027, 0, 1, "W53"},   {2027, 0, 4, "W01"},   {2021, 0, 1, "W53"},   {2020, 11, 28, "W53"},
        {2004, 11, 27, "W53"}, {2009, 11, 28, "W53"}, {2015, 11, 28, "W53"}, {2016, 0, 1, "W53"},
        {2024, 1, 1, "W05"},   {2024, 1, 26, "W09"},  {2024, 1, 29, ""},     {2024, 11, 30, "W01"},
        {0, 0, 1, "W52"},      {0, 0, 3, "W01"},      {-1, 11, 1, "W48"},    {2000, 0, 1, "W52"},
    };
    for (const Case& c : cases) {
        std::vector<PlannerSheet> sheets =
            plannerSheetsOf(printEdition(c.year, gregorianFirstWeekday(c.year), withWeekNumbers()));
        ASSERT_EQ(sheets.size(), 12u);
        const std::vector<std::string>& line = sheets[c.month].lines.at(c.day - 1);
        ASSERT_EQ(line.size(), 4u);
        EXPECT_EQ(line[0], c.week) << c.year << "-" << c.month + 1 << "-" << c.day;
        EXPECT_EQ(line[1], std::to_string(c.day));
    }
}

// With -d the weeks follow the weekdays printed: 2025 begun on a Thursday has 53 weeks.
TEST(PlannerEdition, WeekNumbersFollowTheFirstWeekdayGiven) {
    std::vector<PlannerSheet> sheets = plannerSheetsOf(printEdition(2025, 4, withWeekNumbers()));
    ASSERT_EQ(sheets.size(), 12u);
    EXPECT_EQ(sheets[0].lines[0][0], "W01");
    EXPECT_EQ(sheets[0].lines[0][2], "Thu");
    EXPECT_EQ(sheets[11].lines[27][2], "Mon");
    EXPECT_EQ(sheets[11].lines[27][0], "W53");
    // Every Monday of the year, and only they, count on by one.
    int week = 1;
    for (const PlannerSheet& sheet : sheets) {
        for (const std::vector<std::string>& line : sheet.lines) {
            if (line[2] == "Mon") {
                ++week;
                EXPECT_EQ(line[0], (week < 10 ? "W0" : "W") + std::to_string(week))
                    << sheet.heading << " " << line[1];
            } else if (line[1] != "1") {
                EXPECT_EQ(line[0], "") << sheet.heading << " " << line[1];
            }
        }
    }
    EXPECT_EQ(week, 53);
}

// Twelve months from the start month, into the next year: the headings name the right
// year, the weekday and the weeks run on across the new year, February by its own year.
TEST(PlannerEdition, StartMonthRunsIntoTheNextYear) {
    PrintOptions options = withWeekNumbers();
    options.startMonth = 8; // September
    std::vector<PlannerSheet> sheets = plannerSheetsOf(printEdition(2027, 5, options));
    const char* headings[] = {"September 2027", "October 2027",  "November 2027", "December 2027",
                              "January 2028",   "February 2028", "March 2028",    "April 2028",
                              "May 2028",       "June 2028",     "July 2028",     "August 2028"};
    ASSERT_EQ(sheets.size(), 12u);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(sheets[k].heading, headings[k]);
    EXPECT_EQ(sheets[0].lines[0][2], "Wed"); // 1 September 2027
    EXPECT_EQ(sheets[0].lines[0][0], "W35");
    EXPECT_EQ(sheets[3].lines[30][2], "Fri"); // 31 December 2027
    EXPECT_EQ(sheets[4].lines[0][2], "Sat");  // 1 January 2028
    EXPECT_EQ(sheets[4].lines[0][0], "W52");
    EXPECT_EQ(sheets[4].lines[2][0], "W01"); // Monday 3 January 2028
    EXPECT_EQ(sheets[5].lines.size(), 29u);  // 2028 is a leap year
    EXPECT_EQ(sheets[5].lines[28][2], "Tue");
    EXPECT_EQ(sheets[11].lines[30][2], "Thu"); // 31 August 2028
    EXPECT_NE(printEdition(2027, 5, options).find("<title>September 2027 - August 2028</title>"),
              std::string::npos);
    // The year before the last starts December and ends in November of the last.
    options.startMonth = 11;
    sheets = plannerSheetsOf(printEdition(INT_MAX - 1, 0, options));
    ASSERT_EQ(sheets.size(), 12u);
    EXPECT_EQ(sheets[0].heading, "December 2147483646");
    EXPECT_EQ(sheets[11].heading, "November 2147483647");
}

// The first and the last year: the year before the first and the year after the last are
// never needed as numbers.
TEST(PlannerEdition, WeekNumbersAtTheEndsOfTheYears) {
    for (std::int32_t year : {INT_MIN, INT_MAX}) {
        std::vector<PlannerSheet> sheets =
            plannerSheetsOf(printEdition(year, gregorianFirstWeekday(year), withWeekNumbers()));
        ASSERT_EQ(sheets.size(), 12u) << year;
        EXPECT_EQ(sheets[11].heading, "December " + std::to_string(year));
        const std::string& first = sheets[0].lines[0][0];
        EXPECT_TRUE(first == "W01" || first == "W52" || first == "W53") << year << " " << first;
    }
    // From a Saturday, 1 January of the first year is in the last week of the year before,
    // -2147483649, not a leap year: begun on a Friday, it has 52 weeks.
    EXPECT_EQ(plannerSheetsOf(printEdition(INT_MIN, 6, withWeekNumbers()))[0].lines[0][0], "W52");
}

// From another day than Monday the number sits on that day and on each 1st: week 1 holds
// 1 January, and the December days of its week are in it too.
TEST(PlannerEdition, WeekNumbersOnEachWeeksFirstDayFromAnyStart) {
    struct Case {
        std::int32_t year;
        int weekStart;
        int month; // 0 = January
        int day;
        const char* week; // "" for none
        const char* weekday;
    };
    const Case cases[] = {
        {2025, 0, 0, 1, "W01", "Wed"},   {2025, 0, 0, 4, "", "Sat"},
        {2025, 0, 0, 5, "W02", "Sun"},   {2025, 0, 0, 6, "", "Mon"},
        {2025, 0, 1, 1, "W05", "Sat"},   {2025, 0, 1, 2, "W06", "Sun"},
        {2025, 0, 11, 21, "W52", "Sun"}, {2025, 0, 11, 28, "W01", "Sun"},
        {2025, 0, 11, 31, "", "Wed"},    {2022, 0, 11, 25, "W53", "Sun"},
        {2024, 6, 0, 1, "W01", "Mon"},   {2024, 6, 0, 6, "W02", "Sat"},
        {2024, 6, 11, 21, "W52", "Sat"}, {2024, 6, 11, 28, "W01", "Sat"},
        {2021, 6, 11, 25, "W53", "Sat"}, {2021, 6, 11, 1, "W49", "Wed"},
    };
    for (const Case& c : cases) {
        PrintOptions options = withWeekNumbers();
        options.weekStart = c.weekStart;
        std::vector<PlannerSheet> sheets =
            plannerSheetsOf(printEdition(c.year, gregorianFirstWeekday(c.year), options));
        ASSERT_EQ(sheets.size(), 12u);
        const std::vector<std::string>& line = sheets[c.month].lines.at(c.day - 1);
        ASSERT_EQ(line.size(), 4u);
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month + 1) + "-" +
                     std::to_string(c.day) + " from weekday " + std::to_string(c.weekStart));
        EXPECT_EQ(line[0], c.week);
        EXPECT_EQ(line[2], c.weekday);
    }
}

TEST(PlannerEdition, RefusesWhatItCannotPrint) {
    PrintOptions noWeekStart = withWeekNumbers();
    noWeekStart.weekStart = -1;
    PrintOptions pastTheEnd;
    pastTheEnd.startMonth = 1;
    PrintOptions noMonth;
    noMonth.startMonth = 12;
    PrintOptions noWeekday;
    noWeekday.weekStart = 7;
    struct Case {
        std::int32_t year;
        int firstWeekday;
        const PrintOptions& options;
    };
    const Case cases[] = {
        {2025, 3, noWeekStart}, {INT_MAX, 3, pastTheEnd}, {2025, 3, noMonth},
        {2025, 3, noWeekday},   {2025, 7, pastTheEnd},    {2025, -1, withWeekNumbers()},
    };
    for (const Case& c : cases) {
        MemoryPage out;
        EXPECT_FALSE(writePrintEdition(out, c.year, c.firstWeekday, c.options));
        EXPECT_TRUE(out.bytes.empty());
    }
}

} // namespace
