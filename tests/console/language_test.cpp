// The print edition's names in other languages: the shared rules from hand-made data, and
// the names the platform's own data gives (ICU natively, the national-language functions
// under Wine), against a table of what each language has on each platform.
#include "console/language.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "res/messages.h"

namespace {

char32_t asciiUpper(char32_t letter, const char*) {
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
}

LanguageData madeUp(const std::u16string& pattern) {
    LanguageData data;
    data.yearMonthPattern = pattern;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        data.months[month] = u"of-" + std::u16string(1, static_cast<char16_t>(u'a' + month));
        data.monthsAlone[month] = u"m" + std::u16string(1, static_cast<char16_t>(u'a' + month));
    }
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        data.weekdays[weekday] = u"d" + std::u16string(1, static_cast<char16_t>(u'0' + weekday));
    data.upperCase = asciiUpper;
    return data;
}

TEST(LanguageNames, HeadingsFollowTheYearAndMonthForm) {
    struct Case {
        std::u16string pattern;
        int month;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {u"LLLL y", 0, "Ma ", ""},
        {u"MMMM yyyy", 2, "Of-c ", ""},
        {u"y. MMMM", 1, "", ". of-b"},
        {u"y'\u5E74'M'\u6708'", 8, "",
         "\xE5\xB9\xB4"
         "9\xE6\x9C\x88"},
        {u"yyyy'\u5E74'M'\u6708'", 11, "",
         "\xE5\xB9\xB4"
         "12\xE6\x9C\x88"},
        {u"MM/y", 3, "04/", ""},
        {u"MMMM 'de' y", 4, "Of-e de ", ""},
        {u"LLLL y '\u0433'.", 5, "Mf ", " \xD0\xB3."},
        {u"y 'o''clock' LLLL", 6, "", " o'clock mg"},
        {u"''y LLLL", 7, "'", " mh"},
        {u"'<'LLLL'&'y", 0, "<ma&", ""},
    };
    for (const Case& c : cases) {
        PrintLanguage names;
        std::string missing;
        ASSERT_TRUE(namesFromData("xx", madeUp(c.pattern), names, missing)) << missing;
        EXPECT_EQ(names.beforeYear[c.month], c.before) << c.month;
        EXPECT_EQ(names.afterYear[c.month], c.after) << c.month;
        EXPECT_EQ(names.weekdays[3], "d3");
        EXPECT_EQ(names.tag, "xx");
    }
}

TEST(LanguageNames, RefusesFormsAndDataItCannotUse) {
    for (const std::u16string& pattern :
         {std::u16string(u"G y MMMM"), std::u16string(u"y"), std::u16string(u"MMMM"),
          std::u16string(u"MMM y"), std::u16string(u"y MMMM y"), std::u16string(u"d MMMM y"),
          std::u16string(u"")}) {
        PrintLanguage names;
        std::string missing;
        EXPECT_FALSE(namesFromData("xx", madeUp(pattern), names, missing));
        EXPECT_FALSE(missing.empty());
    }
    LanguageData noMonth = madeUp(u"LLLL y");
    noMonth.monthsAlone[10].clear();
    PrintLanguage names;
    std::string missing;
    EXPECT_FALSE(namesFromData("xx", noMonth, names, missing));
    EXPECT_EQ(missing, "the name of month 11");
    LanguageData noWeekday = madeUp(u"LLLL y");
    noWeekday.weekdays[6].clear();
    EXPECT_FALSE(namesFromData("xx", noWeekday, names, missing));
    EXPECT_EQ(missing, "the abbreviation of weekday 6");
}

// Names go on as UTF-8, whatever the platform gives them in.
TEST(LanguageNames, Utf8OfTheSystemsText) {
    EXPECT_EQ(utf8Of(u"Stycze\u0144"), "Stycze\xC5\x84");
    EXPECT_EQ(utf8Of(u"a&b<c>\"d'\t"), "a&b<c>\"d'\t");
    EXPECT_EQ(utf8Of(u"\U0001F4C5\u5E74\u07FF\u0080"),
              "\xF0\x9F\x93\x85\xE5\xB9\xB4\xDF\xBF\xC2\x80");
}

// What the platform's data gives: the headings of January, May and September 2025 and
// the weekdays from Sunday, for each language; where the two platforms differ, each its
// own.
struct Expected {
    const char* tag;
    const char* headings[3]; // the year written as "Y"
    const char* weekdays[7];
};

