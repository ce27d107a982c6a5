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

template <class Char> bool sameName(std::basic_string_view<Char> text, std::string_view name) {
    if (text.size() != name.size()) return false;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (lowerCase(text[at]) != lowerCase(static_cast<Char>(name[at]))) return false;
    }
    return true;
}

} // namespace

template <class Char> int weekdayFromText(std::basic_string_view<Char> text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + kDaysPerWeek) return text[0] - '0';
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (sameName(text, kWeekdayNames[weekday]) || sameName(text, kFullWeekdayNames[weekday]))
            return weekday;
    }
    return -1;
}

template int weekdayFromText(std::basic_string_view<char>);
template int weekdayFromText(std::basic_string_view<wchar_t>);
