// The national-language functions' names: the year-and-month form and the month names
// (nominative, as Windows gives them for a form without a day) from GetLocaleInfoEx.
#include <windows.h>

#include "console/language.h"
#include "console/out_of_line.h"
#include "res/messages.h"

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

char32_t upperCase(char32_t point, const char* tag) {
    if (point >= 0x10000) return point;
    wchar_t letter = static_cast<wchar_t>(point);
    wchar_t capital = letter;
    std::wstring locale = wideOf(tag);
    if (LCMapStringEx(locale.c_str(), LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, &letter, 1,
                      &capital, 1, nullptr, nullptr, 0) != 1)
        return point;
    return capital;
}

// The locale is the language's own: Windows knows it by that very name, and does not
// stand in another's data for it.
bool holdsLocale(const std::wstring& locale) {
    return IsValidLocaleName(locale.c_str()) &&
           localeText(locale, LOCALE_SNAME) == std::u16string(locale.begin(), locale.end());
}

} // namespace

LanguageLoad systemTagReading(const LanguageSubtags& typed, TagReading& reading, std::string&) {
    reading = {};
    reading.entry = entryByOrder(typed);
    if (reading.entry) return LanguageLoad::kLoaded;
    std::wstring locale = wideOf(typed.tag().c_str());
    DWORD layout = 0;
    reading.rightToLeft =
        GetLocaleInfoEx(locale.c_str(), LOCALE_IREADINGLAYOUT | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<wchar_t*>(&layout), sizeof layout / sizeof(wchar_t)) > 0 &&
        layout == 1;
    // The script of the locale it belongs under ("zh-HK" under "zh-Hant"), if any.
    LanguageSubtags parent;
    std::u16string name = localeText(locale, LOCALE_SPARENT);
    if (readLanguageTag(std::string(name.begin(), name.end()), parent))
        reading.script = parent.script;
    return LanguageLoad::kLoaded;
}

OUT_OF_LINE LanguageLoad systemLanguageData(const LanguageEntry& entry, LanguageData& data,
                                            std::string& missing) {
    std::wstring locale = wideOf(entry.tag);
    if (!holdsLocale(locale)) return LanguageLoad::kNotInSystem;
    data.yearMonthPattern = localeText(locale, LOCALE_SYEARMONTH);
    if (data.yearMonthPattern.empty()) {
        missing = kConsoleLacksYearMonthForm;
        return LanguageLoad::kNameMissing;
    }
    for (int month = 0; month < kMonthsPerYear; ++month) {
        data.months[month] = localeText(locale, LOCALE_SMONTHNAME1 + month);
        data.monthsAlone[month] = data.months[month];
    }
    // Windows counts the weekdays' names from Monday.
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        int fromMonday = (weekday + kDaysPerWeek - 1) % kDaysPerWeek;
        data.weekdays[weekday] = localeText(locale, LOCALE_SABBREVDAYNAME1 + fromMonday);
        data.shortWeekdays[weekday] = localeText(locale, LOCALE_SSHORTESTDAYNAME1 + fromMonday);
    }
    data.upperCase = upperCase;
    return LanguageLoad::kLoaded;
}