const Expected kExpected[] = {
#ifdef _WIN32
    {"de", {"Januar Y", "Mai Y", "September Y"}, {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."}},
#else
    {"de", {"Januar Y", "Mai Y", "September Y"}, {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}},
#endif
    {"pl",
     {"Stycze\xC5\x84 Y", "Maj Y", "Wrzesie\xC5\x84 Y"},
     {"niedz.", "pon.", "wt.", "\xC5\x9Br.", "czw.", "pt.", "sob."}},
    {"JA",
     {"Y\xE5\xB9\xB4"
      "1\xE6\x9C\x88",
      "Y\xE5\xB9\xB4"
      "5\xE6\x9C\x88",
      "Y\xE5\xB9\xB4"
      "9\xE6\x9C\x88"},
     {"\xE6\x97\xA5", "\xE6\x9C\x88", "\xE7\x81\xAB", "\xE6\xB0\xB4", "\xE6\x9C\xA8",
      "\xE9\x87\x91", "\xE5\x9C\x9F"}},
    {"hu",
     {"Y. janu\xC3\xA1r", "Y. m\xC3\xA1jus", "Y. szeptember"},
     {"V", "H", "K", "Sze", "Cs", "P", "Szo"}},
    // Before "g." (year), a narrow no-break space.
    {"ru",
     {"\xD0\xAF\xD0\xBD\xD0\xB2\xD0\xB0\xD1\x80\xD1\x8C Y\xE2\x80\xAF\xD0\xB3.",
      "\xD0\x9C\xD0\xB0\xD0\xB9 Y\xE2\x80\xAF\xD0\xB3.",
      "\xD0\xA1\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8F\xD0\xB1\xD1\x80\xD1\x8C Y\xE2\x80\xAF\xD0\xB3."},
     {"\xD0\xB2\xD1\x81", "\xD0\xBF\xD0\xBD", "\xD0\xB2\xD1\x82", "\xD1\x81\xD1\x80",
      "\xD1\x87\xD1\x82", "\xD0\xBF\xD1\x82", "\xD1\x81\xD0\xB1"}},
    {"pt-br",
     {"Janeiro de Y", "Maio de Y", "Setembro de Y"},
     {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.",
      "s\xC3\xA1"
      "b."}},
    {"tr",
     {"Ocak Y", "May\xC4\xB1s Y", "Eyl\xC3\xBCl Y"},
     {"Paz", "Pzt", "Sal",
      "\xC3\x87"
      "ar",
      "Per", "Cum", "Cmt"}},
};

TEST(LanguageNames, ThePlatformsDataForEachLanguage) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.tag);
        PrintLanguage names;
        std::string missing;
        ASSERT_EQ(loadLanguage(e.tag, names, missing), LanguageLoad::kLoaded) << missing;
        const int months[3] = {0, 4, 8};
        for (int k = 0; k < 3; ++k) {
            std::string heading = names.beforeYear[months[k]] + "Y" + names.afterYear[months[k]];
            EXPECT_EQ(heading, e.headings[k]);
        }
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
            EXPECT_EQ(names.weekdays[weekday], e.weekdays[weekday]);
    }
    PrintLanguage names;
    std::string missing;
    ASSERT_EQ(loadLanguage("pt-BR", names, missing), LanguageLoad::kLoaded);
    EXPECT_EQ(names.tag, "pt-BR") << "the tag as listed, for the file's lang attribute";
}

// Every listed tag loads, with every name; others are refused.
TEST(LanguageNames, EveryListedTagAndNoOther) {
    for (std::size_t at = 0; at < kLanguageTagCount; ++at) {
        PrintLanguage names;
        std::string missing;
        EXPECT_EQ(loadLanguage(kLanguageTags[at], names, missing), LanguageLoad::kLoaded)
            << kLanguageTags[at] << ": " << missing;
        for (const std::string& weekday : names.weekdays)
            EXPECT_FALSE(weekday.empty()) << kLanguageTags[at];
    }
    for (const char* tag : {"", "en-US", "xx", "de-", "de_DE", "pt_BR", "zh-Hant", "german", "d"}) {
        PrintLanguage names;
        std::string missing;
        EXPECT_EQ(loadLanguage(tag, names, missing), LanguageLoad::kNotListed) << tag;
    }
}

// The help lists the tags that are taken, and no others.
TEST(LanguageNames, TheHelpListsEveryTag) {
    std::string help = kConsoleHelp;
    std::size_t list = help.find("locale data: ");
    ASSERT_NE(list, std::string::npos);
    list += std::string("locale data:").size();
    std::string listed = help.substr(list, help.find(" (en,", list) - list) + ",";
    std::string expected;
    for (std::size_t at = 0; at < kLanguageTagCount; ++at)
        expected += std::string(" ") + kLanguageTags[at] + ",";
    // The help wraps its lines.
    std::string unwrapped;
    for (char c : listed) {
        if (c == '\n') continue;
        if (c == ' ' && !unwrapped.empty() && unwrapped.back() == ' ') continue;
        unwrapped.push_back(c);
    }
    EXPECT_EQ(unwrapped, expected);
}

} // namespace
