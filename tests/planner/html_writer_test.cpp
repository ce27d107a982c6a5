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
    // Every rule that makes text bold names the cells it makes bold, never the week's.
    std::string style =
        file.substr(file.find("<style"), file.find("</style>") - file.find("<style"));
    int bold = 0;
    for (std::size_t at = style.find("font-weight: bold"); at != std::string::npos;
         at = style.find("font-weight: bold", at + 1), ++bold) {
        std::size_t start = style.rfind('\n', at) + 1;
        std::string selector = style.substr(start, style.find('{', start) - start) + ",";
        for (const char* wide : {"tr.weekend td ", "tr.weekend td,", "td.week ", "td.week,"})
            EXPECT_EQ(selector.find(wide), std::string::npos) << selector;
    }
    EXPECT_GT(bold, 0);
    EXPECT_NE(style.find("tr.weekend td.day, tr.weekend td.weekday { font-weight: bold }"),
              std::string::npos);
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

// From another day than Monday the number sits on that day and on each 1st: week 1 holds
// 1 January, and the December days of its week are in it too.
TEST(PlannerHtml, WeekNumbersOnEachWeeksFirstDayFromAnyStart) {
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
        PlannerOptions options;
        options.weekNumbers = true;
        options.weekStart = c.weekStart;
        std::vector<Sheet> sheets =
            sheetsOf(printEdition(c.year, gregorianWeekdayOfNewYear(c.year), options));
        ASSERT_EQ(sheets.size(), 12u);
        const std::vector<std::string>& line = sheets[c.month].lines.at(c.day - 1);
        ASSERT_EQ(line.size(), 4u);
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month + 1) + "-" +
                     std::to_string(c.day) + " from weekday " + std::to_string(c.weekStart));
        EXPECT_EQ(line[0], c.week);
        EXPECT_EQ(line[2], c.weekday);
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

// A grid table as a reader sees it: its title, its link, and each row's cells, with
// whether each is marked as the weekend.
struct GridTable {
    std::string title;
    std::string link; // "" for none
    std::string style;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<bool>> weekend;
};

std::vector<GridTable> gridsOf(const std::string& file, const std::string& kind) {
    std::vector<GridTable> grids;
    std::string opening = "<table class=\"grid " + kind + "\"";
    for (std::size_t at = file.find(opening); at != std::string::npos;
         at = file.find(opening, at + 1)) {
        GridTable grid;
        std::size_t end = file.find("</table>", at);
        std::size_t tagEnd = file.find('>', at);
        std::size_t style = file.find("style=\"", at);
        if (style < tagEnd)
            grid.style = file.substr(style + 7, file.find('"', style + 7) - style - 7);
        for (std::size_t row = file.find("<tr>", at); row < end; row = file.find("<tr>", row + 1)) {
            std::size_t rowEnd = file.find("</tr>", row);
            std::vector<std::string> cells;
            std::vector<bool> marks;
            for (std::size_t cell = file.find("<td", row); cell < rowEnd;
                 cell = file.find("<td", cell + 1)) {
                std::size_t start = file.find('>', cell) + 1;
                std::string tag = file.substr(cell, start - cell);
                cells.push_back(file.substr(start, file.find("</td>", start) - start));
                marks.push_back(tag.find("weekend") != std::string::npos);
            }
            if (grid.title.empty() && cells.size() == 1) {
                std::string title = cells[0];
                std::size_t href = title.find("<a href=\"#");
                if (href != std::string::npos) {
                    grid.link = title.substr(href + 10, title.find('"', href + 10) - href - 10);
                    title = title.substr(title.find('>', href) + 1);
                    title = title.substr(0, title.find("</a>"));
                }
                grid.title = title;
                continue;
            }
            grid.rows.push_back(cells);
            grid.weekend.push_back(marks);
        }
        grids.push_back(grid);
    }
    return grids;
}

// The heading of the sheet with the id `id`.
std::string headingOfSheet(const std::string& file, const std::string& id) {
    std::size_t sheet = file.find("<div class=\"sheet\" id=\"" + id + "\">");
    if (sheet == std::string::npos) return "";
    std::size_t heading = file.find("<h1>", sheet) + 4;
    std::string text = file.substr(heading, file.find("</h1>", heading) - heading);
    if (text.find("<a ") == 0)
        text = text.substr(text.find('>') + 1, text.find("</a>") - text.find('>') - 1);
    return text;
}

