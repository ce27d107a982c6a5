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
    "Write the twelve month pages of each YEAR, 0.htm (January) to 11.htm\n"
    "(December): the pages that Monthwright's Generate writes.\n"
    "\n"
    "A YEAR is a whole number from -2147483648 to 2147483647 (a negative number is a\n"
    "year, never an option) or a range FROM..TO. Each year named is written once, in\n"
    "ascending order; one run writes at most %lld years.\n"
    "\n"
    "  -o, --output DIR     write into the folder DIR (default: the current folder):\n"
    "                       one YEAR, named once or more, straight into DIR,\n"
    "                       several or a range into DIR" CONSOLE_SEPARATOR "YEAR" CONSOLE_SEPARATOR
    " for each year. Missing\n"
    "                       folders are created.\n"
    "  -d, --first-day DAY  the weekday of 1 January, only with one YEAR that is not\n"
    "                       a range; without it each year has its own Gregorian\n"
    "                       weekday\n"
    "      --print-edition  also write print.htm beside each year's pages: the whole\n"
    "                       year to print as a planner, a month a sheet, a ruled\n"
    "                       line for each day and lines for notes (A4 or US Letter,\n"
    "                       at the browser's settings)\n"
    "      --print-only     write print.htm alone, without the month pages\n"
    "  -h, --help           show this help and stop\n"
    "      --version        show the version and stop\n"
    "  --                   end the options: every later argument is a YEAR\n"
    "\n"
    "A DAY is a weekday's name or its first three letters or more (Sun, Tues,\n"
    "Thursday), or 0 to 6 from Sunday; a month M is a month's name or its first\n"
    "three letters or more (Sep, Sept, September), or 1 to 12. Names are taken in\n"
    "any case, numbers with leading zeros.\n"
    "\n"
    "The print edition's own options, each of which makes the print edition:\n"
    "      --paper NAME     lay the months out for the paper NAME: a4, letter, a5,\n"
    "                       half-letter (5.5 x 8.5 in) or legal; on a5 and\n"
    "                       half-letter a month takes two sheets\n"
    "      --week-numbers   the week, W01 to W53, on each week's first day and each\n"
    "                       1st: ISO 8601's weeks from Monday; from another day,\n"
    "                       week 1 is the one that holds 1 January\n"
    "      --week-start DAY each week starts on DAY, set apart from the one before\n"
    "                       (with --week-numbers and without this, on Monday)\n"
    "      --start-month M  twelve months from month M of the YEAR, into the next\n"
    "                       year\n"
    "      --lang TAG       month and weekday names and headings in the language\n"
    "                       TAG, from the system's locale data (default: English)\n"
    "      --weekend DAYS   the weekdays drawn as the weekend, each as DAY, with\n"
    "                       commas between: sat,sun (the default), fri,sat, sun;\n"
    "                       or none\n"
    "      --overview       a sheet before the months: the twelve months as small\n"
    "                       grids, each leading to its month\n"
    "      --mini-calendars the months before and after, as small grids, on each\n"
    "                       month's first sheet\n"
#ifndef _WIN32
    "      --pdf            also write print.pdf: the same planner as PDF\n"
    "      --device NAME    print.pdf for an e-ink tablet, of its screen's size, in\n"
    "                       place of --paper: remarkable-2, remarkable-paper-pro,\n"
    "                       supernote-a5x, kindle-scribe or boox-note-air-3\n"
    "      --duplex         print.pdf for both sides: each back's margins mirrored\n"
    "      --two-up         print.pdf with two a5 sheets on each a4 page, or two\n"
    "                       half-letter on letter, to cut and stack\n"
    "      --events FILE    put the events of the iCalendar file FILE (- for\n"
    "                       standard input) on their days; may be given again\n"
    "      --holidays FILE  the same, each day of its events a day off, drawn as\n"
    "                       the weekend; may be given again\n"
    "      --time-zone ZONE place timed events in the IANA time zone ZONE\n"
    "                       (default: TZ, else /etc/localtime, else UTC)\n"
#endif
    "\n";
// Between the two, the tags of the table (console/language_table.h), after this, wrapped
// as the help is (console/help.cpp).
inline constexpr char kConsoleHelpTags[] = "TAG is one of: ";
inline constexpr char kConsoleHelpAfterTags[] =
    "A tag with the script or the region that its language implies is the same\n"
    "(de-DE is de, zh-Hant is zh-TW, sr is sr-Cyrl). Right-to-left languages are not\n"
    "taken yet.\n"
    "\n"
#ifndef _WIN32
    "Calendar files go with the years 1 to 2582 and each year's own weekday (no -d\n"
    "but the real one). Each day keeps half of its line free: its events stand at\n"
    "the start in smaller type, all-day ones first, then by start time, cut with\n"
    "\"...\" and the count of those left out.\n"
    "\n"
#endif
    "Exit status:\n"
    "  0  every page written\n"
    "  1  a page or a folder could not be written; the pages before it are complete,\n"
    "     it and those after it are as they were (each page is replaced whole)\n"
#ifdef _WIN32
    "  2  a usage error, or a language the system has no names for; nothing written\n";
