#include "pages/week_number.h"

#include "pages/calendar.h"
#include "pages/iso_week.h"

int weekNumber(int dayOfYear, int weekday, int weekStart, int yearLength, int previousYearLength) {
    if (weekStart == 1) return isoWeek(dayOfYear, weekday, yearLength, previousYearLength);
    // The week's first day, counted from 1 January; before it for the first week.
    int first = dayOfYear - (weekday - weekStart + kDaysPerWeek) % kDaysPerWeek;
    // A week that holds the next 1 January is that year's first.
    if (first + kDaysPerWeek > yearLength) return 1;
    // The first week starts up to six days before 1 January.
    return (first + kDaysPerWeek - 1) / kDaysPerWeek + 1;
}
