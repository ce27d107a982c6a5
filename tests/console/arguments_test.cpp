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

std::wstring wideOf(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Reads the arguments both ways; the wide reading must agree with the 8-bit one.
Command<char> read(const Arguments& arguments) {
    Command<char> command = readCommand(arguments);
    std::vector<std::wstring> wide;
    for (const std::string& argument : arguments)
        wide.push_back(wideOf(argument));
    Command<wchar_t> wideCommand = readCommand(wide);
    EXPECT_EQ(wideCommand.action, command.action);
    EXPECT_EQ(wideCommand.error, command.error);
    EXPECT_EQ(wideCommand.badArgument, wideOf(command.badArgument));
    EXPECT_EQ(wideCommand.years, command.years);
    EXPECT_EQ(wideCommand.folderPerYear, command.folderPerYear);
    EXPECT_EQ(wideCommand.folder, wideOf(command.folder));
    EXPECT_EQ(wideCommand.firstWeekday, command.firstWeekday);
    EXPECT_EQ(wideCommand.printEdition, command.printEdition);
    return command;
}

std::string shown(const Arguments& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text += "[" + argument + "]";
    return text;
}

TEST(ReadCommand, TakesTheYearsDistinctAndInOrder) {
    struct Case {
        Arguments arguments;
        std::vector<std::int32_t> years;
        bool folderPerYear;
    };
    const Case cases[] = {
        {{"2024"}, {2024}, false},
        {{"-1"}, {-1}, false},
        {{"+7"}, {7}, false},
        {{"0"}, {0}, false},
        {{"0002024"}, {2024}, false},
        {{"2147483647"}, {INT32_MAX}, false},
        {{"-2147483648"}, {INT32_MIN}, false},
        {{"2026", "2024", "2025"}, {2024, 2025, 2026}, true},
        {{"2024", "2024"}, {2024}, true},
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
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.error, UsageError::kNone);
        EXPECT_EQ(command.action, Action::kWrite);
        EXPECT_EQ(command.years, c.years);
        EXPECT_EQ(command.folderPerYear, c.folderPerYear);
        EXPECT_FALSE(command.folderGiven);
        EXPECT_EQ(command.firstWeekday, -1);
    }
}

TEST(ReadCommand, TakesAsManyYearsAsARunWrites) {
    struct Case {
        Arguments arguments;
        std::int64_t count;
    };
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
        if (c.count <= kMostYearsInARun) {
            EXPECT_EQ(command.error, UsageError::kNone);
            EXPECT_EQ(command.years.size(), static_cast<std::size_t>(c.count));
            EXPECT_TRUE(std::is_sorted(command.years.begin(), command.years.end()));
        } else {
            EXPECT_EQ(command.error, UsageError::kTooManyYears);
            EXPECT_EQ(command.yearCount, c.count);
            EXPECT_TRUE(command.years.empty());
        }
    }
}

TEST(ReadCommand, TakesTheOptionsInEveryForm) {
    struct Case {
        Arguments arguments;
        std::string folder; // "": not given
        int firstWeekday;
    };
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
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.error, UsageError::kNone);
        EXPECT_EQ(command.folderGiven, !c.folder.empty());
        EXPECT_EQ(command.folder, c.folder);
        EXPECT_EQ(command.firstWeekday, c.firstWeekday);
        EXPECT_EQ(command.years.size(), 1u);
        EXPECT_FALSE(command.folderPerYear);
    }
}

TEST(ReadCommand, PrintEditionOnlyWhenAskedFor) {
    EXPECT_FALSE(read({"2024"}).printEdition);
    for (const Arguments& arguments : {Arguments{"--print-edition", "2024"},
                                       Arguments{"2024..2026", "--print-edition", "-o", "x"}}) {
        Command<char> command = read(arguments);
        EXPECT_EQ(command.error, UsageError::kNone) << shown(arguments);
        EXPECT_TRUE(command.printEdition) << shown(arguments);
    }
}

