// What this platform's locale data gives for each tag that --lang takes, and how it reads
// some that it does not take: a line for each, in UTF-8, so that the table of tags
// (console/language_table.cpp) can be checked again on every release of ICU and of Wine:
//     tag  outcome  heading of January  of May  weekdays from Sunday  shortest weekdays
// Ends with status 1 when a tag of the table does not load.
#include <cstdio>
#include <string>

#include "console/language.h"

namespace {

const char* outcomeOf(LanguageLoad load) {
    switch (load) {
    case LanguageLoad::kLoaded: return "loaded";
    case LanguageLoad::kNotListed: return "not listed";
    case LanguageLoad::kRightToLeft: return "right to left";
    case LanguageLoad::kNoLibrary: return "no library";
    case LanguageLoad::kNotInSystem: return "not in the system";
    case LanguageLoad::kNameMissing: return "lacks a name";
    }
    return "?";
}

// One line; the names only when they loaded.
LanguageLoad report(const std::string& tag) {
    PrintLanguage names;
    std::string detail;
    LanguageLoad load = loadLanguage(tag, names, detail);
    std::string line = tag + "\t" + outcomeOf(load);
    if (load == LanguageLoad::kLoaded) {
        line += " as " + names.tag;
        for (int month : {0, 4})
            line += "\t" + names.beforeYear[month] + "Y" + names.afterYear[month];
        line += "\t";
        for (const std::string& weekday : names.weekdays)
            line += weekday + (&weekday == &names.weekdays[6] ? "" : " ");
        line += "\t";
        for (const std::string& weekday : names.shortWeekdays)
            line += weekday + (&weekday == &names.shortWeekdays[6] ? "" : " ");
    } else if (!detail.empty()) {
        line += ": " + detail;
    }
    std::printf("%s\n", line.c_str());
    return load;
}

// Tags outside the table, or other spellings of its tags, and how they are read.
const char* const kOtherTags[] = {"en",    "pt",    "zh",    "zh-Hans",   "zh-Hant", "zh-Hant-TW",
                                  "sr",    "sr-RS", "de-DE", "ja-JP",     "de-LU",   "en-AU",
                                  "zh-HK", "zh-SG", "sr-ME", "de_AT",     "no",      "th",
                                  "ar",    "he",    "fa",    "ur",        "ps",      "iw",
                                  "und",   "xx",    "tlh",   "sr-Latn-ME"};

} // namespace

int main() {
    int failed = 0;
    for (std::size_t at = 0; at < kLanguageCount; ++at)
        failed += report(kLanguages[at].tag) != LanguageLoad::kLoaded;
    std::printf("\n");
    for (const char* tag : kOtherTags)
        report(tag);
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}
