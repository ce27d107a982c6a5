// What the tests expect, written out on its own: the weekday names the Start day lists,
// the month names the pages are titled with, the Gregorian weekday of 1 January, where a
// centred window goes, the page paths and the old pages a test leaves for the writer to
// replace. None of it calls the program's own code, so that a fault there cannot hide in
// the expectation too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline const std::vector<std::string> kWeekdayTexts = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
inline const std::vector<std::string> kMonthTexts = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Gauss's rule, for years from 1 on: 0 for Sunday.
inline int gregorianWeekdayOfNewYear(int year) {
    int before = year - 1;
    return (1 + 5 * (before % 4) + 4 * (before % 100) + 6 * (before % 400)) % 7;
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
