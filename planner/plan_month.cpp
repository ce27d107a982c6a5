/*
 * Carries a month's first weekday, day of the year and year lengths from januaryOf through each
 * step forwards or back, so that weekdayOf and weekOf need only add a day's offset.
 */
#include "planner/plan_month.h"

#include "pages/calendar.h"
#include "pages/week_number.h"

namespace {

// The other eleven months have 337 days: with February's 28 or 29 that makes 365 or 366.
int yearLength(std::int32_t year) { return 337 + static_cast<int>(daysInFebruary(year)); }

// The year before the first has the length of the year 400 later, as every year has.
int previousYearLength(std::int32_t year) {
    // At INT32_MIN one year back would overflow; 399 years on is the same place in the 400-year
    // cycle.
    return yearLength(year == INT32_MIN ? year + 399 : year - 1);
}

} // namespace

PlanMonth januaryOf(std::int32_t year, int firstWeekday) {
    return {0, year, firstWeekday, 0, yearLength(year), previousYearLength(year)};
}

PlanMonth nextMonth(const PlanMonth& month) {
    int days = daysOf(month);
    int weekday = (month.firstWeekday + days) % kDaysPerWeek;
    if (month.month + 1 < kMonthsPerYear)
        return {month.month + 1,  month.year,
                weekday,          month.firstDayOfYear + days,
                month.yearLength, month.previousYearLength};
    return {0, month.year + 1, weekday, 0, yearLength(month.year + 1), month.yearLength};
}

PlanMonth previousMonth(const PlanMonth& month) {
    if (month.month > 0) {
        int days = daysInMonth(month.month - 1, month.year);
        // 35 more keeps the sum from going negative: from a Sunday (0) back over 31 days gives 4,
        // Thursday.
        int weekday = (month.firstWeekday + kDaysPerWeek * 5 - days) % kDaysPerWeek;
        return {month.month - 1,  month.year,
                weekday,          month.firstDayOfYear - days,
                month.yearLength, month.previousYearLength};
    }
    // December has 31 days, so in a year of 365 it begins on day 334, counted from 0.
    int weekday = (month.firstWeekday + kDaysPerWeek * 5 - 31) % kDaysPerWeek;
    return {11,
            month.year - 1,
            weekday,
            month.previousYearLength - 31,
            month.previousYearLength,
            previousYearLength(month.year - 1)};
}

int daysOf(const PlanMonth& month) { return daysInMonth(month.month, month.year); }

int weekdayOf(const PlanMonth& month, int day) {
    return (month.firstWeekday + day - 1) % kDaysPerWeek;
}

int weekOf(const PlanMonth& month, int day, int weekStart) {
    return weekNumber(month.firstDayOfYear + day - 1, weekdayOf(month, day), weekStart,
                      month.yearLength, month.previousYearLength);
}
