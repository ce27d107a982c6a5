// The print edition's names in other languages: the shared rules from hand-made data, the
// tags taken and how they are read, and the names the platform's own data gives (ICU
// natively, the national-language functions under Wine), against a table of what each
// language has on each platform; natively, the table's order against ICU's likely subtags.
#include "console/language.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/help.h"
#include "res/messages.h"

namespace {

// Tests month headings and weekday names along two routes into a PrintLanguage: madeUp's invented
// data goes through namesFromData, and tags go through loadLanguage to the platform's data. On
// both routes beforeYear and afterYear hold the text on each side of the year, and the last string
// passed explains a failure. Cases sit in tables that loops walk. kLanguages is the list shared by
// the tests of loading, of the help's text and, natively, of entryByOrder against
// systemTagReading. The tests leave nothing behind for one another, so their order does not
// matter.
char32_t asciiUpper(char32_t letter, const char*) {
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
}

// Each name tells which list and place it came from: month 2 is "of-c" in months but "mc" in
// monthsAlone, and weekday 3 is "d3" in weekdays but "3" in shortWeekdays. A heading made from the
// wrong list, or from the month beside it, therefore cannot match by chance.
LanguageData madeUp(const std::u16string& pattern) {
    LanguageData data;
    data.yearMonthPattern = pattern;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        // A char16_t plus an int is an int, so the sum is cast back before it fills the string;
        // month 11 becomes the letter l.
        data.months[month] = u"of-" + std::u16string(1, static_cast<char16_t>(u'a' + month));
        data.monthsAlone[month] = u"m" + std::u16string(1, static_cast<char16_t>(u'a' + month));
    }
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        data.weekdays[weekday] = u"d" + std::u16string(1, static_cast<char16_t>(u'0' + weekday));
        data.shortWeekdays[weekday] = std::u16string(1, static_cast<char16_t>(u'0' + weekday));
    }
    // Raising ASCII letters is enough here, since the invented month names begin with o or m.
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
    // LLLL takes the month from monthsAlone and MMMM from months: month 0 under "LLLL y" is "ma",
    // raised to "Ma " before the year. Only a month that opens the heading is raised, so "y. MMMM"
    // keeps ". of-b" and "'<'LLLL'&'y" keeps "<ma&". M and MM count from one: month 8 gives 9 and
    // month 3 gives 04. The quotes around literal text go, while a doubled quote, inside such text
    // or outside it, leaves one apostrophe.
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
        // The fields of names are read just below, so a refused pattern ends the test here.
        ASSERT_TRUE(namesFromData("xx", madeUp(c.pattern), names, missing)) << missing;
        EXPECT_EQ(names.beforeYear[c.month], c.before) << c.month;
        EXPECT_EQ(names.afterYear[c.month], c.after) << c.month;
        EXPECT_EQ(names.weekdays[3], "d3");
        EXPECT_EQ(names.shortWeekdays[6], "6");
        EXPECT_EQ(names.tag, "xx");
    }
}

TEST(LanguageNames, RefusesFormsAndDataItCannotUse) {
    // Among these are a form with an era, one without a month, one without a year, one with MMM's
    // shortened month, one with the year twice and one with a day. A heading is split around a
    // single year, so a second year would have no place in beforeYear and afterYear.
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
    // The pattern has LLLL because that is what reads monthsAlone. Place 10 is reported as month
    // 11, counted from one, while the weekdays below are reported by their index from 0.
    noMonth.monthsAlone[10].clear();
    PrintLanguage names;
    std::string missing;
    EXPECT_FALSE(namesFromData("xx", noMonth, names, missing));
    EXPECT_EQ(missing, "the name of month 11");
    LanguageData noWeekday = madeUp(u"LLLL y");
    noWeekday.weekdays[6].clear();
    // names and missing are still those of the call before, so each refusal has to replace the
    // earlier text rather than add to it.
    EXPECT_FALSE(namesFromData("xx", noWeekday, names, missing));
    EXPECT_EQ(missing, "the abbreviation of weekday 6");
    LanguageData noShortWeekday = madeUp(u"LLLL y");
    noShortWeekday.shortWeekdays[0].clear();
    EXPECT_FALSE(namesFromData("xx", noShortWeekday, names, missing));
    EXPECT_EQ(missing, "the shortest name of weekday 0");
}

