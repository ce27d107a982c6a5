// The command line of monthwright-pages, read into what the run is to do:
//     monthwright-pages [options] YEAR...
// For 8-bit and for wide arguments (Windows reads its command line wide, so that a folder
// keeps every character); nothing here touches the system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planner/paper.h"

enum class Action { kWrite, kHelp, kVersion };

enum class UsageError {
    kNone,
    kUnknownOption,        // the argument: the option as given
    kMissingValue,         // the argument: the option that needs a value
    kUnwantedValue,        // the argument: "--help=x", an option that takes none
    kNotAYear,             // the argument
    kReversedRange,        // the argument
    kNotAWeekday,          // the argument: the day as given
    kEmptyFolder,          // -o "": most likely an unset variable, not the current folder
    kNoYear,               //
    kTooManyYears,         // yearCount says how many
    kFirstDayNeedsOneYear, // the argument: -d or --first-day as typed, with several years or a
                           // range
    // The print edition's options; badOption: the option as typed, "--paper" of
    // "--paper=x"; badArgument: the value as given.
    kNotAPaper,
    kNotAWeekStart,
    kNotAMonth,
    kNeedsPrintEdition,      // badOption: the first such option given
    kWeekNumbersNeedMonday,  // badOption: the --week-start given
    kStartMonthPastLastYear, // badOption: the --start-month given
};

template <class Char> struct Command {
    Action action = Action::kWrite;
    UsageError error = UsageError::kNone;
    std::basic_string<Char> badArgument;
    std::basic_string<Char> badOption;
    std::int64_t yearCount = 0;

    // The distinct years named, in ascending order.
    std::vector<std::int32_t> years;
    // One YEAR that is not a range: its pages go straight into the folder; otherwise each
    // year's go into a folder of its own in it, named by the year.
    bool folderPerYear = false;
    // -o: the folder as given (the current folder when not given).
    bool folderGiven = false;
    std::basic_string<Char> folder;
    // -d: 0 = Sunday ... 6 = Saturday; -1 for each year's own Gregorian weekday.
    int firstWeekday = -1;
    // --print-edition: each year's print.htm too, after its twelve pages.
    bool printEdition = false;
    // --paper: kA4OrLetter when not given.
    Paper paper = Paper::kA4OrLetter;
    // --week-numbers: ISO 8601 week numbers, weeks starting on Monday.
    bool weekNumbers = false;
    // --week-start: 0 = Sunday ... 6 = Saturday; -1 when not given (Monday with week numbers).
    int weekStart = -1;
    // --start-month: 0 = January ... 11.
    int startMonth = 0;
    // --lang: the tag as given, checked by the run, and the option as typed; empty when
    // not given (English).
    std::basic_string<Char> language;
    std::basic_string<Char> languageOption;
};

// Reads the arguments after the program's name. An argument that starts with "-" and a
// digit is a year (or a range), never an option; "--" ends the options; "-o DIR", "-oDIR",
// "--output DIR" and "--output=DIR" are the same, as are the forms of -d. Options may come
// after the years. The first of a usage error, -h/--help and --version, in the order of
// the arguments, decides; the checks of the whole (no year, too many, -d with several,
// the print edition's options without --print-edition or with each other) come last.
template <class Char>
Command<Char> readCommand(const std::vector<std::basic_string<Char>>& arguments);
