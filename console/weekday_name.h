// The weekday of -d/--first-day and --week-start, the month of --start-month: a name or
// a number.
#pragma once

#include <string_view>

// "Sun" to "Sat" or "Sunday" to "Saturday" in any case, or "0" to "6", 0 being Sunday as
// in the calendar (pages/calendar.h); -1 for anything else.
template <class Char> int weekdayFromText(std::basic_string_view<Char> text);

// "1" to "12", "Jan" to "Dec" or "January" to "December" in any case: 0 = January ... 11;
// -1 for anything else.
template <class Char> int monthFromText(std::basic_string_view<Char> text);
