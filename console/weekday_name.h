// The weekday of -d/--first-day: a name or a number.
#pragma once

#include <string_view>

// "Sun" to "Sat" or "Sunday" to "Saturday" in any case, or "0" to "6", 0 being Sunday as
// in the calendar (pages/calendar.h); -1 for anything else.
template <class Char> int weekdayFromText(std::basic_string_view<Char> text);
