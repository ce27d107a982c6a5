#include "pages/calendar.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(Calendar, NamesFollowTheNumbering) {
    EXPECT_STREQ(kWeekdayNames[0], "Sun");
    EXPECT_STREQ(kWeekdayNames[6], "Sat");
    EXPECT_STREQ(kMonthNames[0], "January");
    EXPECT_STREQ(kMonthNames[8], "September");
    EXPECT_STREQ(kMonthNames[11], "December");
}

TEST(Calendar, MonthLengthsButFebruaryAreFixed) {
    const int expected[kMonthsPerYear] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 0; month < kMonthsPerYear; ++month) {
        if (month != kFebruary) {
            EXPECT_EQ(gDaysInMonth[month], expected[month]) << month;
        }
    }
}

TEST(Calendar, FebruaryFollowsTheGregorianRule) {
    struct Case {
        std::int32_t year;
        std::int32_t days;
    };
    const Case cases[] = {
        {2024, 29}, {2000, 29}, {0, 29},    {-4, 29},   {-400, 29}, {1600, 29},    {1900, 28},
        {2100, 28}, {-100, 28}, {2023, 28}, {1999, 28}, {-1, 28},   {INT_MIN, 29}, {INT_MAX, 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(daysInFebruary(c.year), c.days) << c.year;
}

TEST(Calendar, MonthLengthsOfAnyYear) {
    struct Case {
        std::int32_t year;
        int lengths[kMonthsPerYear];
    };
    const Case cases[] = {
        {2024, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {2025, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {1900, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {2000, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {INT_MIN, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {INT_MAX, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    };
    for (const Case& c : cases) {
        for (int month = 0; month < kMonthsPerYear; ++month)
            EXPECT_EQ(daysInMonth(month, c.year), c.lengths[month]) << c.year << " " << month;
    }
}

// The lengths come from the year alone, whatever a generation last left in gDaysInMonth.
TEST(Calendar, MonthLengthsDoNotDependOnTheSharedTable) {
    std::int32_t saved = gDaysInMonth[kFebruary];
    gDaysInMonth[kFebruary] = 29;
    EXPECT_EQ(daysInMonth(kFebruary, 2025), 28);
    gDaysInMonth[kFebruary] = 0;
    EXPECT_EQ(daysInMonth(kFebruary, 2024), 29);
    gDaysInMonth[kFebruary] = saved;
}

TEST(Calendar, WeekdayWrapsFromSaturdayToSunday) {
    EXPECT_EQ(nextWeekday(0), 1);
    EXPECT_EQ(nextWeekday(5), 6);
    EXPECT_EQ(nextWeekday(6), 0);
}

TEST(Calendar, FirstWeekdayOfKnownYears) {
    struct Case {
        std::int32_t year;
        int weekday;
    };
    // 1 January 1 was a Monday in the proleptic Gregorian calendar, and year 0, a leap
    // year, began two weekdays earlier.
    const Case cases[] = {{2024, 1}, {2023, 0}, {2000, 6}, {1900, 1}, {2100, 5},
                          {2026, 4}, {1970, 4}, {1, 1},    {0, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(gregorianFirstWeekday(c.year), c.weekday) << c.year;
}

// Each year moves 1 January on by its length, so consecutive years must agree; this holds
// the computation to the leap rule everywhere, the ends of the 32-bit range included.
TEST(Calendar, FirstWeekdaysOfConsecutiveYearsDifferByTheYearsLength) {
    const std::int32_t starts[] = {INT_MIN, -1000, 1500, INT_MAX - 1000};
    for (std::int32_t start : starts) {
        for (std::int32_t year = start; year < start + 1000; ++year) {
            int length = 337 + daysInFebruary(year);
            ASSERT_EQ(gregorianFirstWeekday(year + 1), (gregorianFirstWeekday(year) + length) % 7)
                << year;
        }
    }
}

TEST(Calendar, FirstWeekdayRepeatsEvery400Years) {
    for (std::int32_t year = -800; year < 800; year += 7)
        EXPECT_EQ(gregorianFirstWeekday(year + 400), gregorianFirstWeekday(year)) << year;
}

} // namespace