// Names go on as UTF-8, whatever the platform gives them in.
TEST(LanguageNames, Utf8OfTheSystemsText) {
    EXPECT_EQ(utf8Of(u"Stycze\u0144"), "Stycze\xC5\x84");
    // Markup characters and the tab pass through unchanged: escaping them for a page is no part of
    // utf8Of.
    EXPECT_EQ(utf8Of(u"a&b<c>\"d'\t"), "a&b<c>\"d'\t");
    // Four, three, two and two bytes: U+1F4C5 arrives as a surrogate pair that must be joined
    // before it is encoded, U+07FF is the last code point that fits two bytes, and U+0080 is the
    // first that needs them.
    EXPECT_EQ(utf8Of(u"\U0001F4C5\u5E74\u07FF\u0080"),
              "\xF0\x9F\x93\x85\xE5\xB9\xB4\xDF\xBF\xC2\x80");
}

// What the platform's data gives: the headings of January, May and September 2025, the
// weekdays from Sunday and their shortest names, for each language; where the two
// platforms differ, each its own. Only names that ICU 72 and 76 (Debian 12 and 13), and
// Wine 8 and 10, give alike.
struct Expected {
    // Given to loadLanguage as written, so a row can also try another case, as JA and pt-br do.
    const char* tag;
    const char* headings[3]; // the year written as "Y"
    // Each row needs all seven: one left out would be a null pointer, which a std::string cannot
    // be compared with.
    const char* weekdays[7];
    const char* shortWeekdays[7]; // null: not checked
};

