// A calendar file's text as its content lines, and its DATE and DATE-TIME values, from
// tables: folded lines joined with the number of their first line, every fault where it
// is, and values taken only as they are written (libical takes 2025031X as 1 March).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "planner/content_lines.h"
#include "planner/ical_time.h"
#include "tests/harness/expected.h"

namespace {

// Every content line of `text`, and the fault that stopped the reading.
ContentResult readContentLines(std::string_view text, std::vector<ContentLine>& lines) {
    ContentReader reader(text);
    ContentLine line;
    ContentResult result;
    // next answers false both at the end of the text and at a fault, so only the result tells the
    // two apart. Lines read before a fault stay in the vector.
    while (reader.next(line, result))
        lines.push_back(line);
    return result;
}

TEST(ContentLines, FoldedLinesJoinedWithTheirFirstLine) {
    std::vector<ContentLine> lines;
    // The source lines are 1 BEGIN, 2 to 4 the folded summary, 5 empty, 6 DTSTART and 7 END: the
    // empty line gives no content line but still counts. Each fold loses its line break and one
    // blank or tab, so "Two", "  folded" and a tab with "lines" join as "Two foldedlines". The
    // byte order mark is not part of the first name, a bare line feed ends a line too, and the
    // last line needs no ending.
    ContentResult result = readContentLines(
        "\xEF\xBB\xBF"
        "BEGIN:VCALENDAR\r\nsummary;LANGUAGE=en;X-A=\"a;b:c\",d:Two\r\n  folded\r\n\tlines\r\n\r\n"
        "DTSTART;TZID=Europe/Berlin:20250301T100000\nEND:VCALENDAR",
        lines);
    ASSERT_EQ(result.fault, ContentFault::kNone);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].line, 1);
    EXPECT_EQ(lines[0].name, "BEGIN");
    EXPECT_EQ(lines[0].value, "VCALENDAR");
    EXPECT_EQ(lines[1].line, 2);
    EXPECT_EQ(lines[1].name, "SUMMARY");
    EXPECT_EQ(lines[1].value, "Two foldedlines");
    // Asserted first, since the next check dereferences the pointer. The quotes are dropped, and
    // the semicolon and colon inside them do not end the parameter.
    ASSERT_NE(lines[1].parameter("X-A"), nullptr);
    EXPECT_EQ(*lines[1].parameter("X-A"), "a;b:c,d");
    EXPECT_EQ(*lines[1].parameter("LANGUAGE"), "en");
    EXPECT_EQ(lines[1].parameter("TZID"), nullptr);
    EXPECT_EQ(lines[2].line, 6);
    EXPECT_EQ(*lines[2].parameter("TZID"), "Europe/Berlin");
    EXPECT_EQ(lines[2].value, "20250301T100000");
    EXPECT_EQ(lines[3].line, 7);
}

TEST(ContentLines, EachFaultOnItsLine) {
    struct Case {
        const char* text;
        ContentFault fault;
        int line;
    };
    // A fault inside a folded line carries the number of the line where folding began: the control
    // character stands on the fourth source line but is reported on 2. C0 AF is an overlong form
    // of a slash and ED A0 80 a surrogate, neither valid UTF-8. A blank at the very start has no
    // line to continue, so it counts as a line without a name.
    const Case cases[] = {
        {"BEGIN:VCALENDAR\r\nSUMMARY:caf\xE9\r\n", ContentFault::kNotUtf8, 2},
        {"BEGIN:VCALENDAR\r\nSUMMARY:over\xC0\xAF long\r\n", ContentFault::kNotUtf8, 2},
        {"BEGIN:VCALENDAR\r\nSUMMARY:\xED\xA0\x80 surrogate\r\n", ContentFault::kNotUtf8, 2},
        {"BEGIN:VCALENDAR\r\nX:a\r\n b\r\n c\x01\r\n", ContentFault::kControl, 2},
        {"A:1\r\nB:2\r\n:3\r\n", ContentFault::kNoName, 3},
        {"A:1\r\nNo colon here\r\n", ContentFault::kNoColon, 2},
        {"A:1\r\nB;X:2\r\n", ContentFault::kBadParameter, 2},
        {"A:1\r\nB;X=\"open:2\r\n", ContentFault::kBadParameter, 2},
        {" leading:blank\r\n", ContentFault::kNoName, 1},
    };
    for (const Case& test : cases) {
        std::vector<ContentLine> lines;
        ContentResult result = readContentLines(test.text, lines);
        EXPECT_EQ(result.fault, test.fault) << test.text;
        EXPECT_EQ(result.line, test.line) << test.text;
    }
}