// The overview: twelve grids from the start month, each titled by its month and linked to
// its sheet, the weekdays' short names from the week start, every day under its weekday
// in its week's row, weekend days marked, each row's week number first.
TEST(PlannerHtml, OverviewGridsOfTheTwelveMonths) {
    struct Case {
        int weekStart; // -1: Monday, as without a week start
        bool weekNumbers;
        unsigned weekend;
        int startMonth;
    };
    const Case cases[] = {{-1, false, 1u << 0 | 1u << 6, 0},
                          {1, true, 1u << 5 | 1u << 6, 8},
                          {0, false, 1u << 0, 3},
                          {6, true, 0, 11}};
    const char* const shortNames[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weekStart);
        PlannerOptions options;
        options.overview = true;
        options.weekStart = c.weekStart;
        options.weekNumbers = c.weekNumbers;
        options.weekend = c.weekend;
        options.startMonth = c.startMonth;
        std::string file = printEdition(2025, 3, options);
        std::vector<GridTable> grids = gridsOf(file, "overview");
        ASSERT_EQ(grids.size(), 12u);
        int weekStart = c.weekStart >= 0 ? c.weekStart : 1;
        int offset = c.weekNumbers ? 1 : 0;
        for (int k = 0; k < 12; ++k) {
            const GridTable& grid = grids[k];
            int month = (c.startMonth + k) % 12;
            std::int32_t year = 2025 + (c.startMonth + k) / 12;
            std::string heading = kMonthTexts[month] + " " + std::to_string(year);
            EXPECT_EQ(grid.title, heading);
            EXPECT_EQ(headingOfSheet(file, grid.link), heading) << grid.link;
            ASSERT_EQ(grid.rows.size(), 7u);
            for (int column = 0; column < 7; ++column) {
                int weekday = (weekStart + column) % 7;
                EXPECT_EQ(grid.rows[0][offset + column], shortNames[weekday]);
                EXPECT_EQ(grid.weekend[0][offset + column], (c.weekend >> weekday & 1u) != 0);
            }
            int row = 1;
            int seen = 0;
            for (int day = 1; day <= daysOfMonth(year, month); ++day) {
                int weekday = weekdayOfDate(year, month + 1, day);
                if (day > 1 && weekday == weekStart) ++row;
                int column = (weekday - weekStart + 7) % 7;
                ASSERT_EQ(grid.rows[row][offset + column], std::to_string(day)) << heading;
                EXPECT_EQ(grid.weekend[row][offset + column], (c.weekend >> weekday & 1u) != 0);
                if (c.weekNumbers) {
                    int week = weekStart == 1 ? isoWeekOfDate(year, month + 1, day) : 0;
                    if (week > 0) {
                        EXPECT_EQ(grid.rows[row][0], std::to_string(week)) << day;
                    }
                    EXPECT_FALSE(grid.rows[row][0].empty());
                }
                ++seen;
            }
            // The other cells are empty.
            int filled = 0;
            for (std::size_t r = 1; r < grid.rows.size(); ++r)
                for (std::size_t cell = offset; cell < grid.rows[r].size(); ++cell)
                    filled += grid.rows[r][cell].empty() ? 0 : 1;
            EXPECT_EQ(filled, seen);
        }
        // Each month's heading leads back to the overview.
        std::vector<Sheet> sheets = sheetsOf(file);
        ASSERT_EQ(sheets.size(), 13u);
        // The overview is headed by its year, or the two years from a start month on.
        EXPECT_EQ(sheets[0].heading, c.startMonth == 0 ? "2025" : "2025 - 2026");
        for (std::size_t k = 1; k < sheets.size(); ++k)
            EXPECT_EQ(sheets[k].heading.find("<a href=\"#s0\">"), 0u) << sheets[k].heading;
    }
    // Without the overview, no links.
    EXPECT_EQ(printEdition(2025, 3).find("<a "), std::string::npos);
}

