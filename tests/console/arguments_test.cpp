// The command line of monthwright-pages, read from tables: the years, the options, and
// every usage error, for 8-bit and for wide arguments alike.
#include "console/arguments.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/weekday_name.h"
#include "console/year_list.h"

namespace {

using Arguments = std::vector<std::string>;

// Widens character by character with no decoding, which is right only for ASCII. The arguments
// that go through read() are ASCII; tests of other characters use wide literals or 8-bit text
// directly.
std::wstring wideOf(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Reads the arguments both ways; the wide reading must agree with the 8-bit one.
Command<char> read(const Arguments& arguments) {
    // The 8-bit result is the one returned, so each table checks it against the expected values,
    // while the comparisons below tie the wide result to the same values.
    Command<char> command = readCommand(arguments);
    std::vector<std::wstring> wide;
    for (const std::string& argument : arguments)
        wide.push_back(wideOf(argument));
    // Command<char> and Command<wchar_t> are different types, so they are compared field by field,
    // with the texts widened first. A field added to Command is compared between the two readings
    // only once it has its own line here.
    Command<wchar_t> wideCommand = readCommand(wide);
    // EXPECT, not ASSERT: a Google Test ASSERT returns from its function without a value, which
    // this one, returning a Command, does not allow. It also lets one run show every field that
    // differs.
    EXPECT_EQ(wideCommand.action, command.action);
    EXPECT_EQ(wideCommand.error, command.error);
    EXPECT_EQ(wideCommand.badArgument, wideOf(command.badArgument));
    EXPECT_EQ(wideCommand.years, command.years);
    EXPECT_EQ(wideCommand.folderPerYear, command.folderPerYear);
    EXPECT_EQ(wideCommand.folder, wideOf(command.folder));
    EXPECT_EQ(wideCommand.firstWeekday, command.firstWeekday);
    EXPECT_EQ(wideCommand.printEdition, command.printEdition);
    EXPECT_EQ(wideCommand.badOption, wideOf(command.badOption));
    EXPECT_EQ(wideCommand.paper, command.paper);
    EXPECT_EQ(wideCommand.weekNumbers, command.weekNumbers);
    EXPECT_EQ(wideCommand.weekStart, command.weekStart);
    EXPECT_EQ(wideCommand.startMonth, command.startMonth);
    EXPECT_EQ(wideCommand.language, wideOf(command.language));
    EXPECT_EQ(wideCommand.languageOption, wideOf(command.languageOption));
    EXPECT_EQ(wideCommand.languageAt, command.languageAt);
    EXPECT_EQ(wideCommand.monthPages, command.monthPages);
    EXPECT_EQ(wideCommand.errorAt, command.errorAt);
    EXPECT_EQ(wideCommand.folderOption, wideOf(command.folderOption));
    return command;
}

// Brackets each argument so that empty ones and stray spaces can be seen in a failure message:
// {"2024 ", ""} is shown as "[2024 ][]".
std::string shown(const Arguments& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text += "[" + argument + "]";
    return text;
}

TEST(ReadCommand, TakesTheYearsDistinctAndInOrder) {
    // folderPerYear is not simply "more than one year": it is true for two or more distinct years,
    // and also for a range of a single year, since a range asks for the folders by its form.
    struct Case {
        Arguments arguments;
        std::vector<std::int32_t> years;
        bool folderPerYear;
    };
    // Plain years and ranges may overlap and come in any order. In {"1..3", "7", "2..5", "6"} the
    // ranges share 2 and 3, so together they give 1 to 5, and 6 and 7 follow in order although 7
    // was named first. A minus sign and a digit make a year, not an option, so "-1" needs no "--"
    // before it. Both ends of the 32-bit range are valid years, alone and in ranges.
    const Case cases[] = {
        {{"2024"}, {2024}, false},
        {{"-1"}, {-1}, false},
        {{"+7"}, {7}, false},
        {{"0"}, {0}, false},
        {{"0002024"}, {2024}, false},
        {{"2147483647"}, {INT32_MAX}, false},
        {{"-2147483648"}, {INT32_MIN}, false},
        {{"2026", "2024", "2025"}, {2024, 2025, 2026}, true},
        // One year named twice is one year, straight into the folder; a range never is.
        {{"2024", "2024"}, {2024}, false},
        {{"2024", "+2024", "02024"}, {2024}, false},
        {{"2020..2022"}, {2020, 2021, 2022}, true},
        {{"2024..2024"}, {2024}, true},
        {{"-2..1"}, {-2, -1, 0, 1}, true},
        {{"-5..-4"}, {-5, -4}, true},
        {{"2147483646..2147483647"}, {INT32_MAX - 1, INT32_MAX}, true},
        {{"-2147483648..-2147483647"}, {INT32_MIN, INT32_MIN + 1}, true},
        {{"1..3", "7", "2..5", "6"}, {1, 2, 3, 4, 5, 6, 7}, true},
        {{"--", "-1", "-3..-2"}, {-3, -2, -1}, true},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        // The trace is added to the failures reported in the rest of this pass of the loop, so a
        // failed row can be told from its neighbours.
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.error, UsageError::kNone);
        EXPECT_EQ(command.action, Action::kWrite);
        EXPECT_EQ(command.years, c.years);
        EXPECT_EQ(command.folderPerYear, c.folderPerYear);
        EXPECT_FALSE(command.folderGiven);
        // -1 stands for "no weekday given", because 0 is already Sunday.
        EXPECT_EQ(command.firstWeekday, -1);
    }
}

TEST(ReadCommand, TakesAsManyYearsAsARunWrites) {
    // The count is 64 bits wide because the full range of years, -2147483648 to 2147483647, holds
    // 4294967296 of them, one more than an unsigned 32-bit number can hold.
    struct Case {
        Arguments arguments;
        std::int64_t count;
    };
    // What is counted is distinct years, not years named. "1..6000" and "4001..10000" name 12000
    // but share 2000, so they count as 10000. In the last row "1..10" lies inside the full range
    // and adds nothing.
    const Case cases[] = {
        {{"1..10000"}, 10000},
        {{"-4999..5000"}, 10000},
        {{"1..6000", "4001..10000"}, 10000},
        {{"1..5000", "5001..10000", "3", "10000"}, 10000},
        {{"1..10001"}, 10001},
        {{"1..5000", "5001..10001"}, 10001},
        {{"-2147483648..2147483647"}, 4294967296},
        {{"-2147483648..2147483647", "1..10"}, 4294967296},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        // The expected outcome follows the constant, so a row changes sides by itself if the limit
        // moves. The rows of 10000 and 10001 years test the edge only while the limit lies between
        // them.
        if (c.count <= kMostYearsInARun) {
            EXPECT_EQ(command.error, UsageError::kNone);
            EXPECT_EQ(command.years.size(), static_cast<std::size_t>(c.count));
            EXPECT_TRUE(std::is_sorted(command.years.begin(), command.years.end()));
        } else {
            EXPECT_EQ(command.error, UsageError::kTooManyYears);
            // A refused run still reports how many distinct years were asked for, so that a
            // message can name the number, while the list itself stays empty.
            EXPECT_EQ(command.yearCount, c.count);
            EXPECT_TRUE(command.years.empty());
        }
    }
}

TEST(ReadCommand, TakesTheOptionsInEveryForm) {
    // firstWeekday counts from Sunday as 0 to Saturday as 6, and is -1 where the row gives no
    // weekday.
    struct Case {
        Arguments arguments;
        std::string folder; // "": not given
        int firstWeekday;
    };
    // A short option takes its value joined or as the next argument, a long one after "=" or as
    // the next argument. Only the first "=" separates, so "--output=a=b" gives the folder "a=b".
    // The argument after an option is its value whatever it looks like: in {"-o", "--", "2024"}
    // the "--" is a folder and does not end the options. When an option is repeated the last one
    // wins, so "-d 6 -d tue" gives 2.
    const Case cases[] = {
        {{"-o", "out", "2024"}, "out", -1},
        {{"-oout", "2024"}, "out", -1},
        {{"--output", "out", "2024"}, "out", -1},
        {{"--output=out", "2024"}, "out", -1},
        {{"--output=a=b", "2024"}, "a=b", -1},
        {{"2024", "-o", "out"}, "out", -1},
        {{"-o", "-1", "2024"}, "-1", -1},
        {{"-o", "--", "2024"}, "--", -1},
        {{"-o", "first", "-o", "last", "2024"}, "last", -1},
        {{"-d", "mon", "2024"}, "", 1},
        {{"-dSATURDAY", "2024"}, "", 6},
        {{"--first-day", "0", "2024"}, "", 0},
        {{"--first-day=Thu", "2024"}, "", 4},
        {{"2024", "-d", "6", "-d", "tue"}, "", 2},
        {{"-d", "1", "-o", "out", "--", "-2024"}, "out", 1},
        {{"-d", "THURS", "2024"}, "", 4},
        {{"--first-day=06", "2024"}, "", 6},
        {{"-d", "mon", "2024", "2024"}, "", 1},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.error, UsageError::kNone);
        // An empty text can stand for "not given" in the table because an empty folder is a usage
        // error and so never appears in a row that is expected to succeed.
        EXPECT_EQ(command.folderGiven, !c.folder.empty());
        EXPECT_EQ(command.folder, c.folder);
        EXPECT_EQ(command.firstWeekday, c.firstWeekday);
        // Each row must name one distinct year, since a first weekday is refused with more. The
        // last row names 2024 twice and still has one year, which -d accepts.
        EXPECT_EQ(command.years.size(), 1u);
        EXPECT_FALSE(command.folderPerYear);
    }
}