#else
    "  2  a usage error, a language the system has no names for, or a calendar\n"
    "     file that cannot be read or has a fault (named with its line); nothing\n"
    "     written\n";
#endif

inline constexpr char kConsoleTryHelp[] = "Try 'monthwright-pages --help' for more.";

// Usage errors; %s is the argument as given.
inline constexpr char kConsoleUnknownOption[] = "unknown option '%s'";
inline constexpr char kConsoleMissingValue[] = "option '%s' needs an argument";
inline constexpr char kConsoleUnwantedValue[] = "option '%s' takes no argument";
inline constexpr char kConsoleNotAYear[] =
    "'%s' is not a year: a year is a whole number from -2147483648 to 2147483647, or a "
    "range FROM..TO";
inline constexpr char kConsoleReversedRange[] = "'%s' is not a range: FROM comes after TO";
// An option's value that it does not take: the first %s is the option as typed, the
// second the value.
inline constexpr char kConsoleNotAWeekday[] =
    "%s '%s': not a weekday; give its name or its first three letters or more (Sun, Tues, "
    "Thursday) in any case, or 0 to 6 from Sunday";
inline constexpr char kConsoleNotAMonth[] =
    "%s '%s': not a month; give its name or its first three letters or more (Sep, Sept, "
    "September) in any case, or 1 to 12";
inline constexpr char kConsoleNotAPaper[] =
    "%s '%s': not a paper; give a4, letter, a5, half-letter or legal";
inline constexpr char kConsoleNotAWeekend[] =
    "%s '%s': not weekend days; give weekdays as --week-start takes them, separated by "
    "commas (sat,sun or fri,sat or sun), or none";
#ifdef _WIN32
// %s is the option as typed.
inline constexpr char kConsoleNoPdfHere[] =
    "%s: this Windows build writes no PDF; print print.htm to PDF in the browser's print "
    "dialog, or use the Linux build, which writes print.pdf";
#else
inline constexpr char kConsoleNoPdfHere[] = "";
inline constexpr char kConsoleNotADevice[] =
    "%s '%s': not a tablet; give remarkable-2, remarkable-paper-pro, supernote-a5x, "
    "kindle-scribe or boox-note-air-3";
// The first %s is the --device as typed, the second the --paper.
inline constexpr char kConsoleDeviceAndPaper[] =
    "%s takes the place of %s: a PDF for a tablet has its screen's size, not a paper's";
// %s is the --two-up as typed.
inline constexpr char kConsoleNoTwoUpPaper[] =
    "%s goes only with --paper a5 or --paper half-letter: two of their sheets fill a page "
    "of a4 or of letter";
#endif
inline constexpr char kConsoleEmptyFolder[] = "%s '%s': the output folder's name is empty";
#ifndef _WIN32
// print.pdf: the program's PDF module that cannot be opened (%s: why), a language whose
// letters no installed font has (the tag, the text, the Debian package that brings such a
// font), and a failure of the drawing itself (%s: Cairo's words).
inline constexpr char kConsolePdfModuleMissing[] =
    "the PDF needs this program's module monthwright-pdf.so, which cannot be opened: %s";
inline constexpr char kConsoleNoFontFor[] =
    "the PDF in '%s' needs a font with the letters of '%s', which no installed font has: "
    "install %s";
inline constexpr char kConsoleCjkFontPackage[] = "Debian's fonts-noto-cjk";
inline constexpr char kConsoleOtherFontPackage[] = "Debian's fonts-noto-core";
inline constexpr char kConsolePdfFailed[] = "cannot draw the PDF: %s";
#endif
// %s is the option as typed.
inline constexpr char kConsoleStartMonthPastLastYear[] =
    "%s: twelve months from a month after January run past the year 2147483647";
// --lang, checked before anything is written: the option as typed, the tag, and the
// nearest tag taken, the tags taken, or what is lacking.
inline constexpr char kConsoleNotALanguageNearest[] =
    "%s '%s': not a language this program has names for; the nearest it has is %s";
inline constexpr char kConsoleNotALanguage[] =
    "%s '%s': not a language this program has names for; give one of %s";
inline constexpr char kConsoleRightToLeft[] =
    "%s '%s': this language is written from right to left, which the print edition does "
    "not lay out yet";
inline constexpr char kConsoleLanguageNotInSystem[] =
    "%s '%s': the system's locale data does not hold this language itself";
inline constexpr char kConsoleLanguageLacksName[] =
    "%s '%s': the system's locale data for this language lacks %s";
// Natively, without ICU: what it lacks is kConsoleIcuLibrary, with the library's name
// and the Debian package that brings it.
inline constexpr char kConsoleLanguageNeedsIcu[] = "%s '%s': this language needs %s";
inline constexpr char kConsoleIcuLibrary[] =
    "ICU's library %s, which cannot be opened; Debian's package %s brings it";
// What kConsoleLanguageLacksName says is lacking; %d: the month from 1, the weekday from
// 0 = Sunday.
inline constexpr char kConsoleLacksYearMonthForm[] = "a year-and-month form";
inline constexpr char kConsoleLacksYearMonthFields[] =
    "a year-and-month form of only a year and a month";
