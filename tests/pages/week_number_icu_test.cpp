// Week numbers against ICU's calendar as the oracle: its Gregorian calendar with the
// change from the Julian moved to the far past, each week start set as the first day of
// the week, and the fewest days a year's first week must hold (four from Monday, as ISO
// 8601 has it; one from any other day). Every day of decades around today, and the ends
// of years far back and far ahead, negative years among them.
#include <unicode/ucal.h>

#include <map>

#include <gtest/gtest.h>

#include "pages/week_number.h"

namespace {

class IcuWeeks {
public:
    explicit IcuWeeks(int weekStart) {
        UErrorCode error = U_ZERO_ERROR;
        calendar = ucal_open(u"GMT", -1, "en_US", UCAL_GREGORIAN, &error);
        EXPECT_TRUE(U_SUCCESS(error)) << u_errorName(error);
        // The earliest date ICU takes: the Gregorian calendar for every year.
        ucal_setGregorianChange(calendar, -8.64e15, &error);
        EXPECT_TRUE(U_SUCCESS(error)) << u_errorName(error);
        ucal_setAttribute(calendar, UCAL_FIRST_DAY_OF_WEEK, weekStart + UCAL_SUNDAY);
        ucal_setAttribute(calendar, UCAL_MINIMAL_DAYS_IN_FIRST_WEEK, weekStart == 1 ? 4 : 1);
    }
    ~IcuWeeks() { ucal_close(calendar); }

    // The calendar at `day` (0 = 1 January) of `year`, astronomically numbered.
    void moveTo(int year, int day) {
        ucal_clear(calendar);
        ucal_set(calendar, UCAL_EXTENDED_YEAR, year);
        ucal_set(calendar, UCAL_DAY_OF_YEAR, day + 1);
    }
    int field(UCalendarDateFields field) {
        UErrorCode error = U_ZERO_ERROR;
        int value = ucal_get(calendar, field, &error);
        EXPECT_TRUE(U_SUCCESS(error)) << u_errorName(error);
        return value;
    }
    // Kept once asked: ICU works out an actual maximum the long way.
    int yearLength(int year) {
        auto known = lengths.find(year);
        if (known != lengths.end()) return known->second;
        moveTo(year, 0);
        UErrorCode error = U_ZERO_ERROR;
        int length = ucal_getLimit(calendar, UCAL_DAY_OF_YEAR, UCAL_ACTUAL_MAXIMUM, &error);
        EXPECT_TRUE(U_SUCCESS(error)) << u_errorName(error);
        return lengths[year] = length;
    }

private:
    UCalendar* calendar = nullptr;
    std::map<int, int> lengths;
};

// The days of `year` from `first` to `last` (0 = 1 January, counted on into the next
// year's first days): ours against ICU's.
void expectDays(IcuWeeks& icu, int weekStart, int year, int first, int last, int& failures) {
    int length = icu.yearLength(year);
    int previousLength = icu.yearLength(year - 1);
    int nextLength = last >= length ? icu.yearLength(year + 1) : 0;
    for (int day = first; day <= last && failures < 20; ++day) {
        int inYear = day < length ? year : year + 1;
        int dayOfYear = day < length ? day : day - length;
        int thisLength = day < length ? length : nextLength;
        int beforeLength = day < length ? previousLength : length;
        icu.moveTo(inYear, dayOfYear);
        int weekday = icu.field(UCAL_DAY_OF_WEEK) - UCAL_SUNDAY;
        int expected = icu.field(UCAL_WEEK_OF_YEAR);
        int week = weekNumber(dayOfYear, weekday, weekStart, thisLength, beforeLength);
        if (week != expected) {
            ++failures;
            ADD_FAILURE() << "year " << inYear << " day " << dayOfYear << " (weekday " << weekday
                          << ") from weekday " << weekStart << ": " << week << ", ICU " << expected;
        }
    }
}

TEST(WeekNumberAgainstIcu, EveryDayOfDecadesAroundToday) {
    for (int weekStart = 0; weekStart < 7; ++weekStart) {
        IcuWeeks icu(weekStart);
        int failures = 0;
        for (int year = 1990; year <= 2060; ++year)
            expectDays(icu, weekStart, year, 0, icu.yearLength(year) - 1, failures);
        EXPECT_EQ(failures, 0) << "from weekday " << weekStart;
    }
}

TEST(WeekNumberAgainstIcu, TheEndsOfYearsFarBackAndAhead) {
    for (int weekStart = 0; weekStart < 7; ++weekStart) {
        IcuWeeks icu(weekStart);
        int failures = 0;
        for (int year = -1200; year <= 10000; year += year < 2400 ? 1 : 7) {
            int length = icu.yearLength(year);
            expectDays(icu, weekStart, year, length - 10, length + 9, failures);
        }
        EXPECT_EQ(failures, 0) << "from weekday " << weekStart;
    }
}

} // namespace