// --print-edition, --print-only or any of the edition's own options, each alone, make it.
TEST(ReadCommand, PrintEditionWhenAskedForOrByItsOwnOptions) {
    // The two results are separate: printEdition says whether the print edition is made,
    // monthPages whether the month pages are. Only --print-only turns the month pages off.
    struct Case {
        Arguments arguments;
        bool printEdition;
        bool monthPages;
    };
    // -o and -d belong to the ordinary run and leave the print edition off. --print-only implies
    // the edition, and adding --print-edition to it does not bring the month pages back.
    const Case cases[] = {
        {{"2024"}, false, true},
        {{"-o", "x", "-d", "mon", "2024"}, false, true},
        {{"--print-edition", "2024"}, true, true},
        {{"2024..2026", "--print-edition", "-o", "x"}, true, true},
        {{"--print-only", "2024"}, true, false},
        {{"--print-only", "--print-edition", "2024"}, true, false},
        {{"--paper", "a5", "2024"}, true, true},
        {{"2024", "--week-numbers"}, true, true},
        {{"--week-start=sun", "2024"}, true, true},
        {{"--start-month", "sept", "2024"}, true, true},
        {{"--lang", "de", "2024"}, true, true},
        {{"--print-only", "--lang=pl", "2024..2025"}, true, false},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.error, UsageError::kNone);
        EXPECT_EQ(command.printEdition, c.printEdition);
        EXPECT_EQ(command.monthPages, c.monthPages);
    }
}

