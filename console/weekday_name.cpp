#include "console/weekday_name.h"

#include "pages/calendar.h"

namespace {

const char* const kFullWeekdayNames[kDaysPerWeek] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};

// ASCII letters only: no locale may make another character match.
template <class Char> Char lowerCase(Char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<Char>(character - 'A' + 'a')
                                                : character;
}

} // namespace

template <class Char> bool sameName(std::basic_string_view<Char> text, std::string_view name) {
    if (text.size() != name.size()) return false;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (lowerCase(text[at]) != lowerCase(static_cast<Char>(name[at]))) return false;
    }
    return true;
}

template <class Char> int weekdayFromText(std::basic_string_view<Char> text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + kDaysPerWeek) return text[0] - '0';
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (sameName(text, kWeekdayNames[weekday]) || sameName(text, kFullWeekdayNames[weekday]))
            return weekday;
    }
    return -1;
}

template <class Char> int monthFromText(std::basic_string_view<Char> text) {
    for (int month = 0; month < kMonthsPerYear; ++month) {
        std::string_view name = kMonthNames[month];
        if (sameName(text, name) || sameName(text, name.substr(0, 3))) return month;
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
template bool sameName(std::basic_string_view<char>, std::string_view);
template bool sameName(std::basic_string_view<wchar_t>, std::string_view);
