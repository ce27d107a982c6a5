// Week numbers for weeks that start on any weekday. Weeks from Monday are ISO 8601's
// (iso_week.h); from another day, week 1 is the week that holds 1 January, and the last
// days of December in the week that holds the next 1 January are week 1 of the next year
// (for weeks from Sunday, the numbering of the United States).
#pragma once

// The week of the day `dayOfYear` (0 = 1 January) of a year `yearLength` days long, the
// day falling on `weekday` and weeks starting on `weekStart` (both 0 = Sunday ... 6);
// `previousYearLength` is the length of the year before, which the first days of January
// can belong to in ISO weeks. 1 to 53.
int weekNumber(int dayOfYear, int weekday, int weekStart, int yearLength, int previousYearLength);