TEST(ReadCommand, TakesThePrintEditionsOptionsInEveryForm) {
    // weekStart is -1 when neither a start day nor week numbers were asked for. startMonth counts
    // from 0, so "9" gives 8; its default is also 0, so an omitted month and a given January read
    // the same.
    struct Case {
        Arguments arguments;
        Paper paper;
        bool weekNumbers;
        int weekStart;
        int startMonth;
        std::string language;
    };
    // The paper of a command that names none, used in every row that tests something else.
    const Paper none = Paper::kA4OrLetter;
    // The order of --week-numbers and --week-start does not matter: week numbers set the start to
    // Monday only when no day is given anywhere, so {"--week-start=SAT", "--week-numbers"} keeps
    // 6. Weekday and month names are accepted from three letters on, and numbers with leading
    // zeros, so "006" is Saturday and "09" is September.
    const Case cases[] = {
        {{}, none, false, -1, 0, ""},
        {{"--paper", "a4"}, Paper::kA4, false, -1, 0, ""},
        {{"--paper=LETTER"}, Paper::kLetter, false, -1, 0, ""},
        {{"--paper", "A5"}, Paper::kA5, false, -1, 0, ""},
        {{"--paper=Half-Letter"}, Paper::kHalfLetter, false, -1, 0, ""},
        {{"--paper", "legal"}, Paper::kLegal, false, -1, 0, ""},
        {{"--paper", "a4", "--paper", "a5"}, Paper::kA5, false, -1, 0, ""},
        {{"--week-numbers"}, none, true, 1, 0, ""},
        {{"--week-numbers", "--week-numbers"}, none, true, 1, 0, ""},
        {{"--week-numbers", "--week-start", "Monday"}, none, true, 1, 0, ""},
        {{"--week-start=1", "--week-numbers"}, none, true, 1, 0, ""},
        {{"--week-start", "sun"}, none, false, 0, 0, ""},
        {{"--week-start=SATURDAY"}, none, false, 6, 0, ""},
        {{"--week-start", "3", "--week-start", "tue"}, none, false, 2, 0, ""},
        {{"--week-start", "tues"}, none, false, 2, 0, ""},
        {{"--week-start=006"}, none, false, 6, 0, ""},
        // Week numbers from any day; from Monday unless one is given.
        {{"--week-numbers", "--week-start", "sun"}, none, true, 0, 0, ""},
        {{"--week-start=SAT", "--week-numbers"}, none, true, 6, 0, ""},
        {{"--start-month", "1"}, none, false, -1, 0, ""},
        {{"--start-month", "9"}, none, false, -1, 8, ""},
        {{"--start-month=12"}, none, false, -1, 11, ""},
        {{"--start-month", "sep"}, none, false, -1, 8, ""},
        {{"--start-month", "SEPTEMBER"}, none, false, -1, 8, ""},
        {{"--start-month=mAy"}, none, false, -1, 4, ""},
        {{"--start-month", "3", "--start-month", "Jan"}, none, false, -1, 0, ""},
        {{"--start-month", "09"}, none, false, -1, 8, ""},
        {{"--start-month=sept"}, none, false, -1, 8, ""},
        {{"--start-month", "Octob"}, none, false, -1, 9, ""},
        {{"--lang", "de"}, none, false, -1, 0, "de"},
        {{"--lang=pt-BR", "--lang", "ja"}, none, false, -1, 0, "ja"},
    };
    for (const Case& c : cases) {
        Arguments arguments = c.arguments;
        // Completes each row to a valid command. The year avoids the error for a missing year, and
        // --print-edition asks for the edition even in the empty row, which tests the defaults.
        arguments.insert(arguments.end(), {"--print-edition", "2025"});
        Command<char> command = read(arguments);
        SCOPED_TRACE(shown(arguments));
        EXPECT_EQ(command.error, UsageError::kNone);
        EXPECT_EQ(command.paper, c.paper);
        EXPECT_EQ(command.weekNumbers, c.weekNumbers);
        EXPECT_EQ(command.weekStart, c.weekStart);
        EXPECT_EQ(command.startMonth, c.startMonth);
        EXPECT_EQ(command.language, c.language);
    }
}