TEST(ReadCommand, HelpOrVersionWhenItComesBeforeAnyError) {
    struct Case {
        Arguments arguments;
        Action action;
        UsageError error;
    };
    const Case cases[] = {
        {{"--help"}, Action::kHelp, UsageError::kNone},
        {{"-h"}, Action::kHelp, UsageError::kNone},
        {{"--version"}, Action::kVersion, UsageError::kNone},
        {{"-h", "2024x"}, Action::kHelp, UsageError::kNone},
        {{"--version", "--help"}, Action::kVersion, UsageError::kNone},
        {{"-d", "7", "--help"}, Action::kWrite, UsageError::kNotAWeekday},
        {{"2024x", "--version"}, Action::kWrite, UsageError::kNotAYear},
        {{"1..20000", "-h"}, Action::kHelp, UsageError::kNone},
        {{"--", "-h"}, Action::kWrite, UsageError::kNotAYear},
    };
    for (const Case& c : cases) {
        Command<char> command = read(c.arguments);
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.error, c.error);
    }
}

TEST(ReadCommand, RefusesWhatIsNotAYearNamingTheArgument) {
    struct Case {
        Arguments arguments;
        UsageError error;
        std::string bad;
    };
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
        EXPECT_TRUE(command.years.empty());
    }
}

TEST(ReadCommand, RefusesOptionsItDoesNotTake) {
    struct Case {
        Arguments arguments;
        UsageError error;
        std::string bad;
    };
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
    const Case cases[] = {
        {{}, UsageError::kNoYear},
        {{"-o", "out"}, UsageError::kNoYear},
        {{"--"}, UsageError::kNoYear},
        {{"-d", "1"}, UsageError::kNoYear},
        {{"-d", "mon", "2024", "2025"}, UsageError::kFirstDayNeedsOneYear},
        {{"-d", "mon", "2024", "2024"}, UsageError::kFirstDayNeedsOneYear},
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
    Command<wchar_t> command = readCommand(std::vector<std::wstring>{
        L"-o", L"C:\\\xFF30\x8868\\", L"-d", L"\xFF4D\xFF4F\xFF4E", L"2024"});
    EXPECT_EQ(command.error, UsageError::kNotAWeekday);
    command = readCommand(std::vector<std::wstring>{L"-o", L"C:\\\xFF30\x8868\\", L"2024"});
    EXPECT_EQ(command.error, UsageError::kNone);
    EXPECT_EQ(command.folder, L"C:\\\xFF30\x8868\\");
}

TEST(WeekdayFromText, TakesTheNamesInAnyCaseAndTheNumbers) {
    struct Case {
        const char* text;
        int weekday;
    };
    const Case cases[] = {
        {"Sun", 0},     {"sunday", 0}, {"SUNDAY", 0},    {"mon", 1}, {"mOnDaY", 1},   {"Tue", 2},
        {"TUESDAY", 2}, {"wed", 3},    {"Wednesday", 3}, {"THU", 4}, {"thursday", 4}, {"Fri", 5},
        {"friday", 5},  {"sat", 6},    {"Saturday", 6},  {"0", 0},   {"3", 3},        {"6", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weekdayFromText(std::string_view(c.text)), c.weekday) << c.text;
        EXPECT_EQ(weekdayFromText(std::wstring_view(wideOf(c.text))), c.weekday) << c.text;
    }
}

TEST(WeekdayFromText, RefusesEverythingElse) {
    const char* refused[] = {"",        "Su",   "Sund", "Sundays",   "Tues", "Thur",
                             "Sonntag", " Sun", "Sun ", "7",         "-1",   "00",
                             "06",      "+1",   "1.0",  "S\xC3\xBCn"};
    for (const char* text : refused)
        EXPECT_EQ(weekdayFromText(std::string_view(text)), -1) << text;
    // Look-alikes of the ASCII letters, and marks after them, are not the names.
    EXPECT_EQ(weekdayFromText(std::wstring_view(L"\xFF53un")), -1);
    EXPECT_EQ(weekdayFromText(std::wstring_view(L"Mon\x0301")), -1);
}

} // namespace
