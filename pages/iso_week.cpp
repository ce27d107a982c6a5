#include "pages/iso_week.h"

#include "pages/calendar.h"

int isoWeek(int dayOfYear, int weekday, int yearLength, int previousYearLength) {
    // A week belongs to the year that holds its Thursday.
    int fromMonday = (weekday + kDaysPerWeek - 1) % kDaysPerWeek;
    int thursday = dayOfYear - fromMonday + 3;
    if (thursday < 0)
        thursday += previousYearLength;
    else if (thursday >= yearLength)
        thursday -= yearLength;
    return thursday / kDaysPerWeek + 1;
}