// A value that is not the option's names the option as typed and the value.
TEST(ReadCommand, RefusesAPrintEditionValueNamingTheOption) {
    // The option and its value are reported apart, however they were written: both "--paper a3"
    // and "--paper=a3" name "--paper" and "a3". In "--paper=A4 " the space at the end belongs to
    // the value and is what makes it wrong.
    struct Case {
        Arguments arguments;
        UsageError error;
        std::string option;
        std::string bad;
    };
    const Case cases[] = {
        {{"--paper", "a3"}, UsageError::kNotAPaper, "--paper", "a3"},
        {{"--paper=A4 "}, UsageError::kNotAPaper, "--paper", "A4 "},
        {{"--paper", "half letter"}, UsageError::kNotAPaper, "--paper", "half letter"},
        {{"--paper="}, UsageError::kNotAPaper, "--paper", ""},
        {{"--week-start", "monday."}, UsageError::kNotAWeekday, "--week-start", "monday."},
        {{"--week-start=7"}, UsageError::kNotAWeekday, "--week-start", "7"},
        {{"--week-start", "mo"}, UsageError::kNotAWeekday, "--week-start", "mo"},
        {{"--start-month", "0"}, UsageError::kNotAMonth, "--start-month", "0"},
        {{"--start-month", "13"}, UsageError::kNotAMonth, "--start-month", "13"},
        {{"--start-month=013"}, UsageError::kNotAMonth, "--start-month", "013"},
        {{"--start-month", "Septembre"}, UsageError::kNotAMonth, "--start-month", "Septembre"},
        {{"-d", "Sonday"}, UsageError::kNotAWeekday, "-d", "Sonday"},
        {{"--first-day=7"}, UsageError::kNotAWeekday, "--first-day", "7"},
        {{"-o", ""}, UsageError::kEmptyFolder, "-o", ""},
        {{"--start-month", "-1"}, UsageError::kNotAMonth, "--start-month", "-1"},
        {{"--start-month", ""}, UsageError::kNotAMonth, "--start-month", ""},
        {{"--start-month", "99999999999"}, UsageError::kNotAMonth, "--start-month", "99999999999"},
    };
    for (const Case& c : cases) {
        Arguments arguments = c.arguments;
        // The rest of the line is valid, so the value under test is the only thing that can be
        // refused.
        arguments.insert(arguments.end(), {"--print-edition", "2025"});
        Command<char> command = read(arguments);
        SCOPED_TRACE(shown(arguments));
        EXPECT_EQ(command.error, c.error);
        EXPECT_EQ(command.badOption, c.option);
        EXPECT_EQ(command.badArgument, c.bad);
    }
    // An option that takes no value is reported as the whole argument, "=yes" included, not split
    // into name and value as above.
    Command<char> command = read({"2025", "--print-edition", "--week-numbers=yes"});
    EXPECT_EQ(command.error, UsageError::kUnwantedValue);
    EXPECT_EQ(command.badArgument, "--week-numbers=yes");
    // --lang has to come last here: before any other argument it would take that as its value, and
    // nothing would be missing.
    EXPECT_EQ(read({"2025", "--print-edition", "--lang"}).error, UsageError::kMissingValue);
}

// Checks of the whole, after the arguments' own errors: twelve months past the last year.
TEST(ReadCommand, ChecksThePrintEditionsOptionsAsAWhole) {
    // The edition covers twelve months from the start month. From February 2147483647 they would
    // end in January of the following year, which a 32-bit year cannot hold.
    struct Case {
        Arguments arguments;
        UsageError error;
        std::string option;
    };
    // The last year decides for a whole range: of 2147483640..2147483647 only the final year runs
    // past the end when starting in December, and the run is refused.
    const Case cases[] = {
        {{"--start-month", "2", "2147483647"},
         UsageError::kStartMonthPastLastYear,
         "--start-month"},
        {{"--print-edition", "--start-month=dec", "2147483640..2147483647"},
         UsageError::kStartMonthPastLastYear,
         "--start-month"},
        // The arguments' own errors come first.
        {{"--paper", "a5", "2025x"}, UsageError::kNotAYear, ""},
        {{"--start-month", "2", "2147483647", "--paper", "a3"}, UsageError::kNotAPaper, "--paper"},
        {{"--paper", "a5"}, UsageError::kNoYear, ""},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.error, c.error);
        EXPECT_EQ(command.badOption, c.option);
    }
    // January of the last year is twelve months within it.
    EXPECT_EQ(read({"--start-month", "1", "2147483647"}).error, UsageError::kNone);
    // December 2147483646 to November 2147483647 still ends within the last year, so the latest
    // start month is accepted one year earlier.
    EXPECT_EQ(read({"--start-month", "12", "2147483646"}).error, UsageError::kNone);
}

// The first error in the order of the arguments is the one reported, by its option's name
// whatever follows it; its place is kept, and --lang's, whose tag the run checks.
#ifndef _WIN32
// --events and --holidays in their order, each "-" as standard input; --time-zone as given;
// each makes the print edition.
TEST(ReadCommand, TakesTheCalendarFilesInTheirOrder) {
    Command<char> command = read({"--holidays", "h.ics", "--events=-", "--time-zone", "Asia/Tokyo",
                                  "--events", "e.ics", "2025"});
    // ASSERT ends the test here on failure, and the one on the count below keeps the indexing from
    // reading past the end of the list.
    ASSERT_EQ(command.error, UsageError::kNone);
    EXPECT_TRUE(command.printEdition);
    // Both options feed one list in the order of the arguments, with a flag on each entry to tell
    // holidays from events. Two separate lists would lose the order between them.
    ASSERT_EQ(command.calendars.size(), 3u);
    EXPECT_EQ(command.calendars[0].file, "h.ics");
    EXPECT_TRUE(command.calendars[0].holidays);
    EXPECT_EQ(command.calendars[1].file, "-");
    EXPECT_FALSE(command.calendars[1].holidays);
    EXPECT_EQ(command.calendars[2].file, "e.ics");
    EXPECT_EQ(command.timeZone, "Asia/Tokyo");
    // A time zone is accepted without any calendar file and adds no entry of its own.
    EXPECT_TRUE(read({"--time-zone", "UTC", "2025"}).calendars.empty());
}

