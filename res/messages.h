// Every text that Monthwright shows its user, in one place. The window program shows them
// in message boxes (frame/message_box.h).
#pragma once

inline constexpr char kFinishedMessage[] = "Finished!";

// Generate, before anything is written.
inline constexpr char kNoDayComboMessage[] = "Cannot get days combo box";
inline constexpr char kNoDaySelectedMessage[] = "No item selected";
inline constexpr char kYearNotANumberMessage[] = "Year must be a whole number from 0 to 4294967295";
inline constexpr char kDirectoryTooLongMessage[] = "Output directory is too long";
inline constexpr char kDirectoryNotInCodePageMessage[] =
    "Output directory has characters this program cannot use";
// When there is no memory to read the Year or the Output directory field with.
inline constexpr char kNoMemoryMessage[] = "Not enough memory to read the fields";

// Get first day, and the Start day when the window opens.
inline constexpr char kNoFirstDayMessage[] = "Error getting first day";

// The page writer.
inline constexpr char kInvalidFirstDayMessage[] = "Invalid first day. Must be in the range 0..6";
// Followed by the path of the page.
inline constexpr char kCannotWriteFilePrefix[] = "Cannot write file ";

// monthwright-pages, the console program: its help and version on standard output; its
// messages on standard error, each on a line of its own after "monthwright-pages: ".
#ifdef _WIN32
#define CONSOLE_SEPARATOR "\\"
#else
#define CONSOLE_SEPARATOR "/"
#endif

inline constexpr char kConsoleName[] = "monthwright-pages";

// A format: %lld is the most years one run writes.
inline constexpr char kConsoleHelp[] =
    "Usage: monthwright-pages [options] YEAR...\n"
    "Write the twelve month pages of each YEAR, 0.htm (January) to 11.htm (December):\n"
    "the pages that Monthwright's Generate writes.\n"
    "\n"
    "A YEAR is a whole number from -2147483648 to 2147483647 (a negative number is a\n"
    "year, never an option) or a range FROM..TO. Each year named is written once, in\n"
    "ascending order; one run writes at most %lld years.\n"
    "\n"
    "  -o, --output DIR     write into the folder DIR (default: the current folder);\n"
    "                       with one YEAR that is not a range the pages go into DIR,\n"
    "                       otherwise into DIR" CONSOLE_SEPARATOR "YEAR" CONSOLE_SEPARATOR
    " for each year. Missing folders\n"
    "                       are created.\n"
    "  -d, --first-day DAY  the weekday of 1 January: Sun to Sat or Sunday to Saturday\n"
    "                       in any case, or 0 to 6 from Sunday; only with one YEAR\n"
    "                       that is not a range. Without it each year has its own\n"
    "                       Gregorian weekday.\n"
    "      --print-edition  also write print.htm beside each year's pages: the whole\n"
    "                       year to print, a month a sheet, with ruled lines to\n"
    "                       write on (A4 or US Letter, at the browser's settings)\n"
    "  -h, --help           show this help and stop\n"
    "      --version        show the version and stop\n"
    "  --                   end the options: every later argument is a YEAR\n"
    "\n"
    "The print edition's own options (only with --print-edition; values in any case):\n"
    "      --paper NAME     lay each month out for one sheet of the paper NAME:\n"
    "                       a4, letter, a5, half-letter (5.5 x 8.5 in) or legal\n"
    "      --week-numbers   the ISO 8601 week, W01 to W53, on each Monday and 1st;\n"
    "                       weeks start on Monday\n"
    "      --week-start DAY\n"
    "                       set each week apart from the one before, starting on\n"
    "                       DAY (as -d takes it); with --week-numbers only Mon\n"
    "      --start-month M  twelve months from month M of the YEAR, into the next\n"
    "                       year: 1 to 12, Jan to Dec or January to December\n"
    "      --lang TAG       month and weekday names and headings in the language TAG,\n"
    "                       from the system's locale data: cs, da, de, el, es, fi,\n"
    "                       fr, hu, it, ja, ko, nb, nl, pl, pt, pt-BR, ro, ru, sk,\n"
    "                       sv, tr, uk, zh (en, the default: English)\n"

    "\n"
    "Exit status:\n"
    "  0  every page written\n"
    "  1  a page or a folder could not be written; the pages before it are complete,\n"
    "     it and those after it are as they were (each page is replaced whole)\n"
    "  2  a usage error, or a language the system has no names for; nothing written\n";

