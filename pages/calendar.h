// The calendar the pages share: weekday and month numbering, their names, the month
// lengths with February's rule, and how the weekday runs on from day to day.
#pragma once

#include <array>
#include <cstdint>

// Weekdays are numbered as SYSTEMTIME's wDayOfWeek: 0 = Sunday ... 6 = Saturday.
// Months are numbered 0 = January ... 11 = December, as the page file names are.
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kFebruary = 1;

extern const char* const kWeekdayNames[kDaysPerWeek];
extern const char* const kMonthNames[kMonthsPerYear];

// Gregorian: every fourth year, except centuries not divisible by 400.
bool isLeapYear(std::int32_t year);
std::int32_t daysInFebruary(std::int32_t year);

// The length of `month` of `year`, February by the rule above; reads no shared state.
int daysInMonth(int month, std::int32_t year);

// The month lengths of the year last written: the page writer fills the table from
// daysInMonth at the start of every year it writes. Before the first, February holds 0.
extern std::array<std::int32_t, kMonthsPerYear> gDaysInMonth;

int nextWeekday(int weekday);

// The weekday of 1 January of any year of the proleptic Gregorian calendar, with
// astronomical numbering (year 0 precedes year 1).
int gregorianFirstWeekday(std::int32_t year);