// Calendar files need the real calendar: years 1 to 2582 and each year's own weekday.
TEST(ReadCommand, CalendarFilesOnlyWithTheRealCalendar) {
    struct Case {
        Arguments arguments;
        UsageError error;
        const char* option;
    };
    // The start month counts towards the limit: from December 2581 the twelve months end in
    // November 2582 and pass, while from February 2582 they reach January 2583 and fail. -d is
    // accepted only if it agrees with the calendar: 1 January 2025 is a Wednesday, so "wed" and
    // "3" pass and "thu" does not. The option named is the first calendar option on the line, even
    // when -d causes the conflict.
    const Case cases[] = {
        {{"--events", "e.ics", "1", "2582"}, UsageError::kNone, ""},
        {{"--events", "e.ics", "--start-month", "12", "2581"}, UsageError::kNone, ""},
        {{"--events", "e.ics", "-d", "wed", "2025"}, UsageError::kNone, ""},
        {{"--events", "e.ics", "-d", "3", "2025"}, UsageError::kNone, ""},
        {{"--events", "e.ics", "0"}, UsageError::kEventsNeedRealYears, "--events"},
        {{"--holidays=h.ics", "-5..2"}, UsageError::kEventsNeedRealYears, "--holidays"},
        {{"--events", "e.ics", "2583"}, UsageError::kEventsNeedRealYears, "--events"},
        {{"--holidays", "h", "--events", "e", "--start-month", "2", "2582"},
         UsageError::kEventsNeedRealYears,
         "--holidays"},
        {{"--events", "e.ics", "-d", "thu", "2025"},
         UsageError::kEventsNeedRealWeekday,
         "--events"},
        // Without calendar files -d and any year stay as they were.
        {{"--time-zone", "UTC", "-d", "thu", "0"}, UsageError::kNone, ""},
        // The arguments' own errors first.
        {{"--events", "e.ics", "2025x"}, UsageError::kNotAYear, ""},
        {{"--events"}, UsageError::kMissingValue, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.arguments));
        Command<char> command = read(c.arguments);
        EXPECT_EQ(command.error, c.error);
        EXPECT_EQ(command.badOption, c.option);
    }
}
#else
// The Windows companion reads no calendar files: each of their options is refused as
// such, with its value taken, in its place among the arguments.
TEST(ReadCommand, CalendarOptionsAreTheLinuxPrograms) {
    // The place is that of the option itself, counted from 0, not of its value.
    struct Case {
        Arguments arguments;
        const char* option;
        std::size_t at;
    };
    // The last row shows that the value is taken: "2025" belongs to --time-zone and is not read as
    // a year. The refusal at 0 is then reported ahead of the bad year at 2.
    const Case cases[] = {
        {{"--events", "e.ics", "2025"}, "--events", 0},
        {{"2025", "--holidays=h.ics"}, "--holidays", 1},
        {{"--paper", "a5", "--time-zone", "Europe/Berlin", "2025"}, "--time-zone", 2},
        {{"--time-zone", "2025", "2026x"}, "--time-zone", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.arguments));
        Command<char> command = read(c.arguments);
        EXPECT_EQ(command.error, UsageError::kNoCalendarsHere);
        EXPECT_EQ(command.badOption, c.option);
        EXPECT_EQ(command.errorAt, c.at);
    }
    // A request for help outranks this refusal, as it does other usage errors.
    EXPECT_EQ(read({"--events", "e.ics", "--help"}).action, Action::kHelp);
}
#endif

TEST(ReadCommand, TheFirstErrorInTheOrderOfTheArguments) {
    // The place is an index from 0. For an option with a separate value it is the option's: in
    // {"2025", "-d", "x", "-d", "y"} the error is at 1, not 2.
    struct Case {
        Arguments arguments;
        UsageError error;
        std::string option;
        std::string bad;
        std::size_t at;
    };
    // Errors of the line as a whole come after every argument, so their place is the number of
    // arguments: 5 for -d with the range "1..2", and 2 for the line without a year. No argument is
    // at fault there, so the bad text is empty.
    const Case cases[] = {
        {{"--paper", "a3", "2025x"}, UsageError::kNotAPaper, "--paper", "a3", 0},
        {{"2025x", "--paper", "a3"}, UsageError::kNotAYear, "", "2025x", 0},
        {{"2025", "-d", "x", "-d", "y"}, UsageError::kNotAWeekday, "-d", "x", 1},
        {{"--week-start", "x", "--start-month", "y", "2025"},
         UsageError::kNotAWeekday,
         "--week-start",
         "x",
         0},
        {{"-o", "out", "--start-month=y", "-o", ""},
         UsageError::kNotAMonth,
         "--start-month",
         "y",
         2},
        {{"--frob", "--paper", "a3"}, UsageError::kUnknownOption, "", "--frob", 0},
        {{"2025", "--paper"}, UsageError::kMissingValue, "", "--paper", 1},
        {{"--lang", "de", "-d", "mon", "1..2"}, UsageError::kFirstDayNeedsOneYear, "-d", "", 5},
        {{"--lang", "de"}, UsageError::kNoYear, "", "", 2},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.error, c.error);
        EXPECT_EQ(command.badOption, c.option);
        EXPECT_EQ(command.badArgument, c.bad);
        EXPECT_EQ(command.errorAt, c.at);
    }
    // Reading goes on after the first error, so a later --lang is still recorded, and the last one
    // wins: "de" at 2 rather than "xx" at 1. With errorAt at 0, a caller that checks the tag
    // itself can tell which of the two problems comes first.
    Command<char> command = read({"2025x", "--lang=xx", "--lang", "de"});
    EXPECT_EQ(command.language, "de");
    EXPECT_EQ(command.languageOption, "--lang");
    EXPECT_EQ(command.languageAt, 2u);
    EXPECT_EQ(command.errorAt, 0u);
}

