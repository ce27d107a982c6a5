/*
 * Reads dates by fixed positions: digitsAt takes each field, answering -1 for anything but digits,
 * and the range checks then refuse it, so no separate error passes between them. dayNumberOf and
 * dateOfDayNumber undo each other; they count within years that begin in March and take their
 * arguments unchecked.
 */
#include "planner/ical_time.h"

#include "pages/calendar.h"

namespace {

// The number of `count` digits at `at`, or -1.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return -1;
    int number = 0;
    for (std::size_t k = at; k < at + count; ++k) {
        if (text[k] < '0' || text[k] > '9') return -1;
        number = number * 10 + (text[k] - '0');
    }
    return number;
}

bool readDatePart(std::string_view text, IcalTime& time) {
    time.year = digitsAt(text, 0, 4);
    time.month = digitsAt(text, 4, 2);
    time.day = digitsAt(text, 6, 2);
    // The month is checked before daysInMonth is asked, which is given months from 0.
    return time.year >= 1 && time.month >= 1 && time.month <= 12 && time.day >= 1 &&
           time.day <= daysInMonth(time.month - 1, time.year);
}

} // namespace

bool readIcalDate(std::string_view text, IcalTime& time) {
    time = {};
    return text.size() == 8 && readDatePart(text, time);
}

bool readIcalDateTime(std::string_view text, IcalTime& time) {
    time = {};
    // The length is settled first, so text[8] and the fields after it exist.
    if (text.size() != 15 && !(text.size() == 16 && text[15] == 'Z')) return false;
    if (!readDatePart(text, time) || text[8] != 'T') return false;
    time.date = false;
    time.hour = digitsAt(text, 9, 2);
    time.minute = digitsAt(text, 11, 2);
    time.second = digitsAt(text, 13, 2);
    time.utc = text.size() == 16;
    return time.hour >= 0 && time.hour <= 23 && time.minute >= 0 && time.minute <= 59 &&
           time.second >= 0 && time.second <= 60;
}

// Howard Hinnant's days from the civil calendar, counted from 1 January of the year 1.
std::int64_t dayNumberOf(int year, int month, int day) {
    // Starting the year in March puts a leap day last, so January and February belong to the year
    // before.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t ofEra = y - era * 400;
    // For 1 January of the year 1 this gives (153 * 10 + 2) / 5 = 306, which the 306 taken off
    // below brings to 0.
    std::int64_t ofYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t ofCycle = ofEra * 365 + ofEra / 4 - ofEra / 100 + ofYear;
    return era * 146097 + ofCycle - 306; // day 0 of the count above is 1 March of the year 0
}

void dateOfDayNumber(std::int64_t number, int& year, int& month, int& day) {
    number += 306;
    // Rounds down for numbers below zero too, where plain division would round up.
    std::int64_t era = (number >= 0 ? number : number - 146096) / 146097;
    std::int64_t ofCycle = number - era * 146097;
    std::int64_t ofEra = (ofCycle - ofCycle / 1460 + ofCycle / 36524 - ofCycle / 146096) / 365;
    std::int64_t y = ofEra + era * 400;
    std::int64_t ofYear = ofCycle - (365 * ofEra + ofEra / 4 - ofEra / 100);
    std::int64_t mp = (5 * ofYear + 2) / 153;
    day = static_cast<int>(ofYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2 ? 1 : 0));
}
