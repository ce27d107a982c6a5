// Get first day: the Start day from the text of the Year field.
#include <string>

#include <gtest/gtest.h>

#include "pages/first_weekday.h"
#include "program_test.h"
#include "tests/harness/expected.h"
#include "tests/harness/windows_helpers.h"

namespace {

struct YearCase {
    std::string yearText;
    int weekday;
};

class GetFirstDay : public ProgramTest {
protected:
    // Another day selected first, so that the change shows.
    void expectFirstDay(const YearCase& c) {
        program().setText(IDC_YEAR, c.yearText);
        program().selectDay((c.weekday + 3) % 7);
        program().press(IDC_GET_FIRST_DAY);
        ASSERT_TRUE(waitFor(
            [&] { return program().selectedDay() == c.weekday || program().messageBox(); }));
        EXPECT_EQ(program().messageBox(), nullptr) << c.yearText;
        EXPECT_EQ(program().selectedDay(), c.weekday) << c.yearText;
        EXPECT_EQ(program().text(IDC_START_DAY), kWeekdayTexts[c.weekday]) << c.yearText;
    }

    ScratchFolder directory{"first-day"};
};

TEST_F(GetFirstDay, SelectsTheWeekdayOfTheFirstOfJanuary) {
    ASSERT_TRUE(start());
    const YearCase cases[] = {{"2024", 1}, {"2023", 0}, {"2000", 6}, {"1900", 1}, {"2100", 5}};
    for (const YearCase& c : cases)
        expectFirstDay(c);
}

// The year is read in one fixed locale. In the user's own, a locale that writes the year
// first would read "01-01-24" as 24 January 2001. (Two-digit years from 30 on fall in a
// century window that differs between Wine and Windows.)
TEST_F(GetFirstDay, IsTheSameInEveryLocale) {
    struct LocaleCase {
        const char* locale;
        LCID id;
    };
    const LocaleCase locales[] = {
        {"en_US.UTF-8", 0x0409}, {"de_DE.UTF-8", 0x0407}, {"ja_JP.UTF-8", 0x0411},
        {"sv_SE.UTF-8", 0x041D}, {"ko_KR.UTF-8", 0x0412}, {"hu_HU.UTF-8", 0x040E},
    };
    const YearCase years[] = {{"1", 1}, {"5", 6}, {"24", 1}, {"29", 1}, {"2024", 1}, {"1999", 5}};
    for (const LocaleCase& l : locales) {
        SCOPED_TRACE(l.locale);
        Launch launch = inLocale(l.locale);
        ASSERT_EQ(localeSeenBy(launch).locale, l.id)
            << "0: no answer; another: the locale is not generated";
        ASSERT_TRUE(start(launch));
        for (const YearCase& c : years)
            expectFirstDay(c);
    }
}

// The field is read with room for 7 characters: what follows them is not seen. Each text
// in full is one the date parser refuses.
TEST_F(GetFirstDay, ReadsOnlyTheFirstSevenCharactersOfTheYear) {
    ASSERT_TRUE(start());
    const YearCase cases[] = {{"2024   x", 1}, {"00020239", 0}};
    for (const YearCase& c : cases) {
        ASSERT_LT(firstWeekdayOfYear(c.yearText.c_str()), 0) << c.yearText;
        ASSERT_EQ(firstWeekdayOfYear(c.yearText.substr(0, 7).c_str()), c.weekday) << c.yearText;
        expectFirstDay(c);
    }
}

// The Start day is left without a selection, so Generate has no weekday and writes nothing.
TEST_F(GetFirstDay, YearTheDateParserRefusesLeavesTheStartDayEmpty) {
    ASSERT_TRUE(start());
    for (const char* yearText : {"abc", "2024x", "", "20240"}) {
        fillIn(yearText, 3, directory.path());
        program().press(IDC_GET_FIRST_DAY);
        ASSERT_NO_FATAL_FAILURE(
            expectError(program().answerMessageBox(), "Error getting first day"));
        EXPECT_EQ(program().text(IDC_START_DAY), "") << yearText;
        EXPECT_EQ(program().selectedDay(), CB_ERR) << yearText;

        ASSERT_NO_FATAL_FAILURE(expectError(generate(), "No item selected"));
        EXPECT_TRUE(filesIn(directory.path()).empty()) << yearText;
    }
}

} // namespace
