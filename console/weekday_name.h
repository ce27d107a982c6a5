// The weekday of -d/--first-day and --week-start, the month of --start-month: a name or
// a number, as people type them.
#pragma once

#include <string_view>

// A weekday's English name or its first three letters or more ("Sun", "tues",
// "THURSDAY"), in any case, or 0 to 6 from Sunday with any leading zeros: 0 = Sunday as
// in the calendar (pages/calendar.h); -1 for anything else.
template <class Char> int weekdayFromText(std::basic_string_view<Char> text);

// A month's English name or its first three letters or more ("Sep", "sept",
// "SEPTEMBER"), in any case, or 1 to 12 with any leading zeros ("09"): 0 = January ... 11;
// -1 for anything else.
template <class Char> int monthFromText(std::basic_string_view<Char> text);
