/*
 * Turns a language tag into the month headings and weekday names of the print edition.
 * loadLanguage has the platform's systemTagReading find the table entry, gets that entry's UTF-16
 * names from systemLanguageData, and passes them to namesFromData, which checks them and stores
 * them as UTF-8. headingOf splits each month's heading at the year field, so the year itself is
 * not part of either text. A tag that finds no entry is answered with the nearest one, in the
 * detail.
 */
#include "console/language.h"

#include <cstring>

#include "console/formatted.h"
#include "console/out_of_line.h"
#include "res/messages.h"

namespace {

// The code point at `at`, which moves past it; a lone surrogate stands for itself.
char32_t nextCodePoint(std::u16string_view text, std::size_t& at) {
    char32_t unit = text[at++];
    if (unit >= 0xD800 && unit < 0xDC00 && at < text.size() && text[at] >= 0xDC00 &&
        text[at] < 0xE000)
        return 0x10000 + ((unit - 0xD800) << 10) + (text[at++] - 0xDC00);
    return unit;
}

// The inverse of nextCodePoint: U+10428 less 0x10000 is 0x428, which gives the units 0xD801 and
// 0xDC28.
void appendCodePoint(std::u16string& text, char32_t point) {
    if (point < 0x10000) {
        text.push_back(static_cast<char16_t>(point));
    } else {
        text.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
        text.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
    }
}

bool isPatternLetter(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One month's heading by the pattern: the text before the year and after it.
bool headingOf(const char* tag, const LanguageData& data, int month, std::u16string& before,
               std::u16string& after, std::string& missing) {
    const std::u16string& pattern = data.yearMonthPattern;
    // Text goes to `before` until the year field turns `out` to `after`.
    std::u16string* out = &before;
    int years = 0, months = 0;
    for (std::size_t at = 0; at < pattern.size();) {
        char16_t c = pattern[at];
        if (c == '\'') {
            // 'text' is literal, '' a quote, inside or outside it.
            if (at + 1 < pattern.size() && pattern[at + 1] == '\'') {
                out->push_back('\'');
                at += 2;
                continue;
            }
            // Letters inside the quotes are copied, not read as fields. A quote left open runs to
            // the end of the pattern.
            for (++at; at < pattern.size(); ++at) {
                if (pattern[at] != '\'') {
                    out->push_back(pattern[at]);
                } else if (at + 1 < pattern.size() && pattern[at + 1] == '\'') {
                    out->push_back('\'');
                    ++at;
                } else {
                    break;
                }
            }
            ++at;
            continue;
        }
        if (!isPatternLetter(c)) {
            out->push_back(c);
            ++at;
            continue;
        }
        std::size_t count = 1;
        while (at + count < pattern.size() && pattern[at + count] == c)
            ++count;
        at += count;
        // The year is only counted, whatever its width. "y'年'M'月'" for January leaves `before`
        // empty and puts "年1月" in `after`.
        if (c == 'y') {
            ++years;
            out = &after;
        } else if ((c == 'M' || c == 'L') && count >= 4) {
            // The two forms can differ in languages that inflect the month beside a day or a year.
            const std::u16string& name = (c == 'M' ? data.months : data.monthsAlone)[month];
            if (name.empty()) {
                missing = formatted(kConsoleLacksMonthName, month + 1);
                return false;
            }
            ++months;
            out->append(name);
        } else if ((c == 'M' || c == 'L') && count <= 2) {
            // `month` counts from 0: January is "1" for M and "01" for MM, and December is "12"
            // for both.
            ++months;
            int number = month + 1;
            if (count == 2 && number < 10) out->push_back('0');
            if (number >= 10) out->push_back(u'1');
            out->push_back(static_cast<char16_t>('0' + number % 10));
        } else {
            // Three letters of M or L, an abbreviated name, end here too, as does a day or an era.
            missing = kConsoleLacksYearMonthFields;
            return false;
        }
    }
    if (years != 1 || months != 1) {
        missing = kConsoleLacksYearAndMonth;
        return false;
    }
    // A heading that starts with the month's name starts with a capital.
    if (!before.empty()) {
        // `end` becomes the length of the first code point, one unit or two, so a surrogate pair
        // is replaced whole. A heading that starts with the year has an empty `before` and keeps
        // its month as the data writes it.
        std::size_t end = 0;
        char32_t point = nextCodePoint(before, end);
        std::u16string capital;
        appendCodePoint(capital, data.upperCase(point, tag));
        before.replace(0, end, capital);
    }
    return true;
}

} // namespace

std::string utf8Of(std::u16string_view text) {
    std::string utf8;
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = nextCodePoint(text, at);
        if (point < 0x80) {
            utf8.push_back(static_cast<char>(point));
            continue;
        }
        // 年 is U+5E74, so three bytes: the lead 0xE0 | 0x5, then six bits at a time, 0xB9 and
        // 0xB4.
        int length = point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
        static const unsigned char kLeads[] = {0, 0, 0xC0, 0xE0, 0xF0};
        utf8.push_back(static_cast<char>(kLeads[length] | (point >> (6 * (length - 1)))));
        for (int k = length - 2; k >= 0; --k)
            utf8.push_back(static_cast<char>(0x80 | ((point >> (6 * k)) & 0x3F)));
    }
    return utf8;
}