inline constexpr char kConsoleTryHelp[] = "Try 'monthwright-pages --help' for more.";

// Usage errors; %s is the argument as given.
inline constexpr char kConsoleUnknownOption[] = "unknown option '%s'";
inline constexpr char kConsoleMissingValue[] = "option '%s' needs an argument";
inline constexpr char kConsoleUnwantedValue[] = "option '%s' takes no argument";
inline constexpr char kConsoleNotAYear[] =
    "'%s' is not a year: a year is a whole number from -2147483648 to 2147483647, or a "
    "range FROM..TO";
inline constexpr char kConsoleReversedRange[] = "'%s' is not a range: FROM comes after TO";
inline constexpr char kConsoleNotAWeekday[] =
    "'%s' is not a weekday: give Sun to Sat, Sunday to Saturday, or 0 to 6";
// The print edition's options; the first %s is the option as typed, the second its value.
inline constexpr char kConsoleNotAPaper[] =
    "%s '%s': not a paper; give a4, letter, a5, half-letter or legal";
inline constexpr char kConsoleNotAWeekStart[] =
    "%s '%s': not a weekday; give Sun to Sat, Sunday to Saturday, or 0 to 6";
inline constexpr char kConsoleNotAMonth[] =
    "%s '%s': not a month; give 1 to 12, Jan to Dec, or January to December";
// %s is the option as typed.
inline constexpr char kConsoleNeedsPrintEdition[] = "%s goes only with --print-edition";
inline constexpr char kConsoleWeekNumbersNeedMonday[] =
    "%s: ISO weeks start on Monday; with --week-numbers leave it out or give Mon";
inline constexpr char kConsoleStartMonthPastLastYear[] =
    "%s: twelve months from a month after January run past the year 2147483647";
// --lang, checked before anything is written: the option as typed, the tag, and (for
// kConsoleNotALanguage) the tags it takes or (kConsoleLanguageLacksName) what is lacking.
inline constexpr char kConsoleNotALanguage[] =
    "%s '%s': not a language this program has names for; give one of %s";
inline constexpr char kConsoleLanguageNotInSystem[] =
    "%s '%s': the system's locale data does not hold this language itself";
inline constexpr char kConsoleLanguageLacksName[] =
    "%s '%s': the system's locale data for this language lacks %s";
inline constexpr char kConsoleEmptyFolder[] = "the output folder's name is empty";
inline constexpr char kConsoleNoYear[] = "no YEAR given";
// The number of distinct years named, and the most one run writes.
inline constexpr char kConsoleTooManyYears[] = "%lld years named; one run writes at most %lld";
// %s is the option as typed: -d or --first-day.
inline constexpr char kConsoleFirstDayNeedsOneYear[] =
    "%s goes only with one YEAR that is not a range";
// A folder whose files' paths would be longer than the system takes.
inline constexpr char kConsoleFolderTooLong[] =
    "folder '%s' is too long: the paths of its files would go beyond the system's limit";

// Failures; the last %s is the system's description of the error.
inline constexpr char kConsoleCannotWrite[] = "cannot write %s: %s";
inline constexpr char kConsoleCannotCreateFolder[] = "cannot create folder %s: %s";
// The reason of kConsoleCannotCreateFolder when a part of the folder's path is in the way.
inline constexpr char kConsoleFileInTheWay[] = "%s is a file, not a folder";
inline constexpr char kConsoleDanglingLink[] = "%s is a symbolic link to nothing that exists";
// --help or --version whose text could not be written.
inline constexpr char kConsoleCannotWriteOutput[] = "cannot write to standard output: %s";

// The progress line: the share done, the years done, all years of the run.
inline constexpr char kConsoleProgress[] = "%d%%, %lld of %lld years written";
// The Windows exe stops at once on these, the first followed by the C++ library's words
// for what went wrong (the exe has no exception handling to carry them further).
inline constexpr char kConsoleLibraryFault[] = "stopped by a fault of its own: ";
inline constexpr char kConsoleOutOfMemory[] = "out of memory";
// A page path longer than the buffer formed for it: a fault of the program's own.
inline constexpr char kConsolePathTooLong[] =
    "the path is longer than this program formed room for";
