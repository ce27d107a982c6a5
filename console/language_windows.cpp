// The national-language functions' names: the year-and-month form and the month names
// (nominative, as Windows gives them for a form without a day) from GetLocaleInfoEx.
#include <algorithm>

#include <windows.h>

#include "console/language.h"
#include "console/out_of_line.h"

namespace {

std::wstring wideOf(const char* ascii) {
    std::wstring wide;
    for (; *ascii; ++ascii)
        wide.push_back(static_cast<wchar_t>(*ascii));
    return wide;
}

std::u16string localeText(const std::wstring& locale, LCTYPE type) {
    wchar_t buffer[128];
    int length = GetLocaleInfoEx(locale.c_str(), type, buffer, 128);
    // The length counts the terminator.
    if (length <= 1) return {};
    return std::u16string(buffer, buffer + length - 1);
}

char32_t upperCase(char32_t point, const char* canonical) {
    if (point >= 0x10000) return point;
    wchar_t letter = static_cast<wchar_t>(point);
    wchar_t capital = letter;
    std::wstring locale = wideOf(canonical);
    if (LCMapStringEx(locale.c_str(), LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, &letter, 1,
                      &capital, 1, nullptr, nullptr, 0) != 1)
        return point;
    return capital;
}

// The locale is the language's own: Windows knows its name, and does not stand in
// another's data for it.
bool holdsLocale(const std::wstring& locale) {
    if (!IsValidLocaleName(locale.c_str())) return false;
    std::u16string name = localeText(locale, LOCALE_SNAME);
    // A tag with a region ("pt-BR") takes its language's name, with a region or without;
    // a tag without one takes only itself.
    std::size_t dash = locale.find(L'-');
    std::size_t length = std::min(dash, locale.size());
    return name.size() >= length &&
           std::equal(locale.begin(), locale.begin() + length, name.begin()) &&
           (name.size() == length || (dash != std::wstring::npos && name[length] == u'-'));
}

} // namespace

OUT_OF_LINE LanguageLoad systemLanguageData(const char* canonical, LanguageData& data,
                                            std::string& missing) {
    std::wstring locale = wideOf(canonical);
    if (!holdsLocale(locale)) return LanguageLoad::kNotInSystem;
    data.yearMonthPattern = localeText(locale, LOCALE_SYEARMONTH);
    if (data.yearMonthPattern.empty()) {
        missing = "a year-and-month form";
        return LanguageLoad::kNameMissing;
    }
    for (int month = 0; month < kMonthsPerYear; ++month) {
        data.months[month] = localeText(locale, LOCALE_SMONTHNAME1 + month);
        data.monthsAlone[month] = data.months[month];
    }
    // Windows counts the abbreviated weekdays from Monday.
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        data.weekdays[weekday] = localeText(
            locale, LOCALE_SABBREVDAYNAME1 + (weekday + kDaysPerWeek - 1) % kDaysPerWeek);
    data.upperCase = upperCase;
    return LanguageLoad::kLoaded;
}
