// A month of the planner and where its days fall: the arithmetic that takes the planner
// from one month to the next across years, and the week a day belongs to.
#pragma once

#include <cstdint>

struct PlanMonth {
    int month; // 0 = January
    std::int32_t year;
    int firstWeekday;   // of the month's 1st, 0 = Sunday
    int firstDayOfYear; // of the month's 1st, 0 = 1 January
    int yearLength;
    int previousYearLength;
};

// January of `year`, 1 January falling on `firstWeekday`.
PlanMonth januaryOf(std::int32_t year, int firstWeekday);
// The month after; the weekday runs on. Not for December of 2147483647.
PlanMonth nextMonth(const PlanMonth& month);
// The month before; the weekday runs back. Not for January of -2147483648.
PlanMonth previousMonth(const PlanMonth& month);

int daysOf(const PlanMonth& month);
// The weekday of the month's `day` (1 = the 1st).
int weekdayOf(const PlanMonth& month, int day);
// The week of the month's `day` for weeks from `weekStart` (pages/week_number.h).
int weekOf(const PlanMonth& month, int day, int weekStart);