// --help or --version anywhere before "--" decides, whatever else the line holds; the
// first of the two if both are there. An option's value is not an option.
TEST(ReadCommand, HelpOrVersionAnywhereBeforeTheEndOfTheOptions) {
    // When help or the version is chosen the error must be kNone, even if a bad argument was read
    // before it.
    struct Case {
        Arguments arguments;
        Action action;
        UsageError error;
    };
    // In {"-d", "7", "--help"} the bad weekday has already been read when --help overrides it. In
    // {"-o", "--help"} the text is the folder's name, so the line merely lacks a year.
    // "--help=yes" is no request for help but an error of its own.
    const Case cases[] = {
        {{"--help"}, Action::kHelp, UsageError::kNone},
        {{"-h"}, Action::kHelp, UsageError::kNone},
        {{"--version"}, Action::kVersion, UsageError::kNone},
        {{"-h", "2024x"}, Action::kHelp, UsageError::kNone},
        {{"--version", "--help"}, Action::kVersion, UsageError::kNone},
        {{"-d", "7", "--help"}, Action::kHelp, UsageError::kNone},
        {{"2024x", "--version"}, Action::kVersion, UsageError::kNone},
        {{"--frobnicate", "-h"}, Action::kHelp, UsageError::kNone},
        {{"--paper", "a3", "--lang", "xx", "--version"}, Action::kVersion, UsageError::kNone},
        {{"1..20000", "-h"}, Action::kHelp, UsageError::kNone},
        {{"-h", "--", "-x"}, Action::kHelp, UsageError::kNone},
        {{"--", "-h"}, Action::kWrite, UsageError::kNotAYear},
        {{"2024", "--help=yes"}, Action::kWrite, UsageError::kUnwantedValue},
        {{"-o", "--help"}, Action::kWrite, UsageError::kNoYear},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.error, c.error);
    }
}

TEST(ReadCommand, RefusesWhatIsNotAYearNamingTheArgument) {
    // The argument is reported exactly as typed, and a faulty range as a whole, not just its bad
    // end.
    struct Case {
        Arguments arguments;
        UsageError error;
        std::string bad;
    };
    // Digits must fill the whole argument after an optional single sign, so spaces, separators,
    // exponents and hexadecimal are refused. Numbers outside 32 bits must fail, not wrap:
    // 4294967295 cut to 32 bits would become -1, a valid year. The reversed range of the two
    // extreme years checks that its ends are compared properly, since their difference does not
    // fit 32 bits.
    const Case cases[] = {
        {{""}, UsageError::kNotAYear, ""},
        {{"2024x"}, UsageError::kNotAYear, "2024x"},
        {{"2O24"}, UsageError::kNotAYear, "2O24"},
        {{"1e3"}, UsageError::kNotAYear, "1e3"},
        {{"2,024"}, UsageError::kNotAYear, "2,024"},
        {{" 2024"}, UsageError::kNotAYear, " 2024"},
        {{"2024 "}, UsageError::kNotAYear, "2024 "},
        {{"0x7E8"}, UsageError::kNotAYear, "0x7E8"},
        {{"2147483648"}, UsageError::kNotAYear, "2147483648"},
        {{"-2147483649"}, UsageError::kNotAYear, "-2147483649"},
        {{"4294967295"}, UsageError::kNotAYear, "4294967295"},
        {{"99999999999999999999999"}, UsageError::kNotAYear, "99999999999999999999999"},
        {{"-"}, UsageError::kNotAYear, "-"},
        {{"+"}, UsageError::kNotAYear, "+"},
        {{"+-1"}, UsageError::kNotAYear, "+-1"},
        {{"-1x"}, UsageError::kNotAYear, "-1x"},
        {{"1.."}, UsageError::kNotAYear, "1.."},
        {{"..5"}, UsageError::kNotAYear, "..5"},
        {{"1...5"}, UsageError::kNotAYear, "1...5"},
        {{"1..2..3"}, UsageError::kNotAYear, "1..2..3"},
        {{"1 ..5"}, UsageError::kNotAYear, "1 ..5"},
        {{"2024", "2025", "x"}, UsageError::kNotAYear, "x"},
        {{"--", "-o"}, UsageError::kNotAYear, "-o"},
        {{"--", "--", "2024"}, UsageError::kNotAYear, "--"}, // only the first ends the options
        {{"2025..2024"}, UsageError::kReversedRange, "2025..2024"},
        {{"-1..-5"}, UsageError::kReversedRange, "-1..-5"},
        {{"2147483647..-2147483648"}, UsageError::kReversedRange, "2147483647..-2147483648"},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.error, c.error);
        EXPECT_EQ(command.badArgument, c.bad);
        // No years are left even when good ones came first, as in {"2024", "2025", "x"}, so a
        // failed command cannot be run in part.
        EXPECT_TRUE(command.years.empty());
    }
}