// The months before and after on each month's first sheet, at their places, each
// linked to its sheet where the planner has it.
TEST(PlannerHtml, SmallCalendarsOfTheMonthsAround) {
    PlannerOptions options;
    options.miniCalendars = true;
    options.paper = Paper::kA5;
    SheetPlan plan;
    ASSERT_EQ(planSheets(2025, 3, options, plan), PlanRefusal::kNone);
    MemoryPage out;
    ASSERT_TRUE(writePlannerHtml(out, plan));
    std::vector<GridTable> grids = gridsOf(out.bytes, "mini");
    ASSERT_EQ(grids.size(), 24u);
    EXPECT_EQ(grids[0].title, "December 2024");
    EXPECT_EQ(grids[0].link, "");
    EXPECT_EQ(grids[1].title, "February 2025");
    EXPECT_EQ(headingOfSheet(out.bytes, grids[1].link), "February 2025");
    EXPECT_EQ(grids[23].title, "January 2026");
    EXPECT_EQ(grids[23].link, "");
    const PlanGrid& first = plan.sheets[0].grids[0];
    std::string at = "left: " + std::to_string(first.x / 100) + "." +
                     (first.x % 100 < 10 ? "0" : "") + std::to_string(first.x % 100) + "mm";
    EXPECT_EQ(grids[0].style.find(at), 0u) << grids[0].style;
    // Only on a month's first sheet: January's second sheet has none.
    std::string second = out.bytes.substr(out.bytes.find("<div class=\"sheet\" id=\"s1\">"));
    EXPECT_LT(second.find("<table class=\"month\">"), second.find("<table class=\"grid"));
    expectAsciiWithCrLfLines(out.bytes);
}

#ifndef _WIN32
// A day's events at the start of its rule, in their box, as text however they are
// written (markup is text, other letters character references); a day off drawn as the
// weekend, on its line and in the grids, days with events underlined there. (The Windows
// build reads no calendar files and draws no events.)
TEST(PlannerHtml, EventsAsTextInTheirBoxAndDaysOffAsTheWeekend) {
    PlannerOptions options;
    options.overview = true;
    SheetPlan plan;
    ASSERT_EQ(planSheets(2025, 3, options, plan), PlanRefusal::kNone);
    PlannerEvents events;
    events.times = {"00:00"};
    events.summaries = {"<script>\"x\"</script> & caf\u00E9", "Holiday \u4F1A", "Saturday off"};
    events.events = {{2025, 2, 4, 0, false, false, 0, 0},
                     {2025, 2, 5, -1, false, true, 1, 1},
                     {2025, 2, 1, -1, false, true, 2, 2}};
    placeEvents(events, plan);
    MemoryPage out;
    ASSERT_TRUE(writePlannerHtml(out, plan));
    const std::string& file = out.bytes;
    EXPECT_EQ(file.find("<script>"), std::string::npos);
    EXPECT_NE(file.find("<td class=\"rule\"><div class=\"events\">00:00 &#60;script&#62;"
                        "&#34;x&#34;&#60;/script&#62; &#38; caf&#233;</div></td></tr>"),
              std::string::npos);
    // The 5th of March, a Wednesday, is a day off: drawn as the 1st, a Saturday, is.
    EXPECT_NE(file.find("<tr class=\"weekend\"><td class=\"day\">5</td><td class=\"weekday\">Wed"
                        "</td><td class=\"rule\"><div class=\"events\">Holiday &#20250;</div>"),
              std::string::npos);
    EXPECT_NE(file.find("<tr class=\"weekend\"><td class=\"day\">1</td><td class=\"weekday\">Sat"
                        "</td><td class=\"rule\"><div class=\"events\">Saturday off</div>"),
              std::string::npos);
    EXPECT_NE(file.find("div.events { max-width: 50%; overflow: hidden; font-size: 9.0pt }"),
              std::string::npos);
    std::vector<GridTable> grids = gridsOf(file, "overview");
    ASSERT_EQ(grids.size(), 12u);
    std::string march = file.substr(file.find(">March 2025<"));
    march = march.substr(0, march.find("</table>"));
    EXPECT_NE(march.find("<td class=\"event\">4</td><td class=\"weekend\">5</td>"),
              std::string::npos)
        << march;
    EXPECT_NE(march.find("<td class=\"weekend\">1</td>"), std::string::npos);
    expectAsciiWithCrLfLines(file);
}
#endif

} // namespace
