// ISO 8601 weeks from a table of dates whose weeks printed calendars show.
#include "pages/iso_week.h"

#include <gtest/gtest.h>

#include "pages/calendar.h"

namespace {

struct KnownWeek {
    int year;
    int month; // 1 = January
    int day;
    int week;
};

// Days from 1 January of a Gregorian year, for the case table.
int dayOfYear(int year, int month, int day) {
    int days = day - 1;
    for (int m = 0; m + 1 < month; ++m)
        days += daysInMonth(m, year);
    return days;
}

int yearLength(int year) { return 337 + daysInFebruary(year); }

int weekOf(const KnownWeek& c) {
    int days = dayOfYear(c.year, c.month, c.day);
    int weekday = (gregorianFirstWeekday(c.year) + days) % 7;
    return isoWeek(days, weekday, yearLength(c.year), yearLength(c.year - 1));
}

TEST(IsoWeek, KnownWeeks) {
    const KnownWeek cases[] = {
        // The turn of years: 29 to 31 December in W01, 1 to 3 January in W52 or W53.
        {2024, 1, 1, 1},
        {2024, 12, 29, 52},
        {2024, 12, 30, 1},
        {2024, 12, 31, 1},
        {2025, 1, 1, 1},
        {2025, 1, 5, 1},
        {2025, 1, 6, 2},
        {2025, 12, 28, 52},
        {2025, 12, 29, 1},
        {2026, 1, 1, 1},
        {2026, 1, 4, 1},
        {2026, 1, 5, 2},
        {2026, 12, 27, 52},
        {2026, 12, 28, 53},
        {2026, 12, 31, 53},
        {2027, 1, 1, 53},
        {2027, 1, 3, 53},
        {2027, 1, 4, 1},
        {2021, 1, 1, 53},
        {2021, 1, 3, 53},
        {2021, 1, 4, 1},
        {2022, 1, 1, 52},
        {2022, 1, 2, 52},
        {2022, 1, 3, 1},
        {2023, 1, 1, 52},
        {2023, 1, 2, 1},
        {2019, 12, 30, 1},
        {2008, 12, 29, 1},
        // The 53-week years: 28 December is in their last week.
        {2004, 12, 28, 53},
        {2009, 12, 28, 53},
        {2015, 12, 28, 53},
        {2020, 12, 28, 53},
        {2020, 12, 31, 53},
        {2005, 1, 2, 53},
        {2010, 1, 3, 53},
        {2016, 1, 3, 53},
        // Through the year, and leap days.
        {2024, 2, 29, 9},
        {2024, 3, 1, 9},
        {2025, 3, 1, 9},
        {2025, 9, 1, 36},
        {2025, 12, 1, 49},
        {2026, 6, 1, 23},
        {2000, 2, 29, 9},
        {1900, 3, 1, 9},
        {1900, 12, 31, 1},
        {2000, 1, 1, 52},
        {2000, 1, 3, 1},
        // Before year 1, astronomical numbering: 1 January of year 0 was a Saturday.
        {0, 1, 1, 52},
        {0, 1, 3, 1},
        {-1, 12, 31, 52},
        {0, 12, 31, 52},
        {1, 1, 1, 1},
    };
    for (const KnownWeek& c : cases)
        EXPECT_EQ(weekOf(c), c.week) << c.year << "-" << c.month << "-" << c.day;
}

// The week follows the weekday given, not the year's own: a year hand-picked to begin on
// a Thursday has 53 weeks, whatever its Gregorian weekday.
TEST(IsoWeek, FollowsTheWeekdaysGiven) {
    struct Case {
        int dayOfYear;
        int weekday;
        int yearLength;
        int previousYearLength;
        int week;
    };
    const Case cases[] = {
        {0, 4, 365, 365, 1},    {364, 4, 365, 365, 53}, {0, 5, 365, 365, 53},
        {0, 5, 365, 366, 53},   {0, 6, 365, 365, 52},   {0, 6, 365, 366, 53},
        {2, 0, 365, 365, 53},   {0, 0, 365, 366, 52},   {0, 1, 365, 365, 1},
        {364, 1, 365, 365, 1},  {365, 3, 366, 365, 1},  {365, 4, 366, 365, 53},
        {363, 3, 366, 365, 53}, {0, 3, 366, 365, 1},    {6, 1, 365, 365, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isoWeek(c.dayOfYear, c.weekday, c.yearLength, c.previousYearLength), c.week)
            << c.dayOfYear << " " << c.weekday << " " << c.yearLength;
    }
}

} // namespace