inline constexpr char kConsoleLacksYearAndMonth[] =
    "a year-and-month form with one year and one month";
inline constexpr char kConsoleLacksMonthName[] = "the name of month %d";
inline constexpr char kConsoleLacksWeekdayName[] = "the abbreviation of weekday %d";
inline constexpr char kConsoleLacksShortWeekdayName[] = "the shortest name of weekday %d";
inline constexpr char kConsoleNoYear[] = "no YEAR given";
// The number of distinct years named, and the most one run writes.
inline constexpr char kConsoleTooManyYears[] = "%lld years named; one run writes at most %lld";
// %s is the option as typed: -d or --first-day.
inline constexpr char kConsoleFirstDayNeedsOneYear[] =
    "%s goes only with one YEAR that is not a range";
// A folder whose files' paths would be longer than the system takes.
inline constexpr char kConsoleFolderTooLong[] =
    "folder '%s' is too long: the paths of its files would go beyond the system's limit";

#ifdef _WIN32
// An option of calendar files, which only the Linux program reads; %s is the option as
// typed.
inline constexpr char kConsoleNoCalendarsHere[] =
    "%s: this Windows build reads no calendar files; the Linux build does";
#else
// --events and --holidays: %s is the option as typed.
inline constexpr char kConsoleEventsNeedRealYears[] =
    "%s: calendar files go only with twelve months within the years 1 to 2582";
inline constexpr char kConsoleEventsNeedRealWeekday[] =
    "%s: calendar files go only with the year's own weekday, which -d does not give";
// The planner's time zone: the name and where it came from (--time-zone, TZ or
// /etc/localtime).
inline constexpr char kConsoleUnknownPlannerZone[] =
    "%s '%s': no such time zone; give an IANA name such as Europe/Berlin";
// Natively, when the module that reads calendar files cannot be opened: the system's
// words, and the Debian package that brings libical.
inline constexpr char kConsoleEventsNeedModule[] =
    "calendar files need the module monthwright-events.so, which cannot be opened (%s); "
    "Debian's package %s brings the libical it links";
// A calendar file that cannot be read: its name and the system's words.
inline constexpr char kConsoleCannotReadCalendar[] = "cannot read %s: %s";
inline constexpr char kConsoleCalendarTooLarge[] = "%s: larger than the 64 MiB this program reads";
// A fault of a calendar file: its name, the line and what is wrong there; without a line
// the file as a whole.
inline constexpr char kConsoleCalendarFault[] = "%s:%d: %s";
inline constexpr char kConsoleCalendarFileFault[] = "%s: %s";

// What is wrong in a calendar file, after its name and line.
inline constexpr char kEventNotICalendar[] =
    "not an iCalendar file: it does not begin with BEGIN:VCALENDAR";
inline constexpr char kEventEmpty[] = "not an iCalendar file: it is empty";
inline constexpr char kEventNotUtf8[] = "not UTF-8 text";
inline constexpr char kEventControl[] = "a control character, which a content line cannot hold";
inline constexpr char kEventNoName[] = "not a content line: it begins with no property's name";
inline constexpr char kEventNoColon[] = "not a content line: no colon after the name";
inline constexpr char kEventBadParameter[] = "a parameter without its value, or an unclosed quote";
// %s: the property's name.
inline constexpr char kEventBadProperty[] = "%s is not a valid property";
inline constexpr char kEventNotADate[] = "%s is not a date";
inline constexpr char kEventNotADateTime[] = "%s is not a date and time";
inline constexpr char kEventNotADuration[] = "%s is not a duration";
inline constexpr char kEventBadRule[] = "%s is not a valid recurrence rule";
// %s: the property's name, then the TZID.
inline constexpr char kEventUnknownZone[] =
    "%s: no time zone '%s' in the file's VTIMEZONEs, the system's zones or Windows' names";
inline constexpr char kEventBadZone[] = "a VTIMEZONE without a TZID, or one libical cannot read";
inline constexpr char kEventUtcWithZone[] = "%s is in UTC and names a TZID too";
// %s: the component's name.
inline constexpr char kEventNoEnd[] = "BEGIN:%s has no END:%s";
inline constexpr char kEventWrongEnd[] = "END:%s ends no BEGIN:%s";
inline constexpr char kEventOutsideCalendar[] = "a line outside BEGIN:VCALENDAR and END:VCALENDAR";
inline constexpr char kEventNoStart[] = "VEVENT has no DTSTART";
inline constexpr char kEventEndBeforeStart[] = "%s comes before DTSTART";
inline constexpr char kEventEndAndDuration[] = "VEVENT has both DTEND and DURATION";
inline constexpr char kEventMixedKinds[] =
    "%s is a date where DTSTART has a time, or the other way";
// The start of a rule's instances beyond what the program follows.
inline constexpr char kEventTooManyInstances[] =
    "RRULE: COUNT of more than 100000 instances, more than this program follows";
inline constexpr char kEventTooSlow[] =
    "RRULE: libical did not find this rule's instances within 10 seconds";
#endif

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
