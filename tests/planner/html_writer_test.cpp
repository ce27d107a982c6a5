// print.htm as a reader sees it, read back from the file: each sheet's heading and each
// day's line, against the calendar written apart from the program; and the file as a
// browser takes it: ASCII with CR LF lines, one style sheet, nothing to load.
#include "planner/html_writer.h"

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

std::string printEdition(std::int32_t year, int firstWeekday,
                         const PlannerOptions& options = PlannerOptions{}) {
    SheetPlan plan;
    EXPECT_EQ(planSheets(year, firstWeekday, options, plan), PlanRefusal::kNone);
    MemoryPage out;
    EXPECT_TRUE(writePlannerHtml(out, plan)) << year;
    return out.bytes;
}

// A sheet as its reader sees it: the heading, and each line as the texts of its cells.
struct Sheet {
    std::string heading;
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> classes; // each line's
};

std::vector<Sheet> sheetsOf(const std::string& file) {
    std::vector<Sheet> sheets;
    for (std::size_t at = file.find("<h1>"); at != std::string::npos;
         at = file.find("<h1>", at + 1)) {
        Sheet sheet;
        std::size_t end = file.find("</h1>", at);
        sheet.heading = file.substr(at + 4, end - at - 4);
        std::size_t body = file.find("<tbody>", end);
        std::size_t bodyEnd = file.find("</tbody>", body);
        for (std::size_t row = file.find("<tr", body); row < bodyEnd;
             row = file.find("<tr", row + 1)) {
            std::vector<std::string> cells;
            std::size_t rowEnd = file.find("</tr>", row);
            std::size_t open = file.find('>', row);
            std::string tag = file.substr(row, open - row);
            std::size_t klass = tag.find("class=\"");
            sheet.classes.push_back(
                klass == std::string::npos
                    ? ""
                    : tag.substr(klass + 7, tag.find('"', klass + 7) - klass - 7));
            for (std::size_t cell = file.find("<td", row); cell < rowEnd;
                 cell = file.find("<td", cell + 1)) {
                std::size_t start = file.find('>', cell) + 1;
                cells.push_back(file.substr(start, file.find("</td>", start) - start));
            }
            sheet.lines.push_back(cells);
        }
        sheets.push_back(sheet);
    }
    return sheets;
}

// The day lines alone: a notes line has one empty cell.
std::vector<std::vector<std::string>> dayLinesOf(const Sheet& sheet) {
    std::vector<std::vector<std::string>> days;
    for (const std::vector<std::string>& line : sheet.lines)
        if (line.size() > 1) days.push_back(line);
    return days;
}

