// Week numbers for weeks from Monday, Sunday and Saturday, from a table of the weeks at
// the ends of the years 2020 to 2033 (those of ICU's calendar; for Monday, ISO 8601's as
// Python's calendar gives them too), and from hand-picked years.
#include "pages/week_number.h"

#include <gtest/gtest.h>

#include "pages/calendar.h"

namespace {

int yearLength(int year) { return 337 + daysInFebruary(year); }

// Days from 1 January of a Gregorian year.
int dayOfYear(int year, int month, int day) {
    int days = day - 1;
    for (int m = 0; m < month; ++m)
        days += daysInMonth(m, year);
    return days;
}

int weekOf(int year, int month, int day, int weekStart) {
    int days = dayOfYear(year, month, day);
    int weekday = (gregorianFirstWeekday(year) + days) % kDaysPerWeek;
    return weekNumber(days, weekday, weekStart, yearLength(year), yearLength(year - 1));
}

struct YearEnd {
    int year;
    int weekStart;       // 0 = Sunday
    int december[7];     // the weeks of 25 to 31 December of the year
    int januaryAfter[7]; // of 1 to 7 January of the next
};

const YearEnd kYearEnds[] = {
    // Monday: ISO 8601.
    {2020, 1, {52, 52, 52, 53, 53, 53, 53}, {53, 53, 53, 1, 1, 1, 1}},
    {2021, 1, {51, 51, 52, 52, 52, 52, 52}, {52, 52, 1, 1, 1, 1, 1}},
    {2022, 1, {51, 52, 52, 52, 52, 52, 52}, {52, 1, 1, 1, 1, 1, 1}},
    {2023, 1, {52, 52, 52, 52, 52, 52, 52}, {1, 1, 1, 1, 1, 1, 1}},
    {2024, 1, {52, 52, 52, 52, 52, 1, 1}, {1, 1, 1, 1, 1, 2, 2}},
    {2025, 1, {52, 52, 52, 52, 1, 1, 1}, {1, 1, 1, 1, 2, 2, 2}},
    {2026, 1, {52, 52, 52, 53, 53, 53, 53}, {53, 53, 53, 1, 1, 1, 1}},
    {2027, 1, {51, 51, 52, 52, 52, 52, 52}, {52, 52, 1, 1, 1, 1, 1}},
    {2028, 1, {52, 52, 52, 52, 52, 52, 52}, {1, 1, 1, 1, 1, 1, 1}},
    {2029, 1, {52, 52, 52, 52, 52, 52, 1}, {1, 1, 1, 1, 1, 1, 2}},
    {2030, 1, {52, 52, 52, 52, 52, 1, 1}, {1, 1, 1, 1, 1, 2, 2}},
    {2031, 1, {52, 52, 52, 52, 1, 1, 1}, {1, 1, 1, 1, 2, 2, 2}},
    {2032, 1, {52, 52, 53, 53, 53, 53, 53}, {53, 53, 1, 1, 1, 1, 1}},
    {2033, 1, {51, 52, 52, 52, 52, 52, 52}, {52, 1, 1, 1, 1, 1, 1}},
    // Sunday: the week that holds 1 January is week 1, December's days in it too.
    {2020, 0, {52, 52, 1, 1, 1, 1, 1}, {1, 1, 2, 2, 2, 2, 2}},
    {2021, 0, {52, 1, 1, 1, 1, 1, 1}, {1, 2, 2, 2, 2, 2, 2}},
    {2022, 0, {53, 53, 53, 53, 53, 53, 53}, {1, 1, 1, 1, 1, 1, 1}},
    {2023, 0, {52, 52, 52, 52, 52, 52, 1}, {1, 1, 1, 1, 1, 1, 2}},
    {2024, 0, {52, 52, 52, 52, 1, 1, 1}, {1, 1, 1, 1, 2, 2, 2}},
    {2025, 0, {52, 52, 52, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2, 2}},
    {2026, 0, {52, 52, 1, 1, 1, 1, 1}, {1, 1, 2, 2, 2, 2, 2}},
    {2027, 0, {52, 1, 1, 1, 1, 1, 1}, {1, 2, 2, 2, 2, 2, 2}},
    {2028, 0, {53, 53, 53, 53, 53, 53, 1}, {1, 1, 1, 1, 1, 1, 2}},
    {2029, 0, {52, 52, 52, 52, 52, 1, 1}, {1, 1, 1, 1, 1, 2, 2}},
    {2030, 0, {52, 52, 52, 52, 1, 1, 1}, {1, 1, 1, 1, 2, 2, 2}},
    {2031, 0, {52, 52, 52, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2, 2}},
    {2032, 0, {52, 1, 1, 1, 1, 1, 1}, {1, 2, 2, 2, 2, 2, 2}},
    {2033, 0, {53, 53, 53, 53, 53, 53, 53}, {1, 1, 1, 1, 1, 1, 1}},
    // Saturday: the same rule.
    {2020, 6, {52, 1, 1, 1, 1, 1, 1}, {1, 2, 2, 2, 2, 2, 2}},
    {2021, 6, {53, 53, 53, 53, 53, 53, 53}, {1, 1, 1, 1, 1, 1, 1}},
    {2022, 6, {52, 52, 52, 52, 52, 52, 1}, {1, 1, 1, 1, 1, 1, 2}},
    {2023, 6, {52, 52, 52, 52, 52, 1, 1}, {1, 1, 1, 1, 1, 2, 2}},
    {2024, 6, {52, 52, 52, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2, 2}},
    {2025, 6, {52, 52, 1, 1, 1, 1, 1}, {1, 1, 2, 2, 2, 2, 2}},
    {2026, 6, {52, 1, 1, 1, 1, 1, 1}, {1, 2, 2, 2, 2, 2, 2}},
    {2027, 6, {53, 53, 53, 53, 53, 53, 53}, {1, 1, 1, 1, 1, 1, 1}},
    {2028, 6, {52, 52, 52, 52, 52, 1, 1}, {1, 1, 1, 1, 1, 2, 2}},
    {2029, 6, {52, 52, 52, 52, 1, 1, 1}, {1, 1, 1, 1, 2, 2, 2}},
    {2030, 6, {52, 52, 52, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2, 2}},
    {2031, 6, {52, 52, 1, 1, 1, 1, 1}, {1, 1, 2, 2, 2, 2, 2}},
    {2032, 6, {53, 53, 53, 53, 53, 53, 53}, {1, 1, 1, 1, 1, 1, 1}},
    {2033, 6, {52, 52, 52, 52, 52, 52, 1}, {1, 1, 1, 1, 1, 1, 2}},
};

TEST(WeekNumber, AtTheEndsOfTheYears2020To2033) {
    for (const YearEnd& end : kYearEnds) {
        for (int day = 0; day < 7; ++day) {
            EXPECT_EQ(weekOf(end.year, 11, 25 + day, end.weekStart), end.december[day])
                << end.year << "-12-" << 25 + day << " from weekday " << end.weekStart;
            EXPECT_EQ(weekOf(end.year + 1, 0, 1 + day, end.weekStart), end.januaryAfter[day])
                << end.year + 1 << "-01-0" << 1 + day << " from weekday " << end.weekStart;
        }
    }
}

// The week follows the weekday given, not the year's own.
TEST(WeekNumber, FollowsTheWeekdaysGiven) {
    struct Case {
        int dayOfYear;
        int weekday;
        int weekStart;
        int yearLength;
        int week;
    };
    const Case cases[] = {
        // 1 January on the week's first day, and on its last.
        {0, 0, 0, 365, 1},
        {0, 6, 0, 365, 1},
        {1, 0, 0, 365, 2},
        {7, 0, 0, 365, 2},
        {0, 5, 6, 365, 1},
        {1, 6, 6, 365, 2},
        // A year from a Saturday, in weeks from Sunday: 31 December ends week 53 when it is
        // a Saturday, and is week 1 of the next year when a leap day moves it on.
        {364, 6, 0, 365, 53},
        {358, 0, 0, 365, 53},
        {365, 0, 0, 366, 1},
        {364, 6, 0, 366, 53},
        // A week from Tuesday: the same rule as from Sunday.
        {0, 2, 2, 365, 1},
        {363, 2, 2, 365, 1},
        {362, 1, 2, 365, 52},
        // From Monday: ISO 8601, whose week 53 can hold 1 to 3 January.
        {0, 5, 1, 365, 53},
        {0, 4, 1, 365, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weekNumber(c.dayOfYear, c.weekday, c.weekStart, c.yearLength, 365), c.week)
            << c.dayOfYear << " " << c.weekday << " from " << c.weekStart << " of " << c.yearLength;
    }
}

} // namespace
