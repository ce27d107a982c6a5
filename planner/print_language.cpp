/*
 * Fills the English names from the calendar's tables, each month with a space before the year and
 * each short weekday cut to two bytes.
 */
#include "planner/print_language.h"

PrintLanguage englishLanguage() {
    PrintLanguage language;
    language.tag = "en";
    for (int month = 0; month < kMonthsPerYear; ++month)
        language.beforeYear[month] = std::string(kMonthNames[month]) + " ";
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        language.weekdays[weekday] = kWeekdayNames[weekday];
        language.shortWeekdays[weekday] = language.weekdays[weekday].substr(0, 2);
    }
    return language;
}
