#include "console/weekday_name.h"

#include "console/ascii_text.h"
#include "pages/calendar.h"

namespace {

const char* const kFullWeekdayNames[kDaysPerWeek] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};

// Which of `names` `text` begins, with three letters or more; -1 for none. The first
// three letters of each name are its own.
template <class Char>
int nameFromText(std::basic_string_view<Char> text, const char* const* names, int count) {
    for (int at = 0; at < count; ++at) {
        std::string_view name = names[at];
        if (text.size() >= 3 && text.size() <= name.size() &&
            isAsciiText(text, name.substr(0, text.size()), LetterCase::kEither))
            return at;
    }
    return -1;
}

// Decimal digits, any leading zeros among them, from `least` to `most`; -1 otherwise.
template <class Char> int numberFromText(std::basic_string_view<Char> text, int least, int most) {
    if (text.empty()) return -1;
    int number = 0;
    for (Char digit : text) {
        if (!isAsciiDigit(digit)) return -1;
        number = number * 10 + (digit - '0');
        if (number > most) return -1;
    }
    return number < least ? -1 : number;
}

} // namespace

template <class Char> int weekdayFromText(std::basic_string_view<Char> text) {
    int number = numberFromText(text, 0, kDaysPerWeek - 1);
    return number >= 0 ? number : nameFromText(text, kFullWeekdayNames, kDaysPerWeek);
}

template <class Char> int monthFromText(std::basic_string_view<Char> text) {
    int number = numberFromText(text, 1, kMonthsPerYear);
    return number >= 0 ? number - 1 : nameFromText(text, kMonthNames, kMonthsPerYear);
}

template int weekdayFromText(std::basic_string_view<char>);
template int weekdayFromText(std::basic_string_view<wchar_t>);
template int monthFromText(std::basic_string_view<char>);
template int monthFromText(std::basic_string_view<wchar_t>);
