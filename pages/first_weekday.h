// The weekday of 1 January of a year given as text, from OLE Automation's date parser.
#pragma once

// A weekday index 0..6, -1 when the parser refuses the date, -2 when the parsed date has
// no calendar fields. Shows nothing.
int firstWeekdayOfYear(const char* yearText);

// The same answer for the date that a wide date text names.
int weekdayFromDateText(const wchar_t* dateText);