TEST(ReadCommand, RefusesOptionsItDoesNotTake) {
    // The bad text depends on the error: an unknown option, an unwanted value or a missing value
    // reports the argument, while a wrong value is reported alone, so "-d-1" gives "-1".
    struct Case {
        Arguments arguments;
        UsageError error;
        std::string bad;
    };
    // Long names cannot be shortened ("--out"), short options cannot be combined ("-hv"), and case
    // matters ("-O"). An empty value differs from a missing one: "--first-day=" is refused as no
    // weekday, whereas "-d" at the end of the line has no value at all. For --version, even the
    // empty value after "=" is unwanted.
    const Case cases[] = {
        {{"-x", "2024"}, UsageError::kUnknownOption, "-x"},
        {{"--frobnicate", "2024"}, UsageError::kUnknownOption, "--frobnicate"},
        {{"--out=x", "2024"}, UsageError::kUnknownOption, "--out=x"},
        {{"-hv"}, UsageError::kUnknownOption, "-hv"},
        {{"--5"}, UsageError::kUnknownOption, "--5"},
        {{"---"}, UsageError::kUnknownOption, "---"},
        {{"-O", "out", "2024"}, UsageError::kUnknownOption, "-O"},
        {{"--help=yes"}, UsageError::kUnwantedValue, "--help=yes"},
        {{"--version="}, UsageError::kUnwantedValue, "--version="},
        {{"--print-edition=yes", "2024"}, UsageError::kUnwantedValue, "--print-edition=yes"},
        {{"--print", "2024"}, UsageError::kUnknownOption, "--print"},
        {{"-o"}, UsageError::kMissingValue, "-o"},
        {{"2024", "--output"}, UsageError::kMissingValue, "--output"},
        {{"2024", "-d"}, UsageError::kMissingValue, "-d"},
        {{"-d", "Sonday", "2024"}, UsageError::kNotAWeekday, "Sonday"},
        {{"-d", "Su", "2024"}, UsageError::kNotAWeekday, "Su"},
        {{"--first-day=", "2024"}, UsageError::kNotAWeekday, ""},
        {{"-d-1", "2024"}, UsageError::kNotAWeekday, "-1"},
        {{"-o", "", "2024"}, UsageError::kEmptyFolder, ""},
        {{"--output=", "2024"}, UsageError::kEmptyFolder, ""},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.error, c.error);
        EXPECT_EQ(command.badArgument, c.bad);
    }
}

TEST(ReadCommand, ChecksTheWholeAfterTheArguments) {
    struct Case {
        Arguments arguments;
        UsageError error;
    };
    // With -d the form counts, not just the number of years: "2024..2024" is a range and refused,
    // though 2024 named twice is accepted elsewhere. The limit on years is checked before the rule
    // for -d, so "1..20000" reports too many years.
    const Case cases[] = {
        {{}, UsageError::kNoYear},
        {{"-o", "out"}, UsageError::kNoYear},
        {{"--"}, UsageError::kNoYear},
        {{"-d", "1"}, UsageError::kNoYear},
        {{"-d", "mon", "2024", "2025"}, UsageError::kFirstDayNeedsOneYear},
        {{"-d", "mon", "2024..2024"}, UsageError::kFirstDayNeedsOneYear},
        {{"-d", "mon", "1..20000"}, UsageError::kTooManyYears},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.error, c.error);
        EXPECT_TRUE(command.years.empty());
    }
}

// Only the ASCII digits and names count: a wide argument may hold others that look alike.
TEST(ReadCommand, WideArgumentsAreReadByTheSameRules) {
    // Each entry is a command line of one argument. The last literal is split in two because a
    // hexadecimal escape takes in every hexadecimal digit after it, and the digits of 2025 would
    // become part of the full-width dot.
    const std::vector<std::wstring> lookAlikes[] = {
        {L"\xFF12\xFF10\xFF12\xFF14"}, // full-width 2024
        {L"\x0662\x0660\x0662\x0664"}, // Arabic-Indic 2024
        {L"2024\xFF0E\xFF0E"
         L"2025"}, // full-width dots
    };
    for (const std::vector<std::wstring>& arguments : lookAlikes) {
        Command<wchar_t> command = readCommand(arguments);
        EXPECT_EQ(command.error, UsageError::kNotAYear);
        EXPECT_EQ(command.badArgument, arguments[0]);
    }
    // The rule for ASCII applies to what is interpreted, not to folders. Here the full-width "mon"
    // is refused although the folder also holds such characters.
    Command<wchar_t> command = readCommand(std::vector<std::wstring>{
        L"-o", L"C:\\\xFF30\x8868\\", L"-d", L"\xFF4D\xFF4F\xFF4E", L"2024"});
    EXPECT_EQ(command.error, UsageError::kNotAWeekday);
    // The same folder without the bad weekday succeeds and comes back unchanged, including the
    // backslash at its end, so it was not the folder that failed above.
    command = readCommand(std::vector<std::wstring>{L"-o", L"C:\\\xFF30\x8868\\", L"2024"});
    EXPECT_EQ(command.error, UsageError::kNone);
    EXPECT_EQ(command.folder, L"C:\\\xFF30\x8868\\");
}