void expectAsciiWithCrLfLines(const std::string& file) {
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    for (std::size_t i = 0; i < file.size(); ++i) {
        char c = file[i];
        bool lineEnd = (c == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ||
                       (c == '\n' && i > 0 && file[i - 1] == '\r');
        ASSERT_TRUE(lineEnd || (c >= 0x20 && c < 0x7F))
            << "byte " << static_cast<int>(c) << " at " << i;
    }
}

TEST(PlannerHtml, IsAsciiWithCrLfLines) {
    for (std::int32_t year : {2024, 2025, 1900, 0, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(year);
        expectAsciiWithCrLfLines(printEdition(year, 3));
    }
}

// Twelve sheets, January first, each headed by its month and the signed year, then every
// day of the month in order: 31, 30, and 29 or 28 for February by the Gregorian rule.
TEST(PlannerHtml, EachMonthIsHeadedAndListsEveryDayInOrder) {
    struct Case {
        std::int32_t year;
        const char* yearText;
    };
    const Case cases[] = {{2024, "2024"}, {2025, "2025"}, {1900, "1900"},
                          {2000, "2000"}, {-1, "-1"},     {INT_MIN, "-2147483648"}};
    for (const Case& c : cases) {
        std::vector<Sheet> sheets = sheetsOf(printEdition(c.year, 0));
        ASSERT_EQ(sheets.size(), 12u) << c.year;
        for (int month = 0; month < kMonthsPerYear; ++month) {
            const Sheet& sheet = sheets[month];
            EXPECT_EQ(sheet.heading, kMonthTexts[month] + " " + c.yearText);
            std::vector<std::vector<std::string>> days = dayLinesOf(sheet);
            ASSERT_EQ(days.size(), static_cast<std::size_t>(daysOfMonth(c.year, month)))
                << sheet.heading;
            for (std::size_t day = 1; day <= days.size(); ++day)
                EXPECT_EQ(days[day - 1][0], std::to_string(day)) << sheet.heading;
        }
    }
}

// From any first weekday, each day is the next weekday after the one before it, across
// the ends of months too, and the year ends on the day before the next year would begin.
TEST(PlannerHtml, WeekdayCarriesAcrossMonths) {
    for (std::int32_t year : {2024, 2025, 1900, 0}) {
        for (int first = 0; first < kDaysPerWeek; ++first) {
            int expected = first;
            for (const Sheet& sheet : sheetsOf(printEdition(year, first))) {
                for (const std::vector<std::string>& line : dayLinesOf(sheet)) {
                    ASSERT_EQ(line[1], kWeekdayTexts[expected]) << year << " " << sheet.heading;
                    expected = (expected + 1) % kDaysPerWeek;
                }
            }
            int yearLength = 337 + daysOfMonth(year, kFebruary);
            EXPECT_EQ(expected, (first + yearLength) % kDaysPerWeek) << year;
        }
    }
}

// Weekend days are marked, and only they; the week's number is never in bold, the day
// and its weekday are.
TEST(PlannerHtml, WeekendDaysAreMarkedButNotTheirWeekNumber) {
    PlannerOptions options;
    options.weekNumbers = true;
    options.weekStart = 1;
    std::string file = printEdition(2025, 3, options);
    for (const Sheet& sheet : sheetsOf(file)) {
        for (std::size_t k = 0; k < sheet.lines.size(); ++k) {
            if (sheet.lines[k].size() < 4) continue;
            bool weekend = sheet.lines[k][2] == "Sat" || sheet.lines[k][2] == "Sun";
            EXPECT_EQ(sheet.classes[k].find("weekend") != std::string::npos, weekend)
                << sheet.heading << " " << sheet.lines[k][1];
        }
    }
    // Every rule that makes text bold names the cells it makes bold.
    std::string style =
        file.substr(file.find("<style"), file.find("</style>") - file.find("<style"));
    for (std::size_t at = style.find("font-weight: bold"); at != std::string::npos;
         at = style.find("font-weight: bold", at + 1)) {
        std::size_t start = style.rfind('\n', at) + 1;
        std::string selector = style.substr(start, style.find('{', start) - start);
        EXPECT_EQ(selector.find("week\""), std::string::npos) << selector;
        EXPECT_NE(selector.find("td.day"), std::string::npos) << selector;
        EXPECT_EQ(selector.find("td.week "), std::string::npos) << selector;
        EXPECT_EQ(selector.find("tr.weekend td "), std::string::npos) << selector;
    }
}

// The month lengths come from the year, not from what the twelve pages' writer last set.
TEST(PlannerHtml, FebruaryDoesNotFollowTheSharedTable) {
    std::int32_t saved = gDaysInMonth[kFebruary];
    gDaysInMonth[kFebruary] = 29;
    EXPECT_EQ(dayLinesOf(sheetsOf(printEdition(2025, 3))[kFebruary]).size(), 28u);
    gDaysInMonth[kFebruary] = 0;
    EXPECT_EQ(dayLinesOf(sheetsOf(printEdition(2024, 1))[kFebruary]).size(), 29u);
    gDaysInMonth[kFebruary] = saved;
}

// One file with nothing to load: a single style sheet in the head, no script, no image,
// no font or other file named, and the zero page margin that keeps browser headers out.
TEST(PlannerHtml, IsSelfContained) {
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

// Every paper's file names its paper, and whichever write fails, the writer answers false
// and writes nothing more.
TEST(PlannerHtml, NamesItsPaperAndStopsAtTheFirstFailedWrite) {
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
        SCOPED_TRACE(c.pageRule);
        PlannerOptions options;
        options.paper = c.paper;
        options.weekNumbers = true;
        options.weekStart = 1;
        options.startMonth = 5;
        SheetPlan plan;
        ASSERT_EQ(planSheets(2025, 3, options, plan), PlanRefusal::kNone);
        MemoryPage whole;
        ASSERT_TRUE(writePlannerHtml(whole, plan));
        EXPECT_NE(whole.bytes.find(std::string(c.pageRule) + "\r\n"), std::string::npos);
        expectAsciiWithCrLfLines(whole.bytes);
        ASSERT_GT(whole.writeSizes.size(), 366u);
        for (int failing = 0; failing < static_cast<int>(whole.writeSizes.size()); ++failing) {
            MemoryPage out(failing);
            EXPECT_FALSE(writePlannerHtml(out, plan)) << failing;
            EXPECT_EQ(out.writesAfterFailure, 0) << failing;
            EXPECT_EQ(out.bytes, whole.bytes.substr(0, out.bytes.size())) << failing;
        }
    }
}

// ISO weeks on Mondays and on each month's 1st, in their own cell, the others' empty.
TEST(PlannerHtml, WeekNumbersInTheirOwnCell) {
    struct Case {
        std::int32_t year;
        int month; // 0 = January
        int day;
        const char* week; // "" for none
    };
    const Case cases[] = {
        {2025, 0, 1, "W01"}, {2025, 0, 2, ""},    {2025, 0, 6, "W02"},   {2025, 11, 29, "W01"},
        {2025, 11, 28, ""},  {2025, 8, 1, "W36"}, {2026, 11, 28, "W53"}, {2027, 0, 1, "W53"},
        {2024, 1, 29, ""},   {0, 0, 1, "W52"},    {0, 0, 3, "W01"},      {-1, 11, 1, "W48"},
    };
    PlannerOptions options;
    options.weekNumbers = true;
    options.weekStart = 1;
    for (const Case& c : cases) {
        std::vector<Sheet> sheets =
            sheetsOf(printEdition(c.year, gregorianWeekdayOfNewYear(c.year), options));
        ASSERT_EQ(sheets.size(), 12u);
        const std::vector<std::string>& line = sheets[c.month].lines.at(c.day - 1);
        ASSERT_EQ(line.size(), 4u);
        EXPECT_EQ(line[0], c.week) << c.year << "-" << c.month + 1 << "-" << c.day;
        EXPECT_EQ(line[1], std::to_string(c.day));
    }
}

// With weeks set apart, a week's first day has its line set apart, but not the first line
// of a sheet; a month's second sheet starts with its week number.
TEST(PlannerHtml, WeeksApartAndSecondSheets) {
    PlannerOptions options;
    options.paper = Paper::kA5;
    options.weekNumbers = true;
    options.weekStart = 1;
    std::vector<Sheet> sheets = sheetsOf(printEdition(2025, 3, options));
    ASSERT_EQ(sheets.size(), 24u);
    // January 2025: Mondays 6, 13, 20, 27; the second sheet from the 20th.
    EXPECT_EQ(sheets[0].heading, "January 2025");
    EXPECT_EQ(sheets[1].heading, "January 2025");
    EXPECT_EQ(sheets[0].classes[5], "apart");
    EXPECT_EQ(sheets[0].classes[4], "weekend");
    EXPECT_EQ(sheets[0].lines.back()[1], "19");
    EXPECT_EQ(sheets[1].lines[0][1], "20");
    EXPECT_EQ(sheets[1].lines[0][0], "W04");
    EXPECT_EQ(sheets[1].classes[0], "");
    EXPECT_EQ(sheets[1].classes[7], "apart"); // the 27th
    // Its notes lines after the 31st, a cell each, empty.
    std::vector<std::vector<std::string>> lines = sheets[1].lines;
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[11][1], "31");
    for (std::size_t k = 12; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k], std::vector<std::string>{""});
        EXPECT_EQ(sheets[1].classes[k], "notes");
    }
}

