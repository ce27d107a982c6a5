// What the tests expect, written out on its own: the weekday names the Start day lists,
// the month names the pages are titled with, the Gregorian calendar, where a centred
// window goes, the page paths and the old pages a test leaves for the writer to replace.
// None of it calls the program's own code, so that a fault there cannot hide in the
// expectation too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline const std::vector<std::string> kWeekdayTexts = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
inline const std::vector<std::string> kMonthTexts = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The calendar counted as days from 1 January 1970 in eras of 400 years (146,097 days
// each): a way apart from the program's leap-year rule and Gauss's weekday rule. Months
// are 1 = January ... 12 = December here; any 32-bit year is counted exactly.
inline std::int64_t daysSince1970(std::int64_t year, int month, int day) {
    if (month <= 2) --year; // the count's year starts in March, so a leap day ends it
    std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    std::int64_t yearOfEra = year - era * 400;
    int monthFromMarch = month > 2 ? month - 3 : month + 9;
    std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The length of `month` (0 = January ... 11 = December, as the page names number them).
inline int daysOfMonth(std::int64_t year, int month) {
    std::int64_t next =
        month == 11 ? daysSince1970(year + 1, 1, 1) : daysSince1970(year, month + 2, 1);
    return static_cast<int>(next - daysSince1970(year, month + 1, 1));
}

// 0 for Sunday; 1 January 1970 was a Thursday.
inline int gregorianWeekdayOfNewYear(std::int64_t year) {
    std::int64_t weekday = (daysSince1970(year, 1, 1) + 4) % 7;
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

// 0 for Sunday; `month` 1 = January ... 12 = December.
inline int weekdayOfDate(std::int64_t year, int month, int day) {
    std::int64_t weekday = (daysSince1970(year, month, day) + 4) % 7;
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

// The ISO 8601 week of a date: the week, Monday to Sunday, counted in the year that holds
// its Thursday from the week that holds that year's 4 January.
inline int isoWeekOfDate(std::int64_t year, int month, int day) {
    std::int64_t date = daysSince1970(year, month, day);
    std::int64_t thursday = date - (weekdayOfDate(year, month, day) + 6) % 7 + 3;
    // The Thursday's year: this one, the one before or the one after.
    std::int64_t thursdayYear = year + 1;
    while (daysSince1970(thursdayYear, 1, 1) > thursday)
        --thursdayYear;
    return static_cast<int>((thursday - daysSince1970(thursdayYear, 1, 1)) / 7 + 1);
}

struct Point {
    std::int32_t x, y;
};

// A window the size of `window` centred on `centre`, each half truncated toward zero. Any
// rectangle with left, top, right and bottom will do, such as Windows' RECT.
template <class Rect> Point centredOn(const Rect& centre, const Rect& window) {
    return {static_cast<std::int32_t>((centre.left + centre.right) / 2 -
                                      (window.right - window.left) / 2),
            static_cast<std::int32_t>((centre.top + centre.bottom) / 2 -
                                      (window.bottom - window.top) / 2)};
}

// The same, then kept inside `area`: its left and top edges win over the right and bottom.
template <class Rect>
Point centredInside(const Rect& centre, const Rect& window, const Rect& area) {
    std::int32_t width = static_cast<std::int32_t>(window.right - window.left);
    std::int32_t height = static_cast<std::int32_t>(window.bottom - window.top);
    Point at = centredOn(centre, window);
    if (at.x < area.left)
        at.x = area.left;
    else if (at.x + width > area.right)
        at.x = area.right - width;
    if (at.y < area.top)
        at.y = area.top;
    else if (at.y + height > area.bottom)
        at.y = area.bottom - height;
    return at;
}

// "<directory><month>.htm", the directory used as it is.
inline std::string pagePath(const std::string& directory, int month) {
    return directory + std::to_string(month) + ".htm";
}

// What a test leaves in a page's place before the writer runs.
inline std::string oldPage(int month) { return "old page " + std::to_string(month); }
