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

namespace {

std::int64_t floorRemainder(std::int64_t value, std::int64_t divisor) {
    std::int64_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

} // namespace

int gregorianFirstWeekday(std::int32_t year) {
    // Gauss: each year moves 1 January on by one weekday, each leap day by one more.
    std::int64_t previous = std::int64_t{year} - 1;
    std::int64_t weekday = 1 + 5 * floorRemainder(previous, 4) + 4 * floorRemainder(previous, 100) +
                           6 * floorRemainder(previous, 400);
    return static_cast<int>(weekday % kDaysPerWeek);
}
