// The command line of monthwright-pages, read into what the run is to do:
//     monthwright-pages [options] YEAR...
// For 8-bit and for wide arguments (Windows reads its command line wide, so that a folder
// keeps every character); nothing here touches the system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "planner/paper.h"

enum class Action { kWrite, kHelp, kVersion };

// badOption: the option as typed ("--paper" of "--paper=x", "-d" of "-dx"), where one is
// named; badArgument: the argument or the option's value as given.
enum class UsageError {
    kNone,
    kUnknownOption,          // the argument: the option as given
    kMissingValue,           // the argument: the option that needs a value
    kUnwantedValue,          // the argument: "--help=x", an option that takes none
    kNotAYear,               // the argument
    kReversedRange,          // the argument
    kEmptyFolder,            // -o "": most likely an unset variable, not the current folder
    kNotAWeekday,            // -d or --week-start
    kNotAPaper,              //
    kNotAMonth,              //
    kNoYear,                 //
    kTooManyYears,           // yearCount says how many
    kFirstDayNeedsOneYear,   // badOption: the -d given, with several years or a range
    kStartMonthPastLastYear, // badOption: the --start-month given
    kNotAWeekend,            // --weekend
    kNotADevice,             // --device
    kDeviceAndPaper,         // badOption: the --device given; badArgument: the --paper
    kNoTwoUpPaper,           // badOption: the --two-up; badArgument: the --paper or --device
    kNoPdfHere,              // Windows: badOption: the option that makes a PDF
    kNoCalendarsHere,        // Windows: badOption: an option of calendar files
    kEventsNeedRealYears,    // badOption: the first --events or --holidays given
    kEventsNeedRealWeekday,  // badOption: the same, with a -d that is not the year's weekday
};

// A calendar file of --events or --holidays.
template <class Char> struct CalendarArgument {
    std::basic_string<Char> file; // "-": standard input
    bool holidays;
};

template <class Char> struct Command {
    Action action = Action::kWrite;
    UsageError error = UsageError::kNone;
    std::basic_string<Char> badArgument;
    std::basic_string<Char> badOption;
    // The argument of the error, counted from 0; the count of the arguments for an error
    // of the whole (no year, too many, -d with several).
    std::size_t errorAt = 0;
    std::int64_t yearCount = 0;

    // The distinct years named, in ascending order.
    std::vector<std::int32_t> years;
    // One year, named once or more but not as a range: its pages go straight into the
    // folder; otherwise each year's go into a folder of its own in it, named by the year.
    bool folderPerYear = false;
    // -o: the folder as given (the current folder when not given), and the option as
    // typed.
    bool folderGiven = false;
    std::basic_string<Char> folder;
    std::basic_string<Char> folderOption;
    // -d: 0 = Sunday ... 6 = Saturday; -1 for each year's own Gregorian weekday.
    int firstWeekday = -1;
    // --print-edition, or any of the print edition's own options: each year's print.htm
    // too, after its twelve pages.
    bool printEdition = false;
    // The twelve month pages; --print-only leaves them out.
    bool monthPages = true;
    // --paper: kA4OrLetter when not given.
    Paper paper = Paper::kA4OrLetter;
    // --week-numbers, by the week rule of the week start (pages/week_number.h).
    bool weekNumbers = false;
    // --week-start: 0 = Sunday ... 6 = Saturday; -1 when not given (Monday with week
    // numbers).
    int weekStart = -1;
    // --start-month: 0 = January ... 11.
    int startMonth = 0;
    // --lang: the tag as given, which the run checks, the option as typed and its place
    // among the arguments, so that a bad tag is the error when it comes before
    // `errorAt`; empty when not given (English).
    std::basic_string<Char> language;
    std::basic_string<Char> languageOption;
    std::size_t languageAt = 0;
    // --weekend: the weekdays drawn as the weekend, a bit each (1 << weekday).
    int weekend = 1 << 0 | 1 << 6;
    // --overview, --mini-calendars.
    bool overview = false;
    bool miniCalendars = false;
    // --pdf, or another option of the PDF: each year's print.pdf too (natively).
    bool pdf = false;
    // --device: the tablet whose screen the PDF fills; kA4OrLetter when not given.
    Paper device = Paper::kA4OrLetter;
    // --duplex, --two-up.
    bool duplex = false;
    bool twoUp = false;
#ifndef _WIN32
    // --events and --holidays, in their order on the line; --time-zone's zone, empty when
    // not given.
    std::vector<CalendarArgument<Char>> calendars;
    std::basic_string<Char> timeZone;
#endif
};

// Reads the arguments after the program's name. An argument that starts with "-" and a
// digit is a year (or a range), never an option; "--" ends the options; "-o DIR", "-oDIR",
// "--output DIR" and "--output=DIR" are the same, as are the forms of every option that
// takes a value. Options may come after the years; one given twice counts as given last.
// -h/--help or --version anywhere before "--" decides, the first of them if both are
// given, whatever else the arguments hold; otherwise the first usage error in the order
// of the arguments does, and the checks of the whole (no year, too many, -d with several,
// twelve months past the last year) come last.
template <class Char>
Command<Char> readCommand(const std::vector<std::basic_string<Char>>& arguments);
