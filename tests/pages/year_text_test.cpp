/*
 * Checks yearFromText with a table of accepted texts, a table of refused ones, and buffers longer
 * than the length passed. Digits with spaces or tabs around them give their value up to
 * 4294967295. In both tables the result starts at 7, so a success that stores nothing and a
 * refusal that overwrites it both show.
 */
#include "pages/year_text.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(YearFromText, TakesDecimalDigitsBetweenBlanks) {
    struct Case {
        std::wstring text;
        std::uint32_t year;
    };
    const Case cases[] = {
        {L"2024", 2024},
        {L"0", 0},
        {L"  2024", 2024},
        {L"2024\t ", 2024},
        {L" \t0002024\t ", 2024},
        {L"4294967295", 4294967295u},
        {L"2147483648", 2147483648u},
        {L"00000000000000004294967295", 4294967295u},
    };
    for (const Case& c : cases) {
        std::uint32_t year = 7;
        EXPECT_TRUE(yearFromText(c.text.c_str(), c.text.size(), year)) << c.text.size();
        EXPECT_EQ(year, c.year);
    }
}

// What GetDlgItemInt took in part, or wrapped around, is refused whole.
TEST(YearFromText, RefusesEverythingElse) {
    // The last entry passes its length of 5, because building it from the pointer alone would stop
    // at the null. Its literal is split so that the null and the digits after it are not read as
    // one octal escape.
    const std::wstring refused[] = {
        L"",
        L"   ",
        L"abc",
        L"2O24",
        L"1e3",
        L"2,024",
        L"20 24",
        L"2024x",
        L"-1",
        L"+2024",
        L"0x7E8",
        L"4294967296",
        L"99999999999",
        L"\uFF12\uFF10\uFF12\uFF14", // full-width digits
        L"2024\n",
        L"\u00A02024",
        std::wstring(L"20\0"
                     L"24",
                     5),
    };
    for (const std::wstring& text : refused) {
        std::uint32_t year = 7;
        EXPECT_FALSE(yearFromText(text.c_str(), text.size(), year)) << text.size();
        EXPECT_EQ(year, 7u) << "left alone";
    }
}

// Only the given length is read.
TEST(YearFromText, ReadsOnlyTheGivenLength) {
    std::uint32_t year = 0;
    // The same letters inside the length would be refused, as 2024x is above.
    EXPECT_TRUE(yearFromText(L"2024abc", 4, year));
    EXPECT_EQ(year, 2024u);
    EXPECT_FALSE(yearFromText(L"2024", 0, year));
}

} // namespace