TEST(WeekdayFromText, TakesTheNamesAndTheirBeginningsInAnyCaseAndTheNumbers) {
    // The result counts from Sunday as 0, just as the numbers in the text do.
    struct Case {
        const char* text;
        int weekday;
    };
    // Three letters are the least accepted, and enough to tell the seven names apart. Longer
    // beginnings such as "wednes" work up to the full name, and leading zeros do not change a
    // number.
    const Case cases[] = {
        {"Sun", 0},      {"sunday", 0},  {"SUNDAY", 0},  {"mon", 1},       {"mOnDaY", 1},
        {"Tue", 2},      {"TUESDAY", 2}, {"wed", 3},     {"Wednesday", 3}, {"THU", 4},
        {"thursday", 4}, {"Fri", 5},     {"friday", 5},  {"sat", 6},       {"Saturday", 6},
        {"0", 0},        {"3", 3},       {"6", 6},       {"Tues", 2},      {"tues", 2},
        {"THURS", 4},    {"thur", 4},    {"Sund", 0},    {"wednes", 3},    {"SATURD", 6},
        {"00", 0},       {"06", 6},      {"0000003", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weekdayFromText(std::string_view(c.text)), c.weekday) << c.text;
        // The temporary wide string lives until the end of the whole expression, so the view is
        // valid during the call. A view kept in a variable first would point to freed text.
        EXPECT_EQ(weekdayFromText(std::wstring_view(wideOf(c.text))), c.weekday) << c.text;
    }
}

TEST(WeekdayFromText, RefusesEverythingElse) {
    // Text that starts like a name but then departs from it ("Thurz") or runs past it ("Sundays")
    // is refused, as is one too short. "007" is a well-formed number but means 7, past Saturday.
    // The long row of nines exceeds even 64 bits and must not wrap into 0 to 6. -1 marks a refusal
    // because 0 is a valid answer.
    const char* refused[] = {"",
                             "Su",
                             "S",
                             "Sundays",
                             "Tuesd.",
                             "Thurz",
                             "Sonntag",
                             " Sun",
                             "Sun ",
                             "7",
                             "-1",
                             "007",
                             "+1",
                             "1.0",
                             "S\xC3\xBCn",
                             "0x1",
                             "99999999999999999999"};
    for (const char* text : refused)
        EXPECT_EQ(weekdayFromText(std::string_view(text)), -1) << text;
    // Look-alikes of the ASCII letters, and marks after them, are not the names.
    EXPECT_EQ(weekdayFromText(std::wstring_view(L"\xFF53un")), -1);
    // The first three letters alone would be accepted, but the combining accent after them is a
    // further character that the name does not have.
    EXPECT_EQ(weekdayFromText(std::wstring_view(L"Mon\x0301")), -1);
    EXPECT_EQ(weekdayFromText(std::wstring_view(L"\xFF13")), -1); // full-width 3
}

TEST(MonthFromText, TakesTheNamesAndTheirBeginningsInAnyCaseAndTheNumbers) {
    // Months are written from 1 but returned from 0, so "1" gives 0 and "12" gives 11; weekdays
    // have no such shift.
    struct Case {
        const char* text;
        int month;
    };
    // Three letters are needed here too: two would not separate March from May or June from July.
    // "may" is at once the shortest beginning and the full name.
    const Case cases[] = {
        {"1", 0},       {"9", 8},         {"10", 9},       {"12", 11},       {"jan", 0},
        {"JANUARY", 0}, {"Feb", 1},       {"february", 1}, {"mar", 2},       {"April", 3},
        {"may", 4},     {"MAY", 4},       {"jun", 5},      {"July", 6},      {"aug", 7},
        {"Sep", 8},     {"september", 8}, {"oct", 9},      {"NOVEMBER", 10}, {"Dec", 11},
        {"01", 0},      {"09", 8},        {"0012", 11},    {"sept", 8},      {"SEPT", 8},
        {"Janu", 0},    {"Januar", 0},    {"marc", 2},     {"Octob", 9},     {"decem", 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monthFromText(std::string_view(c.text)), c.month) << c.text;
        EXPECT_EQ(monthFromText(std::wstring_view(wideOf(c.text))), c.month) << c.text;
    }
}

TEST(MonthFromText, RefusesEverythingElse) {
    // "0" is refused although 0 is a valid result, because the text counts from 1. 4294967297 is
    // one more than 2 to the 32nd, so cut to 32 bits it would pass as January. "Juni" shares three
    // letters with June and fails at the fourth.
    const char* refused[] = {"",    "0",    "00",         "13",  "013",        "+1",
                             "-1",  "1.0",  " 1",         "Ja",  "Se",         "Septembre",
                             "Mai", "Juni", "m\xC3\xA4r", "100", "4294967297", "Januarys"};
    for (const char* text : refused)
        EXPECT_EQ(monthFromText(std::string_view(text)), -1) << text;
    // A full-width digit is refused as a month just as it is as a weekday or in a year.
    EXPECT_EQ(monthFromText(std::wstring_view(L"\xFF11")), -1); // full-width 1
}

} // namespace
