#include "pages/calendar.h"

const char* const kWeekdayNames[kDaysPerWeek] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

const char* const kMonthNames[kMonthsPerYear] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

namespace {

// February's entry stands in for the leap-year rule.
constexpr std::array<std::int32_t, kMonthsPerYear> kFixedLengths = {31, 0,  31, 30, 31, 30,
                                                                    31, 31, 30, 31, 30, 31};

} // namespace

std::array<std::int32_t, kMonthsPerYear> gDaysInMonth = kFixedLengths;

bool isLeapYear(std::int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::int32_t daysInFebruary(std::int32_t year) { return isLeapYear(year) ? 29 : 28; }

int daysInMonth(int month, std::int32_t year) {
    return static_cast<int>(month == kFebruary ? daysInFebruary(year) : kFixedLengths[month]);
}

int nextWeekday(int weekday) { return weekday == kDaysPerWeek - 1 ? 0 : weekday + 1; }

int gregorianFirstWeekday(std::int32_t year) {
    // The Gregorian calendar repeats every 400 years, so the year within its cycle will do;
    // kept in 32 bits, which spares a 64-bit remainder from the compiler's library.
    std::int32_t cycleYear = year % 400;
    if (cycleYear < 0) {
        cycleYear += 400;
    }
    // One cycle on, so that the year before stays positive.
    std::int32_t previous = cycleYear + 400 - 1;
    // Gauss: each year moves 1 January on by one weekday, each leap day by one more.
    std::int32_t weekday = 1 + 5 * (previous % 4) + 4 * (previous % 100) + 6 * (previous % 400);
    return static_cast<int>(weekday % kDaysPerWeek);
}