// Twelve months from the start month, into the next year: the title and the headings
// name their years.
TEST(PlannerHtml, TitleAndHeadingsOfTwelveMonthsFromTheStartMonth) {
    PlannerOptions options;
    options.startMonth = 8;
    std::string file = printEdition(2027, 5, options);
    std::vector<Sheet> sheets = sheetsOf(file);
    ASSERT_EQ(sheets.size(), 12u);
    EXPECT_EQ(sheets[0].heading, "September 2027");
    EXPECT_EQ(sheets[4].heading, "January 2028");
    EXPECT_EQ(sheets[11].heading, "August 2028");
    EXPECT_NE(file.find("<title>September 2027 - August 2028</title>"), std::string::npos);
    EXPECT_NE(printEdition(2025, 3).find("<title>January 2025 - December 2025</title>"),
              std::string::npos);
}

// Another language's names: each character outside printable ASCII, and & < > ", as a
// numeric character reference; its tag in the lang attribute.
TEST(PlannerHtml, AnotherLanguageAsCharacterReferences) {
    PrintLanguage language;
    language.tag = "pl";
    for (int month = 0; month < kMonthsPerYear; ++month) {
        language.beforeYear[month] = "Stycze\xC5\x84 <&> ";
        language.afterYear[month] = "\xE5\xB9\xB4\"";
    }
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        language.weekdays[weekday] = "\xC5\x9Br.\xF0\x9F\x93\x85";
    PlannerOptions options;
    options.language = &language;
    std::string file = printEdition(2025, 3, options);
    expectAsciiWithCrLfLines(file);
    EXPECT_NE(file.find("<html lang=\"pl\">"), std::string::npos);
    std::vector<Sheet> sheets = sheetsOf(file);
    EXPECT_EQ(sheets[0].heading, "Stycze&#324; &#60;&#38;&#62; 2025&#24180;&#34;");
    EXPECT_EQ(sheets[0].lines[0][1], "&#347;r.&#128197;");
}

} // namespace
