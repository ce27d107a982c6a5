#include "pages/calendar.h"

#include <climits>

#include <gtest/gtest.h>

#include "tests/harness/expected.h"

namespace {

// Every name of both tables, in the numbering's order.
TEST(Calendar, NamesFollowTheNumbering) {
    ASSERT_EQ(kWeekdayTexts.size(), static_cast<std::size_t>(kDaysPerWeek));
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        EXPECT_EQ(kWeekdayNames[weekday], kWeekdayTexts[weekday]) << weekday;
    ASSERT_EQ(kMonthTexts.size(), static_cast<std::size_t>(kMonthsPerYear));
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(kMonthNames[month], kMonthTexts[month]) << month;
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

// The program's calendar against the test's day count, over two 400-year cycles at
// each end of the 32-bit years, around year 0 and around the present.
TEST(Calendar, AgreesWithADayCountOfTheCalendar) {
    const std::int64_t starts[] = {INT_MIN, -400, 1600, INT_MAX - 799LL};
    for (std::int64_t start : starts) {
        for (std::int64_t year = start; year < start + 800; ++year) {
            std::int32_t year32 = static_cast<std::int32_t>(year);
            ASSERT_EQ(gregorianFirstWeekday(year32), gregorianWeekdayOfNewYear(year)) << year;
            for (int month = 0; month < kMonthsPerYear; ++month)
                ASSERT_EQ(daysInMonth(month, year32), daysOfMonth(year, month))
                    << year << " month " << month;
        }
    }
}

TEST(Calendar, FirstWeekdayRepeatsEvery400Years) {
    for (std::int32_t year = -800; year < 800; year += 7)
        EXPECT_EQ(gregorianFirstWeekday(year + 400), gregorianFirstWeekday(year)) << year;
}

} // namespace
