#include "planner/print_language.h"

const PrintLanguage& englishLanguage() {
    static const PrintLanguage english = [] {
        PrintLanguage language;
        language.tag = "en";
        for (int month = 0; month < kMonthsPerYear; ++month)
            language.beforeYear[month] = std::string(kMonthNames[month]) + " ";
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
            language.weekdays[weekday] = kWeekdayNames[weekday];
        return language;
    }();
    return english;
}
