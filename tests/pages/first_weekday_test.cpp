#include "pages/first_weekday.h"

#include <string>

#include <gtest/gtest.h>

#include "pages/calendar.h"
#include "tests/harness/expected.h"

namespace {

TEST(FirstWeekday, OfKnownYears) {
    struct Case {
        const char* year;
        int weekday;
    };
    const Case cases[] = {{"2024", 1}, {"2023", 0}, {"2000", 6}, {"1900", 1}, {"2100", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(firstWeekdayOfYear(c.year), c.weekday) << c.year;
}

// The platform's date support and the test's own day count are independent; for every
// four-digit year they must agree.
TEST(FirstWeekday, AgreesWithTheGregorianCalendarForEveryFourDigitYear) {
    for (int year = 1000; year <= 9999; ++year) {
        ASSERT_EQ(firstWeekdayOfYear(std::to_string(year).c_str()), gregorianWeekdayOfNewYear(year))
            << year;
    }
}

TEST(FirstWeekday, TextsTheParserRefusesGiveMinusOne) {
    const char* refused[] = {"", "abc", "20x4", "2024-", "99999"};
    for (const char* text : refused)
        EXPECT_EQ(firstWeekdayOfYear(text), -1) << '"' << text << '"';
}

// The Year field gives at most 7 characters, but no text may overrun the date buffer. The
// year 1234567 is beyond the parser's calendar.
TEST(FirstWeekday, LongTextsStayInsideTheDateBuffer) {
    EXPECT_EQ(firstWeekdayOfYear("1234567"), -1);
    EXPECT_EQ(firstWeekdayOfYear(std::string(500, '9').c_str()), -1);
}

TEST(FirstWeekday, FromDateText) {
    EXPECT_EQ(weekdayFromDateText(L"01-01-2024"), 1);
    EXPECT_EQ(weekdayFromDateText(L"29-02-2024"), 4);
    EXPECT_EQ(weekdayFromDateText(L"not a date"), -1);
}

} // namespace