OUT_OF_LINE bool namesFromData(const char* tag, const LanguageData& data, PrintLanguage& names,
                               std::string& missing) {
    names.tag = tag;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        // Fresh for each month, since headingOf appends to them.
        std::u16string before, after;
        // On a false return `names` is left partly filled, so it is usable only after true.
        if (!headingOf(tag, data, month, before, after, missing)) return false;
        names.beforeYear[month] = utf8Of(before);
        names.afterYear[month] = utf8Of(after);
    }
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (data.weekdays[weekday].empty() || data.shortWeekdays[weekday].empty()) {
            missing = formatted(data.weekdays[weekday].empty() ? kConsoleLacksWeekdayName
                                                               : kConsoleLacksShortWeekdayName,
                                weekday);
            return false;
        }
        names.weekdays[weekday] = utf8Of(data.weekdays[weekday]);
        names.shortWeekdays[weekday] = utf8Of(data.shortWeekdays[weekday]);
    }
    return true;
}

bool namesEnglish(std::string_view tag) {
    LanguageSubtags subtags;
    // "en" gives the entry en-US because that comes before en-GB in the table; "en-GB" gives its
    // own entry and so is not built in.
    const LanguageEntry* entry = readLanguageTag(tag, subtags) ? entryByOrder(subtags) : nullptr;
    return entry && std::strcmp(entry->tag, "en-US") == 0;
}

LanguageLoad loadLanguage(std::string_view tag, PrintLanguage& names, std::string& detail) {
    detail.clear();
    LanguageSubtags typed;
    TagReading reading;
    // A tag that cannot be read, such as "de_AT.UTF-8", leaves `reading` empty and goes straight
    // on to the search for the nearest entry.
    if (readLanguageTag(tag, typed)) {
        LanguageLoad read = systemTagReading(typed, reading, detail);
        // Without the system's reading, a tag that is none of the table's is still refused
        // as such.
        if (read != LanguageLoad::kLoaded && !entryByOrder(typed)) {
            read = LanguageLoad::kLoaded;
            detail.clear();
        }
        if (read != LanguageLoad::kLoaded) return read;
        // Set only when no entry was found, and tested before the search below, so that such a
        // language gets its own reason rather than a suggestion.
        if (reading.rightToLeft) return LanguageLoad::kRightToLeft;
    }
    if (!reading.entry) {
        // The script steers the choice: "zh-HK" with "Hant" leads to zh-TW, where the language
        // alone would give zh-CN. With no nearest entry the detail stays empty.
        if (const LanguageEntry* nearest = nearestEntry(tag, reading.script)) detail = nearest->tag;
        return LanguageLoad::kNotListed;
    }
    LanguageData data;
    LanguageLoad load = systemLanguageData(*reading.entry, data, detail);
    if (load != LanguageLoad::kLoaded) return load;
    return namesFromData(reading.entry->tag, data, names, detail) ? LanguageLoad::kLoaded
                                                                  : LanguageLoad::kNameMissing;
}
