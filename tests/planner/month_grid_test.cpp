// A month's small calendar grid against the calendar written apart from the program
// (tests/harness/expected.h): each day in its weekday's column, the rows counted a week
// at a time, and each row's week number.
#include "planner/month_grid.h"

#include <gtest/gtest.h>

#include "tests/harness/expected.h"

namespace {

PlanMonth monthOf(std::int32_t year, int month) {
    PlanMonth planned = januaryOf(year, gregorianWeekdayOfNewYear(year));
    for (int k = 0; k < month; ++k)
        planned = nextMonth(planned);
    return planned;
}

// Weeks from a day other than Monday: week 1 holds 1 January, and the days of December
// in the week that holds the next 1 January are week 1 too. Counted by whole weeks from
// the week start on or before 1 January.
int weekFromOtherDay(std::int32_t year, int month, int day, int weekStart) {
    std::int64_t date = daysSince1970(year, month, day);
    std::int64_t weekBegins = date - (weekdayOfDate(year, month, day) - weekStart + 7) % 7;
    if (weekBegins + 6 >= daysSince1970(year + 1, 1, 1)) return 1;
    std::int64_t newYear = daysSince1970(year, 1, 1);
    std::int64_t firstWeek = newYear - (weekdayOfDate(year, 1, 1) - weekStart + 7) % 7;
    return static_cast<int>((weekBegins - firstWeek) / 7 + 1);
}

// Every day of every month of 2020 to 2033 from every week start: its column is its
// weekday's, and a row begins with each week's first day.
TEST(MonthGrid, EachDayUnderItsWeekdayInItsWeeksRow) {
    for (std::int32_t year = 2020; year <= 2033; ++year) {
        for (int weekStart = 0; weekStart < 7; ++weekStart) {
            for (int month = 0; month < 12; ++month) {
                MonthGrid grid = monthGrid(monthOf(year, month), weekStart, false);
                int row = 0;
                for (int day = 1; day <= daysOfMonth(year, month); ++day) {
                    int weekday = weekdayOfDate(year, month + 1, day);
                    if (day > 1 && weekday == weekStart) ++row;
                    ASSERT_EQ(gridColumn(grid, day), (weekday - weekStart + 7) % 7)
                        << year << "-" << month + 1 << "-" << day << " from " << weekStart;
                    ASSERT_EQ(gridRow(grid, day), row);
                    EXPECT_EQ(columnWeekday(grid, gridColumn(grid, day)), weekday);
                }
                EXPECT_EQ(grid.rows, row + 1);
                EXPECT_GE(grid.rows, 4);
                EXPECT_LE(grid.rows, 6);
            }
        }
    }
}

// Each row's number, ISO 8601's from Monday, the other rule's from other days; none
// without week numbers.
TEST(MonthGrid, EachRowHasItsWeekNumber) {
    for (std::int32_t year = 2020; year <= 2033; ++year) {
        for (int weekStart : {1, 0, 6}) {
            for (int month = 0; month < 12; ++month) {
                PlanMonth planned = monthOf(year, month);
                MonthGrid grid = monthGrid(planned, weekStart, true);
                for (int day = 1; day <= daysOfMonth(year, month); ++day) {
                    int week = weekStart == 1 ? isoWeekOfDate(year, month + 1, day)
                                              : weekFromOtherDay(year, month + 1, day, weekStart);
                    ASSERT_EQ(grid.weeks[gridRow(grid, day)], week)
                        << year << "-" << month + 1 << "-" << day << " from " << weekStart;
                }
                MonthGrid plain = monthGrid(planned, weekStart, false);
                for (int row = 0; row < kMostGridRows; ++row)
                    EXPECT_EQ(plain.weeks[row], 0);
            }
        }
    }
}

// Weeks known at the turns of years.
TEST(MonthGrid, KnownWeeksAtYearEnds) {
    struct Case {
        std::int32_t year;
        int month; // 0 = January
        int day;
        int weekStart;
        int week;
    };
    const Case cases[] = {
        {2025, 11, 29, 1, 1}, {2026, 11, 31, 1, 53}, {2027, 0, 1, 1, 53},  {2021, 0, 1, 1, 53},
        {2025, 11, 28, 0, 1}, {2025, 11, 27, 0, 52}, {2026, 0, 3, 0, 1},   {2026, 0, 4, 0, 2},
        {2022, 0, 1, 6, 1},   {2021, 11, 31, 6, 53}, {2020, 11, 31, 0, 1}, {2023, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        MonthGrid grid = monthGrid(monthOf(c.year, c.month), c.weekStart, true);
        EXPECT_EQ(grid.weeks[gridRow(grid, c.day)], c.week)
            << c.year << "-" << c.month + 1 << "-" << c.day << " from " << c.weekStart;
    }
}

// The months before and after, across the turns of years, the weekday running back.
TEST(MonthGrid, PreviousAndNextMonths) {
    for (std::int32_t year : {2024, 2025, 2000, 1900, 0, -1}) {
        PlanMonth month = monthOf(year, 0);
        for (int k = 0; k < 14; ++k) {
            PlanMonth next = nextMonth(month);
            PlanMonth back = previousMonth(next);
            EXPECT_EQ(back.month, month.month);
            EXPECT_EQ(back.year, month.year);
            EXPECT_EQ(back.firstWeekday, month.firstWeekday) << year << " " << k;
            EXPECT_EQ(back.firstDayOfYear, month.firstDayOfYear);
            EXPECT_EQ(back.yearLength, month.yearLength);
            EXPECT_EQ(back.previousYearLength, month.previousYearLength);
            EXPECT_EQ(next.firstWeekday, weekdayOfDate(next.year, next.month + 1, 1));
            month = next;
        }
    }
}

} // namespace
