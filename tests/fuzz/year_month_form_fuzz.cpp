// The headings from a language's year-and-month form and its names (console/language.h),
// the outside text of ICU or of Windows, against forms built here from pieces whose
// headings are known as they are put together: literal text, quoted or not, a quote, the
// year, the month's name or number. Then any form at all: refused, or taken as some text.
#include "console/language.h"

#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/fuzz_support.h"

namespace {

char32_t asciiUpper(char32_t letter, const char*) {
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
}

bool isLetter(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// UTF-16 as the names hold it, UTF-8: a pair of surrogates one code point, a lone one as
// itself, each code point in the fewest bytes that hold it.
std::string utf8(const std::u16string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned long point = text[at];
        if (point >= 0xD800 && point < 0xDC00 && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
            text[at + 1] < 0xE000) {
            point = 0x10000 + ((point - 0xD800) << 10) + (text[at + 1] - 0xDC00);
            ++at;
        }
        if (point < 0x80) {
            out.push_back(static_cast<char>(point));
        } else if (point < 0x800) {
            out.push_back(static_cast<char>(0xC0 | point >> 6));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | point >> 12));
            out.push_back(static_cast<char>(0x80 | (point >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | point >> 18));
            out.push_back(static_cast<char>(0x80 | (point >> 12 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        }
    }
    return out;
}

std::u16string text16(FuzzedDataProvider& input, std::size_t most) {
    std::u16string text;
    for (std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, most); length > 0;
         --length)
        text.push_back(input.ConsumeIntegral<char16_t>());
    return text;
}

} // namespace

// The platform's part is not fuzzed: only the shared rules.
LanguageLoad systemTagReading(const LanguageSubtags&, TagReading&, std::string&) {
    return LanguageLoad::kLoaded;
}
LanguageLoad systemLanguageData(const LanguageEntry&, LanguageData&, std::string&) {
    return LanguageLoad::kNotInSystem;
}

namespace {} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    LanguageData language;
    language.upperCase = asciiUpper;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        language.months[month] = text16(input, 6);
        language.monthsAlone[month] = text16(input, 6);
    }
    for (std::u16string& weekday : language.weekdays)
        weekday = text16(input, 4);
    for (std::u16string& weekday : language.shortWeekdays)
        weekday = text16(input, 3);
    int month = input.ConsumeIntegralInRange(0, kMonthsPerYear - 1);
    bool anyForm = input.ConsumeBool();

    // Pieces, each with what it puts into the heading; between two fields a blank, so
    // that two runs of one letter stay two.
    std::u16string form, before, after;
    std::u16string* heading = &before;
    int years = 0, months = 0;
    bool usesAlone = false, usesDated = false;
    bool lastQuoted = false; // the form ends with a quoted piece's closing quote
    while (!anyForm && input.remaining_bytes() > 0) {
        std::u16string text = text16(input, 4);
        int piece = input.ConsumeIntegralInRange(0, 5);
        if (piece >= 3) lastQuoted = false;
        switch (piece) {
        case 0: // unquoted: no letters and no quote
            for (char16_t c : text) {
                if (isLetter(c) || c == '\'') continue;
                form.push_back(c);
                heading->push_back(c);
                lastQuoted = false;
            }
            break;
        case 1: // quoted, a quote in it doubled
        case 2: // '' alone, as a quoted piece of nothing
            if (piece == 2) text.clear();
            // Two quotes in a row are a quote, also where one quoted piece meets another.
            if (lastQuoted || text.empty()) heading->push_back('\'');
            lastQuoted = lastQuoted || !text.empty();
            form.push_back('\'');
            for (char16_t c : text) {
                form.append(c == '\'' ? u"''" : std::u16string(1, c));
                heading->push_back(c);
            }
            form.push_back('\'');
            break;
        case 3:
            form += std::u16string(input.ConsumeIntegralInRange(1, 4), u'y') + u" ";
            ++years;
            heading = &after;
            heading->push_back(' ');
            break;
        case 4: {
            bool alone = input.ConsumeBool();
            form += std::u16string(input.ConsumeIntegralInRange(4, 5), alone ? u'L' : u'M') + u" ";
            (alone ? usesAlone : usesDated) = true;
            heading->append((alone ? language.monthsAlone : language.months)[month] + u" ");
            ++months;
            break;
        }
        default: {
            int digits = input.ConsumeIntegralInRange(1, 2);
            form += std::u16string(digits, input.ConsumeBool() ? u'L' : u'M') + u" ";
            std::u16string number = std::u16string(month + 1 < 10 && digits == 2 ? u"0" : u"") +
                                    (month + 1 >= 10 ? u"1" : u"") +
                                    static_cast<char16_t>(u'0' + (month + 1) % 10);
            heading->append(number + u" ");
            ++months;
            break;
        }
        }
    }
    if (anyForm) form = text16(input, 24);
    language.yearMonthPattern = form;

    PrintLanguage names;
    std::string missing;
    bool accepted = namesFromData("xx", language, names, missing);
    if (anyForm) {
        FUZZ_CHECK(accepted || !missing.empty(), "refused without saying why");
        return 0;
    }
    // Any month name may be missing, and so may a weekday: refused then too.
    bool weekdayMissing = false;
    for (const std::u16string& weekday : language.weekdays)
        weekdayMissing = weekdayMissing || weekday.empty();
    for (const std::u16string& weekday : language.shortWeekdays)
        weekdayMissing = weekdayMissing || weekday.empty();
    bool wanted = years == 1 && months == 1 && !weekdayMissing;
    // Every month's heading is formed: the form's name of any month may be missing.
    for (int m = 0; m < kMonthsPerYear; ++m) {
        if ((usesAlone && language.monthsAlone[m].empty()) ||
            (usesDated && language.months[m].empty()))
            wanted = false;
    }
    FUZZ_CHECK(accepted == wanted, "form of %d years and %d months: %s (%s)", years, months,
               accepted ? "taken" : "refused", missing.c_str());
    if (!accepted) return 0;
    if (!before.empty() && before[0] >= 'a' && before[0] <= 'z')
        before[0] = static_cast<char16_t>(before[0] - 'a' + 'A');
    FUZZ_CHECK(names.beforeYear[month] == utf8(before), "before: \"%s\", not \"%s\"",
               names.beforeYear[month].c_str(), utf8(before).c_str());
    FUZZ_CHECK(names.afterYear[month] == utf8(after), "after: \"%s\", not \"%s\"",
               names.afterYear[month].c_str(), utf8(after).c_str());
    return 0;
}
