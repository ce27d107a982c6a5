// The plan of the planner's sheets, checked against the calendar written apart from the
// program (tests/harness/expected.h) and against what one writes on: lines at narrow to
// wide rule, inside the margins, a month on one sheet or broken at its middle onto two,
// notes below a month's last day.
#include "planner/sheet_plan.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "tests/harness/expected.h"

namespace {

struct Layout {
    const char* name;
    Paper paper;
    bool weekNumbers;
    int weekStart;
};

const Paper kEveryPaper[] = {Paper::kA4OrLetter, Paper::kA4,         Paper::kLetter,
                             Paper::kA5,         Paper::kHalfLetter, Paper::kLegal};
const char* const kPaperNames[] = {"a4 or letter", "a4", "letter", "a5", "half-letter", "legal"};

std::vector<Layout> everyLayout() {
    std::vector<Layout> layouts;
    for (Paper paper : kEveryPaper) {
        const char* name = kPaperNames[static_cast<int>(paper)];
        layouts.push_back({name, paper, false, -1});
        layouts.push_back({name, paper, true, 1});
        layouts.push_back({name, paper, false, 0});
        layouts.push_back({name, paper, false, 6});
    }
    return layouts;
}

SheetPlan planOf(std::int32_t year, int firstWeekday, const PlannerOptions& options) {
    SheetPlan plan;
    EXPECT_EQ(planSheets(year, firstWeekday, options, plan), PlanRefusal::kNone) << year;
    return plan;
}

PlannerOptions optionsOf(const Layout& layout, int startMonth = 0) {
    PlannerOptions options;
    options.paper = layout.paper;
    options.weekNumbers = layout.weekNumbers;
    options.weekStart = layout.weekStart;
    options.startMonth = startMonth;
    return options;
}

struct YearCase {
    std::int32_t year;
    int startMonth;
};
const YearCase kYears[] = {{2024, 0}, {2025, 0}, {2026, 8}, {1900, 11}, {2027, 3}, {0, 0}};

// Each month from the start month, on one sheet or on two in a row, every day once, in
// order, with its weekday by the calendar.
TEST(SheetPlan, EveryDayOnceUnderItsMonthInOrder) {
    for (const Layout& layout : everyLayout()) {
        for (const YearCase& c : kYears) {
            SCOPED_TRACE(std::string(layout.name) + " " + std::to_string(c.year));
            SheetPlan plan =
                planOf(c.year, gregorianWeekdayOfNewYear(c.year), optionsOf(layout, c.startMonth));
            std::size_t at = 0;
            for (int k = 0; k < 12; ++k) {
                int month = (c.startMonth + k) % 12;
                std::int32_t year = c.year + (c.startMonth + k) / 12;
                int days = daysOfMonth(year, month);
                int seen = 0;
                for (bool first = true;
                     at < plan.sheets.size() && plan.sheets[at].month.month == month &&
                     plan.sheets[at].month.year == year;
                     ++at, first = false) {
                    EXPECT_EQ(plan.sheets[at].continued, !first);
                    for (const PlanLine& line : plan.sheets[at].lines) {
                        if (line.day == 0) continue;
                        ASSERT_EQ(line.day, ++seen) << month;
                        EXPECT_EQ(line.weekday, weekdayOfDate(year, month + 1, line.day));
                        EXPECT_EQ(line.weekend, line.weekday == 0 || line.weekday == 6);
                    }
                }
                EXPECT_EQ(seen, days) << year << "-" << month + 1;
            }
            EXPECT_EQ(at, plan.sheets.size());
        }
    }
}

// One step of the pitch from line to line, a week start's more room where weeks are set
// apart (not on a sheet's first line), all of it below the heading and clear of the
// sheet's edges and of a punch's holes; a month on two sheets only where a whole month
// cannot fit one at narrow rule.
TEST(SheetPlan, LinesAtOnePitchWithinTheMargins) {
    for (const Layout& layout : everyLayout()) {
        SCOPED_TRACE(layout.name);
        SheetPlan plan = planOf(2025, 3, optionsOf(layout));
        const SheetGeometry& sheet = plan.geometry;
        EXPECT_GE(sheet.pitch, 635);
        EXPECT_LE(sheet.pitch, 870);
        EXPECT_GE(sheet.top, 1000);
        EXPECT_GE(sheet.bottom, 1000);
        EXPECT_GE(sheet.right, 1000);
        EXPECT_GE(sheet.left, 1600); // a hole's edge is 15 mm in, with a millimetre more
        EXPECT_EQ(sheet.weekGap > 0, layout.weekStart >= 0);
        for (const PlanSheet& page : plan.sheets) {
            int above = sheet.top + sheet.headingHeight + sheet.headingGap;
            bool first = true;
            for (const PlanLine& line : page.lines) {
                int step = line.y - above;
                bool apart = line.day > 0 && line.weekStart && !first;
                EXPECT_EQ(step, sheet.pitch + (apart ? sheet.weekGap : 0))
                    << page.month.month << " " << line.day;
                EXPECT_EQ(line.weekStart, line.day > 0 && line.weekday == layout.weekStart);
                EXPECT_LE(line.y, sheet.paper.height - sheet.bottom);
                above = line.y;
                first = false;
            }
        }
        // The rule after the day's number and weekday, across most of the sheet.
        EXPECT_GE(sheet.ruleLeft(), sheet.left + 2400);
        EXPECT_LE(sheet.ruleRight(), sheet.paper.width - 1000);
        EXPECT_GE(sheet.ruleRight() - sheet.ruleLeft(), (sheet.paper.width - 3000) * 6 / 10);
    }
}

// The pitch each paper gets: the widest whole-pixel pitch up to wide rule at which a
// 31-day month fits one sheet (with 5 week starts when weeks are set apart), or on A5 and
// half-letter, where narrow rule does not let it, half of one. 12 mm margins, a 12 mm
// heading with 4 mm below it (10 and 3 on the small papers), 3 mm kept for rounding.
TEST(SheetPlan, EachPaperHasItsPitch) {
    struct Case {
        Paper paper;
        int pitch;
        int pitchWeeksApart;
        bool twoSheets;
    };
    // A pixel is 2540 / 96 hundredths of a millimetre: 28 px 741, 30 px 794, 32 px 847.
    const Case cases[] = {
        {Paper::kA4OrLetter, 741, 714, false}, {Paper::kA4, 794, 767, false},
        {Paper::kLetter, 741, 714, false},     {Paper::kLegal, 847, 847, false},
        {Paper::kA5, 847, 847, true},          {Paper::kHalfLetter, 847, 847, true},
    };
    for (const Case& c : cases) {
        PlannerOptions options;
        options.paper = c.paper;
        SheetPlan plain = planOf(2025, 3, options);
        options.weekStart = 1;
        SheetPlan apart = planOf(2025, 3, options);
        SCOPED_TRACE(kPaperNames[static_cast<int>(c.paper)]);
        EXPECT_EQ(plain.geometry.pitch, c.pitch);
        EXPECT_EQ(apart.geometry.pitch, c.pitchWeeksApart);
        EXPECT_EQ(plain.sheets.size(), c.twoSheets ? 24u : 12u);
        EXPECT_EQ(apart.sheets.size(), c.twoSheets ? 24u : 12u);
    }
}

// A month on two sheets breaks at its middle: before day 17 of 31, 16 of 30 or 29, 15 of
// 28; with weeks set apart, before the week start nearest that day (the earlier of two).
TEST(SheetPlan, AMonthOnTwoSheetsBreaksAtItsMiddle) {
    struct Case {
        Paper paper;
        int weekStart;
        std::int32_t year;
        int month; // 0 = January
        int secondSheetFrom;
    };
    const Case cases[] = {
        {Paper::kA5, -1, 2025, 0, 17},        {Paper::kA5, -1, 2025, 3, 16},
        {Paper::kA5, -1, 2024, 1, 16},        {Paper::kHalfLetter, -1, 2025, 1, 15},
        {Paper::kA5, 1, 2025, 0, 20},         {Paper::kA5, 0, 2025, 0, 19},
        {Paper::kHalfLetter, 1, 2025, 1, 17}, {Paper::kHalfLetter, 6, 2025, 1, 15},
        {Paper::kA5, 3, 2025, 0, 15},         {Paper::kA5, 6, 2025, 4, 17},
        {Paper::kA5, 2, 2025, 8, 16},         {Paper::kA5, 1, 2026, 5, 15},
    };
    for (const Case& c : cases) {
        PlannerOptions options;
        options.paper = c.paper;
        options.weekStart = c.weekStart;
        SheetPlan plan = planOf(c.year, gregorianWeekdayOfNewYear(c.year), options);
        const PlanSheet& second = plan.sheets.at(2 * c.month + 1);
        ASSERT_TRUE(second.continued);
        EXPECT_EQ(second.month.month, c.month);
        EXPECT_EQ(second.lines.at(0).day, c.secondSheetFrom)
            << c.year << "-" << c.month + 1 << " weeks from " << c.weekStart;
        EXPECT_EQ(plan.sheets.at(2 * c.month).lines.back().day, c.secondSheetFrom - 1);
    }
}

// The room below a month's last day is ruled for notes at the pitch, down to where no
// further line fits; a sheet that a month goes on from has none.
TEST(SheetPlan, NotesFillTheFootOfAMonthsLastSheet) {
    for (const Layout& layout : everyLayout()) {
        SCOPED_TRACE(layout.name);
        SheetPlan plan = planOf(2024, 1, optionsOf(layout));
        const SheetGeometry& sheet = plan.geometry;
        for (std::size_t at = 0; at < plan.sheets.size(); ++at) {
            const PlanSheet& page = plan.sheets[at];
            bool last = at + 1 == plan.sheets.size() || !plan.sheets[at + 1].continued;
            std::size_t notes = 0;
            while (notes < page.lines.size() && page.lines[page.lines.size() - 1 - notes].day == 0)
                ++notes;
            for (std::size_t k = 0; k < page.lines.size() - notes; ++k)
                EXPECT_GT(page.lines[k].day, 0);
            if (!last) {
                EXPECT_EQ(notes, 0u);
                continue;
            }
            int bottom = page.lines.back().y;
            EXPECT_GT(bottom + sheet.pitch, sheet.paper.height - sheet.bottom - 300)
                << page.month.month << ": room for one more line";
            for (std::size_t k = page.lines.size() - notes; k < page.lines.size(); ++k)
                EXPECT_EQ(page.lines[k].week, 0);
        }
    }
    // On A4 254 mm take 31 lines of 7.94 mm: February 2024 has 2 for notes, January none.
    PlannerOptions a4;
    a4.paper = Paper::kA4;
    SheetPlan plan = planOf(2024, 1, a4);
    EXPECT_EQ(plan.sheets[1].lines.size(), 31u);
    EXPECT_EQ(plan.sheets[1].lines[28].day, 29);
    EXPECT_EQ(plan.sheets[0].lines.size(), 31u);
}

// Week numbers on each week's first day, each 1st and the first line of a month's second
// sheet, by ISO 8601; no other line has one.
TEST(SheetPlan, WeekNumbersOnWeekStartsFirstsAndSecondSheets) {
    for (Paper paper : {Paper::kA4, Paper::kA5}) {
        for (const YearCase& c : kYears) {
            PlannerOptions options;
            options.paper = paper;
            options.weekNumbers = true;
            options.weekStart = 1;
            options.startMonth = c.startMonth;
            SheetPlan plan = planOf(c.year, gregorianWeekdayOfNewYear(c.year), options);
            for (const PlanSheet& page : plan.sheets) {
                for (std::size_t k = 0; k < page.lines.size(); ++k) {
                    const PlanLine& line = page.lines[k];
                    if (line.day == 0) continue;
                    bool labelled = line.weekday == 1 || line.day == 1 || k == 0;
                    int week = isoWeekOfDate(page.month.year, page.month.month + 1, line.day);
                    EXPECT_EQ(line.week, labelled ? week : 0)
                        << page.month.year << "-" << page.month.month + 1 << "-" << line.day;
                }
            }
        }
    }
}

// The weekend is the days asked for: Saturday and Sunday, Friday and Saturday, Sunday
// alone or none.
TEST(SheetPlan, WeekendIsTheDaysAskedFor) {
    struct Case {
        unsigned weekend;
        const char* days; // from Sunday: x for a weekend day
    };
    const Case cases[] = {
        {1u << 0 | 1u << 6, "x-----x"}, {1u << 5 | 1u << 6, "-----xx"},
        {1u << 0, "x------"},           {0, "-------"},
        {1u << 4 | 1u << 5, "----xx-"},
    };
    for (const Case& c : cases) {
        PlannerOptions options;
        options.weekend = c.weekend;
        SheetPlan plan = planOf(2025, 3, options);
        for (const PlanSheet& page : plan.sheets) {
            for (const PlanLine& line : page.lines) {
                if (line.day == 0) continue;
                EXPECT_EQ(line.weekend, c.days[line.weekday] == 'x')
                    << c.days << " " << line.weekday;
            }
        }
        for (int weekday = 0; weekday < 7; ++weekday)
            EXPECT_EQ(plan.isWeekend(weekday), c.days[weekday] == 'x');
    }
}

// Known weeks at the turns of years, from printed calendars.
TEST(SheetPlan, KnownIsoWeeks) {
    struct Case {
        std::int32_t year;
        int month;
        int day;
        int week;
    };
    const Case cases[] = {
        {2025, 0, 1, 1},   {2025, 11, 29, 1}, {2026, 11, 28, 53}, {2027, 0, 1, 53},
        {2027, 0, 4, 1},   {2021, 0, 1, 53},  {2020, 11, 28, 53}, {2016, 0, 1, 53},
        {2024, 11, 30, 1}, {2000, 0, 1, 52},  {2004, 11, 27, 53}, {2009, 11, 28, 53},
    };
    PlannerOptions options;
    options.weekNumbers = true;
    options.weekStart = 1;
    for (const Case& c : cases) {
        SheetPlan plan = planOf(c.year, gregorianWeekdayOfNewYear(c.year), options);
        EXPECT_EQ(plan.sheets.at(c.month).lines.at(c.day - 1).week, c.week)
            << c.year << "-" << c.month + 1 << "-" << c.day;
    }
}

// Twelve months from the start month run into the next year, the weekday running on; -d's
// weekday for 1 January of the year named decides them all.
TEST(SheetPlan, StartMonthRunsIntoTheNextYear) {
    PlannerOptions options;
    options.startMonth = 8;
    SheetPlan plan = planOf(2027, 5, options);
    ASSERT_EQ(plan.sheets.size(), 12u);
    EXPECT_EQ(plan.first.month, 8);
    EXPECT_EQ(plan.first.year, 2027);
    EXPECT_EQ(plan.last.month, 7);
    EXPECT_EQ(plan.last.year, 2028);
    EXPECT_EQ(plan.sheets[0].lines[0].weekday, 3); // 1 September 2027, a Wednesday
    EXPECT_EQ(plan.sheets[4].lines[0].weekday, 6); // 1 January 2028
    EXPECT_EQ(plan.sheets[5].month.year, 2028);
    EXPECT_EQ(plan.sheets[5].lines[28].day, 29); // a leap year
    // From a Sunday given for 1 January 2025, not its Wednesday: 31 December is 52 weeks on.
    options.startMonth = 0;
    EXPECT_EQ(planOf(2025, 0, options).sheets[11].lines[30].weekday, 0);
    // The year before the last starts in December and ends in November of the last.
    options.startMonth = 11;
    plan = planOf(INT_MAX - 1, 0, options);
    EXPECT_EQ(plan.last.year, INT_MAX);
    EXPECT_EQ(plan.last.month, 10);
}

// The overview: one sheet before the months, their twelve grids in the planner's order,
// each linking to its month's first sheet, inside the margins, apart from each other,
// in type of 7 pt or more.
TEST(SheetPlan, OverviewSheetBeforeTheMonths) {
    for (const Layout& layout : everyLayout()) {
        SCOPED_TRACE(layout.name);
        PlannerOptions options = optionsOf(layout, 9);
        options.overview = true;
        SheetPlan plan = planOf(2025, 3, options);
        ASSERT_EQ(plan.overview, 0);
        const PlanSheet& overview = plan.sheets[0];
        EXPECT_EQ(overview.kind, SheetKind::kOverview);
        ASSERT_EQ(overview.grids.size(), 12u);
        const SheetGeometry& sheet = plan.geometry;
        const GridGeometry& grid = sheet.overview;
        EXPECT_GE(grid.fontSize, 70);
        EXPECT_GE(grid.titleFontSize, grid.fontSize);
        // A row holds the type, a column two digits.
        EXPECT_GE(grid.rowHeight, grid.fontSize * 3528 / 1000 * 12 / 10);
        EXPECT_GE(grid.cellWidth, grid.fontSize * 3528 / 1000 * 12 / 10);
        for (int k = 0; k < 12; ++k) {
            const PlanGrid& placed = overview.grids[k];
            EXPECT_EQ(placed.grid.month.month, (9 + k) % 12);
            EXPECT_EQ(placed.grid.month.year, 2025 + (9 + k) / 12);
            EXPECT_EQ(placed.grid.weekStart, layout.weekStart >= 0 ? layout.weekStart : 1);
            const PlanSheet& target = plan.sheets.at(placed.target);
            EXPECT_EQ(target.kind, SheetKind::kMonth);
            EXPECT_FALSE(target.continued);
            EXPECT_EQ(target.month.month, placed.grid.month.month);
            EXPECT_EQ(target.month.year, placed.grid.month.year);
            EXPECT_GE(placed.x, sheet.left);
            EXPECT_LE(placed.x + grid.width(), sheet.paper.width - sheet.right);
            EXPECT_GE(placed.y, sheet.top + sheet.headingHeight);
            EXPECT_LE(placed.y + grid.height(), sheet.paper.height - sheet.bottom);
            for (int other = 0; other < k; ++other) {
                const PlanGrid& before = overview.grids[other];
                bool apart = before.x + grid.width() <= placed.x ||
                             placed.x + grid.width() <= before.x ||
                             before.y + grid.height() <= placed.y;
                EXPECT_TRUE(apart) << k << " and " << other;
            }
        }
        EXPECT_EQ(plan.sheets.size(),
                  (layout.paper == Paper::kA5 || layout.paper == Paper::kHalfLetter ? 24u : 12u) +
                      1);
    }
}

// The months before and after on each month's first sheet alone, at the right margin,
// above the day lines, readable (6 pt or more, rows of 2.5 mm or more); the pitch stays
// at narrow rule or more.
TEST(SheetPlan, SmallCalendarsOnEachMonthsFirstSheet) {
    for (const Layout& layout : everyLayout()) {
        SCOPED_TRACE(layout.name);
        PlannerOptions options = optionsOf(layout);
        options.miniCalendars = true;
        options.overview = layout.weekStart == 0;
        SheetPlan plan = planOf(2025, 3, options);
        const SheetGeometry& sheet = plan.geometry;
        EXPECT_GE(sheet.pitch, 635);
        EXPECT_GE(sheet.mini.fontSize, 60);
        EXPECT_GE(sheet.mini.rowHeight, 250);
        int month = 0;
        for (const PlanSheet& page : plan.sheets) {
            if (page.kind != SheetKind::kMonth) continue;
            if (page.continued) {
                EXPECT_TRUE(page.grids.empty());
                EXPECT_EQ(page.linesTop, sheet.linesTop);
                continue;
            }
            ASSERT_EQ(page.grids.size(), 2u);
            const MonthGrid& before = page.grids[0].grid;
            const MonthGrid& after = page.grids[1].grid;
            EXPECT_EQ(before.month.month, (page.month.month + 11) % 12);
            EXPECT_EQ(after.month.month, (page.month.month + 1) % 12);
            EXPECT_EQ(before.month.year, page.month.year - (page.month.month == 0 ? 1 : 0));
            EXPECT_EQ(after.month.year, page.month.year + (page.month.month == 11 ? 1 : 0));
            EXPECT_EQ(before.month.firstWeekday,
                      weekdayOfDate(before.month.year, before.month.month + 1, 1));
            EXPECT_EQ(page.grids[0].target < 0, month == 0);
            EXPECT_EQ(page.grids[1].target < 0, month == 11);
            EXPECT_EQ(page.grids[1].x + sheet.mini.width(), sheet.paper.width - sheet.right);
            EXPECT_LE(page.grids[0].x + sheet.mini.width(), page.grids[1].x);
            EXPECT_GE(page.grids[0].x, sheet.left);
            for (const PlanGrid& grid : page.grids) {
                EXPECT_GE(grid.y, sheet.top);
                EXPECT_LE(grid.y + sheet.mini.height(), page.linesTop);
            }
            ++month;
        }
        EXPECT_EQ(month, 12);
    }
}

TEST(SheetPlan, RefusesWhatItCannotPlan) {
    struct Case {
        std::int32_t year;
        int firstWeekday;
        int startMonth;
        int weekStart;
        bool weekNumbers;
        PlanRefusal refusal;
    };
    const Case cases[] = {
        {2025, -1, 0, -1, false, PlanRefusal::kFirstWeekday},
        {2025, 7, 0, -1, false, PlanRefusal::kFirstWeekday},
        {2025, 3, 12, -1, false, PlanRefusal::kStartMonth},
        {2025, 3, -1, -1, false, PlanRefusal::kStartMonth},
        {INT_MAX, 3, 1, -1, false, PlanRefusal::kPastLastYear},
        {2025, 3, 0, 7, false, PlanRefusal::kWeekStart},
        {2025, 3, 0, -2, false, PlanRefusal::kWeekStart},
        {2025, 3, 0, -1, true, PlanRefusal::kWeekNumbers},
    };
    for (const Case& c : cases) {
        PlannerOptions options;
        options.startMonth = c.startMonth;
        options.weekStart = c.weekStart;
        options.weekNumbers = c.weekNumbers;
        SheetPlan plan;
        EXPECT_EQ(planSheets(c.year, c.firstWeekday, options, plan), c.refusal);
    }
    PlannerOptions eighthDay;
    eighthDay.weekend = 1u << 7;
    SheetPlan plan;
    EXPECT_EQ(planSheets(2025, 3, eighthDay, plan), PlanRefusal::kWeekend);
    // The last year from January, and the first.
    EXPECT_EQ(planSheets(INT_MAX, 0, PlannerOptions{}, plan), PlanRefusal::kNone);
    EXPECT_EQ(planSheets(INT_MIN, 0, PlannerOptions{}, plan), PlanRefusal::kNone);
}

} // namespace
