// The print edition's names in a language other than English, from the system's locale
// data: ICU natively (language_icu.cpp), the national-language functions on Windows
// (language_windows.cpp). Both take the same tags and give the names the same shape.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "planner/print_language.h"

// The tags --lang takes, as the help lists them; matched in any case.
extern const char* const kLanguageTags[];
extern const std::size_t kLanguageTagCount;

enum class LanguageLoad {
    kLoaded,
    kNotListed,   // not one of kLanguageTags
    kNotInSystem, // the system's data does not hold the language itself
    kNameMissing, // the data lacks a name or a heading form this program can use, or
                  // cannot be read at all
};

// The names of `tag` (as given, in any case). For kNameMissing, `missing` says which.
LanguageLoad loadLanguage(const std::string& tag, PrintLanguage& names, std::string& missing);

// What the platform's data gives, in UTF-16, for the shared rules below.
struct LanguageData {
    std::u16string yearMonthPattern;            // "LLLL y", "MMMM yyyy", "y'年'M'月'"
    std::u16string months[kMonthsPerYear];      // as a date names them: M
    std::u16string monthsAlone[kMonthsPerYear]; // standing alone, nominative: L
    std::u16string weekdays[kDaysPerWeek];      // abbreviated, 0 = Sunday
    // The capital of a letter in the language `canonical`, for a heading that starts with
    // a name.
    char32_t (*upperCase)(char32_t letter, const char* canonical);
};

// The platform's part: its data for the listed tag `canonical` ("pt-BR"), or
// kNotInSystem / kNameMissing.
LanguageLoad systemLanguageData(const char* canonical, LanguageData& data, std::string& missing);

// The shared rules: the headings from the pattern and the names, each as UTF-8. False, with
// `missing` set, when the pattern holds a field other than the year and the month, or not one of
// each, or a name is empty.
bool namesFromData(const char* canonical, const LanguageData& data, PrintLanguage& names,
                   std::string& missing);

// UTF-16 as UTF-8; a lone surrogate stands for itself.
std::string utf8Of(std::u16string_view text);
