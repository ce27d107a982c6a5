// ISO 8601 week numbers: weeks run Monday to Sunday, and week 1 of a year is the week
// that holds its first Thursday.
#pragma once

// The week of the day `dayOfYear` (0 = 1 January) of a year `yearLength` days long, the
// day falling on `weekday` (0 = Sunday); `previousYearLength` is the length of the year
// before, whose last week 1 to 3 January can belong to. 1 to 53.
int isoWeek(int dayOfYear, int weekday, int yearLength, int previousYearLength);
