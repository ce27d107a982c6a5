/*
 * Checks that formDateText puts "01-01-" before the year text unpadded, takes a null year as an
 * empty one, and cuts a long year at the buffer's end.
 */
#include "pages/date_text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(DateText, IsTheFirstOfJanuaryOfTheYearText) {
    struct Case {
        const wchar_t* year;
        std::wstring expected;
    };
    const Case cases[] = {
        {L"2024", L"01-01-2024"},
        {L"24", L"01-01-24"},
        {L"", L"01-01-"},
        {nullptr, L"01-01-"},
    };
    for (const Case& c : cases) {
        wchar_t text[kDateTextSize];
        formDateText(text, c.year);
        EXPECT_EQ(std::wstring(text), c.expected);
    }
}

// A year text of any length is cut to what the buffer holds, terminator included.
TEST(DateText, StaysInsideItsBuffer) {
    std::wstring year(500, L'9');
    wchar_t text[kDateTextSize + 1];
    // A guard just past the array formDateText is given: a digit or terminator written too far
    // would replace it.
    text[kDateTextSize] = L'#';
    formDateText(*reinterpret_cast<wchar_t(*)[kDateTextSize]>(text), year.c_str());
    // The six characters of "01-01-" and the terminator take 7 places; nines fill the rest.
    EXPECT_EQ(std::wstring(text), L"01-01-" + std::wstring(kDateTextSize - 7, L'9'));
    EXPECT_EQ(text[kDateTextSize], L'#');
}

} // namespace