// A hex escape takes in every hex digit that follows it, so a literal is cut where the next
// character is a digit or a letter from a to f: "\xB4" and "1" stay apart, since "\xB41" would be
// one escape. The German rows depend on the platform because the Windows weekdays end in a full
// stop and ICU's do not; the rows after them serve both.
const Expected kExpected[] = {
#ifdef _WIN32
    {"de",
     {"Januar Y", "Mai Y", "September Y"},
     {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
     {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."}},
    {"de-AT",
     {"J\xC3\xA4nner Y", "Mai Y", "September Y"},
     {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
     {}},
#else
    {"de",
     {"Januar Y", "Mai Y", "September Y"},
     {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
     {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."}},
    {"de-AT",
     {"J\xC3\xA4nner Y", "Mai Y", "September Y"},
     {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
     {}},
#endif
    {"pl",
     {"Stycze\xC5\x84 Y", "Maj Y", "Wrzesie\xC5\x84 Y"},
     {"niedz.", "pon.", "wt.", "\xC5\x9Br.", "czw.", "pt.", "sob."},
     {"nie", "pon", "wto", "\xC5\x9Bro", "czw", "pi\xC4\x85", "sob"}},
    {"JA",
     {"Y\xE5\xB9\xB4"
      "1\xE6\x9C\x88",
      "Y\xE5\xB9\xB4"
      "5\xE6\x9C\x88",
      "Y\xE5\xB9\xB4"
      "9\xE6\x9C\x88"},
     {"\xE6\x97\xA5", "\xE6\x9C\x88", "\xE7\x81\xAB", "\xE6\xB0\xB4", "\xE6\x9C\xA8",
      "\xE9\x87\x91", "\xE5\x9C\x9F"},
     {"\xE6\x97\xA5", "\xE6\x9C\x88", "\xE7\x81\xAB", "\xE6\xB0\xB4", "\xE6\x9C\xA8",
      "\xE9\x87\x91", "\xE5\x9C\x9F"}},
    {"hu",
     {"Y. janu\xC3\xA1r", "Y. m\xC3\xA1jus", "Y. szeptember"},
     {"V", "H", "K", "Sze", "Cs", "P", "Szo"},
     {}},
    // Before "g." (year), a narrow no-break space.
    {"ru",
     {"\xD0\xAF\xD0\xBD\xD0\xB2\xD0\xB0\xD1\x80\xD1\x8C Y\xE2\x80\xAF\xD0\xB3.",
      "\xD0\x9C\xD0\xB0\xD0\xB9 Y\xE2\x80\xAF\xD0\xB3.",
      "\xD0\xA1\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8F\xD0\xB1\xD1\x80\xD1\x8C Y\xE2\x80\xAF\xD0\xB3."},
     {"\xD0\xB2\xD1\x81", "\xD0\xBF\xD0\xBD", "\xD0\xB2\xD1\x82", "\xD1\x81\xD1\x80",
      "\xD1\x87\xD1\x82", "\xD0\xBF\xD1\x82", "\xD1\x81\xD0\xB1"},
     {}},
    {"pt-br",
     {"Janeiro de Y", "Maio de Y", "Setembro de Y"},
     {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.",
      "s\xC3\xA1"
      "b."},
     {}},
    {"tr",
     {"Ocak Y", "May\xC4\xB1s Y", "Eyl\xC3\xBCl Y"},
     {"Paz", "Pzt", "Sal",
      "\xC3\x87"
      "ar",
      "Per", "Cum", "Cmt"},
     {}},
    {"fr-CA",
     {"Janvier Y", "Mai Y", "Septembre Y"},
     {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
     {"di", "lu", "ma", "me", "je", "ve", "sa"}},
    {"en-GB",
     {"January Y", "May Y", "September Y"},
     {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
     {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}},
    // Traditional Chinese: months as numbers, weekdays with 週.
    {"zh-TW",
     {"Y\xE5\xB9\xB4"
      "1\xE6\x9C\x88",
      "Y\xE5\xB9\xB4"
      "5\xE6\x9C\x88",
      "Y\xE5\xB9\xB4"
      "9\xE6\x9C\x88"},
     {"\xE9\x80\xB1\xE6\x97\xA5", "\xE9\x80\xB1\xE4\xB8\x80", "\xE9\x80\xB1\xE4\xBA\x8C",
      "\xE9\x80\xB1\xE4\xB8\x89", "\xE9\x80\xB1\xE5\x9B\x9B", "\xE9\x80\xB1\xE4\xBA\x94",
      "\xE9\x80\xB1\xE5\x85\xAD"},
     {"\xE6\x97\xA5", "\xE4\xB8\x80", "\xE4\xBA\x8C", "\xE4\xB8\x89", "\xE5\x9B\x9B",
      "\xE4\xBA\x94", "\xE5\x85\xAD"}},
    // Simplified: 一月, and weekdays with 周.
    {"zh-CN",
     {"Y\xE5\xB9\xB4"
      "1\xE6\x9C\x88",
      "Y\xE5\xB9\xB4"
      "5\xE6\x9C\x88",
      "Y\xE5\xB9\xB4"
      "9\xE6\x9C\x88"},
     {"\xE5\x91\xA8\xE6\x97\xA5", "\xE5\x91\xA8\xE4\xB8\x80", "\xE5\x91\xA8\xE4\xBA\x8C",
      "\xE5\x91\xA8\xE4\xB8\x89", "\xE5\x91\xA8\xE5\x9B\x9B", "\xE5\x91\xA8\xE4\xBA\x94",
      "\xE5\x91\xA8\xE5\x85\xAD"},
     {}},
    {"sr-Latn",
     {"Januar Y.", "Maj Y.", "Septembar Y."},
     {"ned", "pon", "uto", "sre",
      "\xC4\x8D"
      "et",
      "pet", "sub"},
     {"ne", "po", "ut", "sr",
      "\xC4\x8D"
      "e",
      "pe", "su"}},
};

TEST(LanguageNames, ThePlatformsDataForEachLanguage) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.tag);
        PrintLanguage names;
        std::string missing;
        ASSERT_EQ(loadLanguage(e.tag, names, missing), LanguageLoad::kLoaded) << missing;
        // Counted from 0 and in the order of Expected's headings, which the loop pairs by k.
        const int months[3] = {0, 4, 8};
        for (int k = 0; k < 3; ++k) {
            // With a letter in the year's place, one comparison checks both halves and the side
            // each is on: Hungarian January has nothing before the year and ". január" after it,
            // which makes "Y. január".
            std::string heading = names.beforeYear[months[k]] + "Y" + names.afterYear[months[k]];
            EXPECT_EQ(heading, e.headings[k]);
        }
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            EXPECT_EQ(names.weekdays[weekday], e.weekdays[weekday]);
            // Only the first pointer is looked at, so a row must give either all seven short names
            // or none.
            if (e.shortWeekdays[0]) {
                EXPECT_EQ(names.shortWeekdays[weekday], e.shortWeekdays[weekday]);
            }
        }
    }
}

// Every tag of the table loads as itself, with every name.
TEST(LanguageNames, EveryTagOfTheTable) {
    for (std::size_t at = 0; at < kLanguageCount; ++at) {
        SCOPED_TRACE(kLanguages[at].tag);
        PrintLanguage names;
        std::string missing;
        EXPECT_EQ(loadLanguage(kLanguages[at].tag, names, missing), LanguageLoad::kLoaded)
            << missing;
        // Loading alone would also succeed if the tag were read as some other entry; the exact tag
        // shows that it found its own.
        EXPECT_EQ(names.tag, kLanguages[at].tag);
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            EXPECT_FALSE(names.weekdays[weekday].empty());
            EXPECT_FALSE(names.shortWeekdays[weekday].empty());
        }
        // One side may well be empty, as in "Januar Y", where all the text comes before the year;
        // a month fails only when both sides are.
        for (int month = 0; month < kMonthsPerYear; ++month)
            EXPECT_FALSE(names.beforeYear[month].empty() && names.afterYear[month].empty());
    }
}

// Other spellings of the table's tags: with the script or the region their language
// implies, in any case. The file's lang attribute is the table's tag.
TEST(LanguageNames, TagsThatNameATagOfTheTable) {
    struct Case {
        const char* typed;
        const char* tag;
    };
    // A subtag that the rest of the tag implies may be given or left out: de-Latn-AT finds de-AT
    // because German implies Latin script, and zh-hant finds zh-TW because that script implies the
    // region. sr-RS leads to sr-Cyrl, so Latin Serbian has to be asked for by its script.
    const Case cases[] = {
        {"de", "de"},
        {"DE-at", "de-AT"},
        {"de-DE", "de"},
        {"de-Latn-AT", "de-AT"},
        {"de-Latn", "de"},
        {"en", "en-US"},
        {"en-us", "en-US"},
        {"EN-GB", "en-GB"},
        {"zh", "zh-CN"},
        {"zh-Hans", "zh-CN"},
        {"zh-Hans-CN", "zh-CN"},
        {"zh-hant", "zh-TW"},
        {"zh-TW", "zh-TW"},
        {"ZH-HANT-TW", "zh-TW"},
        {"sr", "sr-Cyrl"},
        {"sr-RS", "sr-Cyrl"},
        {"sr-Latn", "sr-Latn"},
        {"sr-latn-rs", "sr-Latn"},
        {"pt", "pt-BR"},
        {"pt-PT", "pt-PT"},
        {"ja-JP", "ja"},
        {"es-mx", "es-MX"},
        {"fr-CA", "fr-CA"},
        {"fil", "fil"},
    };
    for (const Case& c : cases) {
        PrintLanguage names;
        std::string missing;
        EXPECT_EQ(loadLanguage(c.typed, names, missing), LanguageLoad::kLoaded)
            << c.typed << ": " << missing;
        // The comparison minds case, so DE-at has to come back as de-AT and not as it was typed.
        EXPECT_EQ(names.tag, c.tag) << c.typed;
    }
}

// Refused, with the nearest tag that is taken where there is one; right to left is said
// so.
TEST(LanguageNames, TagsRefusedWithTheNearestTaken) {
    struct Case {
        const char* typed;
        LanguageLoad load;
        // Compared with the whole detail string, which for kNotListed holds a bare tag and no
        // sentence.
        const char* nearest;
    };
    // Script counts before region: zh-HK leads to zh-TW and zh-SG to zh-CN by the script each
    // region implies, and zh-Hans-TW leads to zh-CN in spite of its region. An underscore is
    // understood well enough for a suggestion but still refused, so de_AT answers de-AT. With
    // further subtags the region is not kept in the suggestion: fr-CA-x-y answers fr.
    const Case cases[] = {
        {"de-LU", LanguageLoad::kNotListed, "de"},
        {"de_AT", LanguageLoad::kNotListed, "de-AT"},
        {"pt_BR.UTF-8", LanguageLoad::kNotListed, "pt-BR"},
        {"de_DE@euro", LanguageLoad::kNotListed, "de"},
        {"en-AU", LanguageLoad::kNotListed, "en-US"},
        {"zh-HK", LanguageLoad::kNotListed, "zh-TW"},
        {"zh-SG", LanguageLoad::kNotListed, "zh-CN"},
        {"es-419", LanguageLoad::kNotListed, "es"},
        {"de-", LanguageLoad::kNotListed, "de"},
        {"fr-CA-x-y", LanguageLoad::kNotListed, "fr"},
        {"zh-Hans-TW", LanguageLoad::kNotListed, "zh-CN"},
        {"xx", LanguageLoad::kNotListed, ""},
        {"", LanguageLoad::kNotListed, ""},
        {"german", LanguageLoad::kNotListed, ""},
        {"und-AT", LanguageLoad::kNotListed, ""},
        {"th", LanguageLoad::kNotListed, ""},
        {"ar", LanguageLoad::kRightToLeft, ""},
        {"ar-EG", LanguageLoad::kRightToLeft, ""},
        {"he", LanguageLoad::kRightToLeft, ""},
        {"fa", LanguageLoad::kRightToLeft, ""},
        {"ur", LanguageLoad::kRightToLeft, ""},
    };
    for (const Case& c : cases) {
        PrintLanguage names;
        std::string detail;
        EXPECT_EQ(loadLanguage(c.typed, names, detail), c.load) << c.typed;
        EXPECT_EQ(detail, c.nearest) << c.typed;
    }
}

// This holds for American English alone, in its short and long spellings and in either case. en-GB
// is refused here although loadLanguage takes it, and en_US is refused for its underscore.
TEST(LanguageNames, EnglishIsBuiltIn) {
    for (const char* tag : {"en", "EN", "en-US", "en-us", "en-Latn", "en-Latn-US"})
        EXPECT_TRUE(namesEnglish(tag)) << tag;
    for (const char* tag : {"en-GB", "en-AU", "en_US", "de", "", "english"})
        EXPECT_FALSE(namesEnglish(tag)) << tag;
}

// The help lists the tags that are taken, and no others.
TEST(LanguageNames, TheHelpListsEveryTag) {
    std::string help = helpText();
    std::size_t list = help.find("TAG is one of: ");
    ASSERT_NE(list, std::string::npos);
    // The text searched for ends in a blank, but the step over it leaves that blank out, so the
    // list starts with it; the expected text below begins with a blank for the same reason.
    list += std::string("TAG is one of:").size();
    // The search for the closing full stop starts at the list, so one that ends an earlier line of
    // the help does not count.
    std::string listed = help.substr(list, help.find(".\n", list) - list);
    // The help wraps its lines.
    std::string unwrapped;
    for (char c : listed) {
        if (c == '\n') c = ' ';
        // A line break has just become a blank, so the break and any indent after it shrink to the
        // single blank that languageTagList has between two tags.
        if (c == ' ' && !unwrapped.empty() && unwrapped.back() == ' ') continue;
        unwrapped.push_back(c);
    }
    EXPECT_EQ(unwrapped, " " + languageTagList());
}

#ifndef _WIN32
// The Windows build finds a tag's entry by the table's order, where ICU gives it the
// script and region that it implies: the two agree for every tag made of the table's
// languages, scripts and regions, and of others that ICU knows.
TEST(LanguageTable, ItsOrderFindsWhatIcusLikelySubtagsFind) {
    std::vector<std::string> languages = {"no", "iw", "ar", "th", "yue", "und"};
    const std::vector<std::string> scripts = {"", "Latn", "Cyrl", "Arab", "Hans", "Hant", "Deva"};
    const std::vector<std::string> regions = {"",   "001", "419", "HK", "SG", "MO", "ME", "BA",
                                              "LU", "AU",  "IN",  "PK", "AF", "IR", "US", "BE",
                                              "IT", "CN",  "TW",  "RS", "BR", "PT", "AT"};
    for (std::size_t at = 0; at < kLanguageCount; ++at) {
        LanguageSubtags full;
        // Every full form has to be readable, which is why the second pass over the table below
        // can leave the result unchecked.
        ASSERT_TRUE(readLanguageTag(kLanguages[at].full, full)) << kLanguages[at].full;
        // A language with several entries, such as German with de and de-AT, is added once, so its
        // tags are not all gone through again.
        if (std::find(languages.begin(), languages.end(), full.language) == languages.end())
            languages.push_back(full.language);
    }
    int compared = 0;
    for (const std::string& language : languages) {
        // With its own scripts and regions too.
        std::vector<std::string> itsScripts = scripts, itsRegions = regions;
        for (std::size_t at = 0; at < kLanguageCount; ++at) {
            LanguageSubtags full;
            readLanguageTag(kLanguages[at].full, full);
            if (full.language != language) continue;
            // A script or region that the common lists already have comes up twice; that only
            // compares the same tag again and adds to the count.
            itsScripts.push_back(full.script);
            itsRegions.push_back(full.region);
        }
        for (const std::string& script : itsScripts) {
            for (const std::string& region : itsRegions) {
                LanguageSubtags typed{language, script, region};
                TagReading reading;
                std::string detail;
                // kLoaded means here that ICU could read the tag, not that the table has it:
                // reading.entry may still be null.
                ASSERT_EQ(systemTagReading(typed, reading, detail), LanguageLoad::kLoaded)
                    << detail;
                const LanguageEntry* byOrder = entryByOrder(typed);
                // "none" stands for a null entry on either side, so finding nothing in both ways
                // counts as agreement, and a null entry is not followed to its tag.
                EXPECT_STREQ(reading.entry ? reading.entry->tag : "none",
                             byOrder ? byOrder->tag : "none")
                    << typed.tag();
                ++compared;
            }
        }
    }
    // Loops that ran over too little would pass without comparing much. A language with one entry
    // gives 7 + 1 scripts times 23 + 1 regions, 192 tags, so the bound takes some fifty languages
    // to reach.
    EXPECT_GT(compared, 10000);
}
#endif

} // namespace
