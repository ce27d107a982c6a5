// The calendar the pages share: weekday and month numbering, their names, the month
// lengths with February's rule, and how the weekday runs on from day to day.
#pragma once

#include <cstdint>

// Weekdays are numbered as SYSTEMTIME's wDayOfWeek: 0 = Sunday ... 6 = Saturday.
// Months are numbered 0 = January ... 11 = December, as the page file names are.
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kFebruary = 1;

extern const char* const kWeekdayNames[kDaysPerWeek];
extern const char* const kMonthNames[kMonthsPerYear];

// Every generation sets February's entry for its year; it holds 0 before the first.
extern std::int32_t gDaysInMonth[kMonthsPerYear];

// Gregorian: every fourth year, except centuries not divisible by 400.
bool isLeapYear(std::int32_t year);
std::int32_t daysInFebruary(std::int32_t year);

// The length of `month` of `year`, February by the rule above; reads no shared state.
// Inline, so that the window program, which does not call it, does not carry it.
inline int daysInMonth(int month, std::int32_t year) {
    // February's entry stands in for the rule.
    static constexpr int kLengths[kMonthsPerYear] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == kFebruary ? static_cast<int>(daysInFebruary(year)) : kLengths[month];
}

int nextWeekday(int weekday);

// The weekday of 1 January of any year of the proleptic Gregorian calendar, with
// astronomical numbering (year 0 precedes year 1).
int gregorianFirstWeekday(std::int32_t year);
