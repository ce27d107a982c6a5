#include "console/weekday_name.h"

#include "console/ascii_text.h"
#include "pages/calendar.h"

namespace {

const char* const kFullWeekdayNames[kDaysPerWeek] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};

} // namespace

template <class Char> int weekdayFromText(std::basic_string_view<Char> text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + kDaysPerWeek) return text[0] - '0';
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (isAsciiText(text, kWeekdayNames[weekday], LetterCase::kEither) ||
            isAsciiText(text, kFullWeekdayNames[weekday], LetterCase::kEither))
            return weekday;
    }
    return -1;
}

template <class Char> int monthFromText(std::basic_string_view<Char> text) {
    for (int month = 0; month < kMonthsPerYear; ++month) {
        std::string_view name = kMonthNames[month];
        if (isAsciiText(text, name, LetterCase::kEither) ||
            isAsciiText(text, name.substr(0, 3), LetterCase::kEither))
            return month;
    }
    int number = 0;
    for (Char digit : text) {
        if (digit < '0' || digit > '9' || number > kMonthsPerYear) return -1;
        number = number * 10 + (digit - '0');
    }
    return text.empty() || text[0] == '0' || number > kMonthsPerYear ? -1 : number - 1;
}

template int weekdayFromText(std::basic_string_view<char>);
template int weekdayFromText(std::basic_string_view<wchar_t>);
template int monthFromText(std::basic_string_view<char>);
template int monthFromText(std::basic_string_view<wchar_t>);
