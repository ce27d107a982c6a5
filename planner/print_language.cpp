#include "planner/print_language.h"

namespace {

PrintLanguage english() {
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

// Made before main rather than on first use: a function's own static would be guarded
// for threads, which brings the C++ library's locks into the Windows exe.
const PrintLanguage kEnglish = english();

} // namespace

const PrintLanguage& englishLanguage() { return kEnglish; }
