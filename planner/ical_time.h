// iCalendar's DATE and DATE-TIME values (RFC 5545 3.3.4, 3.3.5) read strictly: every
// digit in its place, a month, day, hour, minute and second that exist (libical itself
// takes "2025031X" for 1 March and 20250230 for 2 March). Plain arithmetic.
#pragma once

#include <cstdint>
#include <string_view>

struct IcalTime {
    int year;  // 1 to 9999: iCalendar has no year 0
    int month; // 1 to 12
    int day;
    int hour = 0;
    int minute = 0;
    int second = 0;   // 60 for a leap second
    bool date = true; // a DATE, no time of day
    bool utc = false; // ended by "Z"
};

// "20250301".
bool readIcalDate(std::string_view text, IcalTime& time);
// "20250301T143000", "20250301T143000Z".
bool readIcalDateTime(std::string_view text, IcalTime& time);

// Days of the Gregorian calendar, 1 January of the year 1 being day 0, and back.
std::int64_t dayNumberOf(int year, int month, int day);
void dateOfDayNumber(std::int64_t number, int& year, int& month, int& day);
