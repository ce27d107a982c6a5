// The print edition's names in a language other than English, from the system's locale
// data: ICU natively (language_icu.cpp), the national-language functions on Windows
// (language_windows.cpp). Both take the tags of language_table.h and give the names the
// same shape.
#pragma once

#include <string>
#include <string_view>

#include "console/language_table.h"
#include "planner/print_language.h"

enum class LanguageLoad {
    kLoaded,
    kNotListed,   // no tag of the table; the detail: the nearest that is, "" for none
    kRightToLeft, // written from right to left, which the print edition does not lay out
    kNoLibrary,   // natively: ICU's library cannot be opened; the detail says which
    kNotInSystem, // the system's data does not hold the language itself
    kNameMissing, // the data lacks a name or a heading form this program can use; the
                  // detail says which
};

// Whether `tag` names English, which the planner has built in (planner/print_language.h): "en",
// "en-US", in any case. No system data is read.
bool namesEnglish(std::string_view tag);

// The names of `tag` (as given, in any case), or why not, with the detail that
// LanguageLoad names.
LanguageLoad loadLanguage(std::string_view tag, PrintLanguage& names, std::string& detail);

// What the platform's data gives, in UTF-16, for the shared rules below.
struct LanguageData {
    std::u16string yearMonthPattern;            // "LLLL y", "MMMM yyyy", "y'年'M'月'"
    std::u16string months[kMonthsPerYear];      // as a date names them: M
    std::u16string monthsAlone[kMonthsPerYear]; // standing alone, nominative: L
    std::u16string weekdays[kDaysPerWeek];      // abbreviated, 0 = Sunday
    std::u16string shortWeekdays[kDaysPerWeek]; // the shortest, for small calendar grids
    // The capital of a letter in the language `tag`, for a heading that starts with a
    // name.
    char32_t (*upperCase)(char32_t letter, const char* tag);
};

// The platform's part. Which entry of the table the tag `typed` names: natively by ICU's
// likely subtags, which give it its script and region ("zh-TW" is "zh-Hant-TW"), on
// Windows by the table's order (entryByOrder). For none, whether the language is written
// from right to left, and the script that the tag implies ("" when unknown). kLoaded, or
// kNoLibrary with the detail.
struct TagReading {
    const LanguageEntry* entry = nullptr;
    bool rightToLeft = false;
    std::string script;
};
LanguageLoad systemTagReading(const LanguageSubtags& typed, TagReading& reading,
                              std::string& detail);

// The platform's data for the locale of `entry`, or kNotInSystem / kNameMissing.
LanguageLoad systemLanguageData(const LanguageEntry& entry, LanguageData& data,
                                std::string& missing);

// The shared rules: the headings from the pattern and the names, each as UTF-8. False,
// with `missing` set, when the pattern holds a field other than the year and the month,
// or not one of each, or a name is empty.
bool namesFromData(const char* tag, const LanguageData& data, PrintLanguage& names,
                   std::string& missing);

// UTF-16 as UTF-8; a lone surrogate stands for itself.
std::string utf8Of(std::u16string_view text);
