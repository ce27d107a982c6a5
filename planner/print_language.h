// A language's names for the planner, as UTF-8: each month's heading, as the text before
// the year and after it (Polish "Styczeń " and "", Japanese "" and "年1月"), and the
// weekdays' abbreviations. The writers put them into their own form.
#pragma once

#include <string>

#include "pages/calendar.h"

struct PrintLanguage {
    std::string tag; // a BCP 47 tag, for the file's lang attribute
    std::string beforeYear[kMonthsPerYear];
    std::string afterYear[kMonthsPerYear];
    std::string weekdays[kDaysPerWeek];      // abbreviated, 0 = Sunday
    std::string shortWeekdays[kDaysPerWeek]; // the shortest, for small calendar grids

    // A grid's name of the weekday: the shortest, or the abbreviation where there is none.
    const std::string& gridWeekday(int weekday) const {
        return shortWeekdays[weekday].empty() ? weekdays[weekday] : shortWeekdays[weekday];
    }
};

// English, with the names the twelve pages have.
PrintLanguage englishLanguage();
