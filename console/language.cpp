#include "console/language.h"

#include "console/ascii_text.h"
#include "console/formatted.h"
#include "console/out_of_line.h"

const char* const kLanguageTags[] = {"cs", "da", "de", "el", "es", "fi", "fr", "hu",
                                     "it", "ja", "ko", "nb", "nl", "pl", "pt", "pt-BR",
                                     "ro", "ru", "sk", "sv", "tr", "uk", "zh"};
const std::size_t kLanguageTagCount = sizeof kLanguageTags / sizeof kLanguageTags[0];

PrintLanguage LanguageNames::language() const {
    PrintLanguage language{tag.c_str(), {}, {}, {}};
    for (int month = 0; month < kMonthsPerYear; ++month) {
        language.beforeYear[month] = beforeYear[month].c_str();
        language.afterYear[month] = afterYear[month].c_str();
    }
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        language.weekdays[weekday] = weekdays[weekday].c_str();
    return language;
}

namespace {

// The code point at `at`, which moves past it; a lone surrogate stands for itself.
char32_t nextCodePoint(std::u16string_view text, std::size_t& at) {
    char32_t unit = text[at++];
    if (unit >= 0xD800 && unit < 0xDC00 && at < text.size() && text[at] >= 0xDC00 &&
        text[at] < 0xE000)
        return 0x10000 + ((unit - 0xD800) << 10) + (text[at++] - 0xDC00);
    return unit;
}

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
bool headingOf(const char* canonical, const LanguageData& data, int month, std::u16string& before,
               std::u16string& after, std::string& missing) {
    const std::u16string& pattern = data.yearMonthPattern;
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
        if (c == 'y') {
            ++years;
            out = &after;
        } else if ((c == 'M' || c == 'L') && count >= 4) {
            const std::u16string& name = (c == 'M' ? data.months : data.monthsAlone)[month];
            if (name.empty()) {
                missing = formatted("the name of month %d", month + 1);
                return false;
            }
            ++months;
            out->append(name);
        } else if ((c == 'M' || c == 'L') && count <= 2) {
            ++months;
            int number = month + 1;
            if (count == 2 && number < 10) out->push_back('0');
            if (number >= 10) out->push_back(u'1');
            out->push_back(static_cast<char16_t>('0' + number % 10));
        } else {
            missing = "a year-and-month form of only a year and a month";
            return false;
        }
    }
    if (years != 1 || months != 1) {
        missing = "a year-and-month form with one year and one month";
        return false;
    }
    // A heading that starts with the month's name starts with a capital.
    if (!before.empty()) {
        std::size_t end = 0;
        char32_t point = nextCodePoint(before, end);
        std::u16string capital;
        appendCodePoint(capital, data.upperCase(point, canonical));
        before.replace(0, end, capital);
    }
    return true;
}

} // namespace

std::string asciiWithReferences(std::u16string_view text) {
    std::string ascii;
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = nextCodePoint(text, at);
        if (point >= 0x20 && point < 0x7F && point != '&' && point != '<' && point != '>' &&
            point != '"')
            ascii.push_back(static_cast<char>(point));
        else
            ascii += formatted("&#%u;", static_cast<unsigned>(point));
    }
    return ascii;
}

OUT_OF_LINE bool namesFromData(const char* canonical, const LanguageData& data,
                               LanguageNames& names, std::string& missing) {
    names.tag = canonical;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        std::u16string before, after;
        if (!headingOf(canonical, data, month, before, after, missing)) return false;
        names.beforeYear[month] = asciiWithReferences(before);
        names.afterYear[month] = asciiWithReferences(after);
    }
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (data.weekdays[weekday].empty()) {
            missing = formatted("the abbreviation of weekday %d", weekday);
            return false;
        }
        names.weekdays[weekday] = asciiWithReferences(data.weekdays[weekday]);
    }
    return true;
}

LanguageLoad loadLanguage(const std::string& tag, LanguageNames& names, std::string& missing) {
    for (std::size_t at = 0; at < kLanguageTagCount; ++at) {
        if (!isAsciiText(std::string_view(tag), kLanguageTags[at], LetterCase::kEither)) continue;
        LanguageData data;
        LanguageLoad load = systemLanguageData(kLanguageTags[at], data, missing);
        if (load != LanguageLoad::kLoaded) return load;
        return namesFromData(kLanguageTags[at], data, names, missing) ? LanguageLoad::kLoaded
                                                                      : LanguageLoad::kNameMissing;
    }
    return LanguageLoad::kNotListed;
}