TEST(IcalTime, ValuesOnlyAsWritten) {
    struct Case {
        const char* text;
        bool date;
        bool taken;
    };
    // The columns are the text, whether it is read as a DATE or as a DATE-TIME, and whether it is
    // taken. Values must have the exact length and name a real day: 29 February passes in 2024 but
    // not in 2025, and year 0 is refused. Second 60 is taken, as for a leap second, while hour 24,
    // minute 60 and a lower-case z are not.
    const Case cases[] = {
        {"20250301", true, true},           {"00010101", true, true},
        {"25820101", true, true},           {"20240229", true, true},
        {"20250229", true, false},          {"2025031X", true, false},
        {"00000101", true, false},          {"20251301", true, false},
        {"20250100", true, false},          {"2025030", true, false},
        {"202503011", true, false},         {"20250301T100000", false, true},
        {"20250301T235960Z", false, true},  {"20250230T100000", false, false},
        {"20250301T240000", false, false},  {"20250301T106000", false, false},
        {"20250301T100000z", false, false}, {"20250301 100000", false, false},
        {"20250301T10000", false, false},
    };
    for (const Case& test : cases) {
        IcalTime time;
        bool taken = test.date ? readIcalDate(test.text, time) : readIcalDateTime(test.text, time);
        EXPECT_EQ(taken, test.taken) << test.text;
    }
    IcalTime time;
    // Each field has a different value here, so two swapped fields would show. Months count from
    // 1.
    ASSERT_TRUE(readIcalDateTime("20250301T143005Z", time));
    EXPECT_EQ(time.year, 2025);
    EXPECT_EQ(time.month, 3);
    EXPECT_EQ(time.day, 1);
    EXPECT_EQ(time.hour, 14);
    EXPECT_EQ(time.minute, 30);
    EXPECT_EQ(time.second, 5);
    EXPECT_TRUE(time.utc);
    EXPECT_FALSE(time.date);
}

// The day count against the harness's, written apart, over the years events can fall in.
TEST(IcalTime, DayNumbersOfTheGregorianCalendar) {
    // The harness counts from 1970, so its number for 1 January of year 1 is subtracted, which
    // makes that day 0 in dayNumberOf.
    std::int64_t origin = daysSince1970(1, 1, 1);
    // Steps of 37 years lead from 1 to 1666 and then 1703, from where every year is tried. That
    // takes in century years without a leap day, such as 1900, and with one, such as 2000.
    for (int year = 1; year <= 2600; year += year < 1700 ? 37 : 1) {
        for (int month = 1; month <= 12; ++month) {
            // daysOfMonth takes months from 0, the day count from 1. The last day of each month is
            // where a wrong month length would show.
            for (int day : {1, 15, daysOfMonth(year, month - 1)}) {
                std::int64_t number = dayNumberOf(year, month, day);
                ASSERT_EQ(number, daysSince1970(year, month, day) - origin) << year;
                int y, m, d;
                // The way back must give the same date, so the two conversions are checked as
                // inverses as well as against the harness.
                dateOfDayNumber(number, y, m, d);
                // Packing the date into one number, 20250301 for 1 March 2025, compares all three
                // fields at once.
                ASSERT_EQ(y * 10000 + m * 100 + d, year * 10000 + month * 100 + day);
            }
        }
    }
}

} // namespace
