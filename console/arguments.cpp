/*
 * Turns the arguments, narrow or wide, into a Command in one pass, then checks them as a whole.
 * Reader fills the caller's Command in place: read() sends each argument that is not an option's
 * value to readOption() or readYears(), options are looked up in kOptions and stored by apply(),
 * and years gather as spans. If the pass found no error, checkWhole() merges the spans, lists the
 * years and tests the options against each other. The first error stands, but a request for help
 * or the version clears it.
 */
#include "console/arguments.h"

#include <climits>
#include <string_view>

#include "console/ascii_text.h"
#include "console/out_of_line.h"
#include "console/weekday_name.h"
#include "console/year_list.h"
#include "pages/calendar.h"
#include "planner/event_reader.h"

namespace {

// A byte, so that an entry of kOptions is two words.
enum class OptionId : unsigned char {
    kOutput,
    kFirstDay,
    kPrintEdition,
    kPrintOnly,
    kPaper,
    kWeekNumbers,
    kWeekStart,
    kStartMonth,
    kLanguage,
    kWeekend,
    kOverview,
    kMiniCalendars,
    kPdf,
    kDevice,
    kDuplex,
    kTwoUp,
    kEvents,
    kHolidays,
    kTimeZone,
    kHelp,
    kVersion
};

// Bits that readOption() acts on before it calls apply(), so what a group of options has in common
// needs no code in their cases.
enum OptionFlags : unsigned char {
    kTakesValue = 1,
    // One of the print edition's own options, which make it without --print-edition.
    kMakesPrintEdition = 2,
    // One that makes print.pdf too, which the Linux build alone writes.
    kMakesPdf = 4,
    // One of calendar files, which the Linux build alone reads.
    kReadsCalendars = 8,
};

constexpr unsigned char kCalendarOption = kTakesValue | kMakesPrintEdition | kReadsCalendars;

// Adding an option is a row here and a case in Reader::apply.
// The name kept in the entry rather than pointed to: a pointer would be a relocation of
// the Windows exe's.
struct Option {
    // Room for the longest name, "mini-calendars": 14 letters and the terminator. A longer name
    // does not compile until the array grows.
    char longName[15];
    char shortName; // 0: none
    OptionId id;
    unsigned char flags;
};

const Option kOptions[] = {
    {"output", 'o', OptionId::kOutput, kTakesValue},
    {"first-day", 'd', OptionId::kFirstDay, kTakesValue},
    {"print-edition", 0, OptionId::kPrintEdition, kMakesPrintEdition},
    {"print-only", 0, OptionId::kPrintOnly, kMakesPrintEdition},
    {"paper", 0, OptionId::kPaper, kTakesValue | kMakesPrintEdition},
    {"week-numbers", 0, OptionId::kWeekNumbers, kMakesPrintEdition},
    {"week-start", 0, OptionId::kWeekStart, kTakesValue | kMakesPrintEdition},
    {"start-month", 0, OptionId::kStartMonth, kTakesValue | kMakesPrintEdition},
    {"lang", 0, OptionId::kLanguage, kTakesValue | kMakesPrintEdition},
    {"weekend", 0, OptionId::kWeekend, kTakesValue | kMakesPrintEdition},
    {"overview", 0, OptionId::kOverview, kMakesPrintEdition},
    {"mini-calendars", 0, OptionId::kMiniCalendars, kMakesPrintEdition},
    {"pdf", 0, OptionId::kPdf, kMakesPrintEdition | kMakesPdf},
    {"device", 0, OptionId::kDevice, kTakesValue | kMakesPrintEdition | kMakesPdf},
    {"duplex", 0, OptionId::kDuplex, kMakesPrintEdition | kMakesPdf},
    {"two-up", 0, OptionId::kTwoUp, kMakesPrintEdition | kMakesPdf},
    {"events", 0, OptionId::kEvents, kCalendarOption},
    {"holidays", 0, OptionId::kHolidays, kCalendarOption},
    {"time-zone", 0, OptionId::kTimeZone, kCalendarOption},
    {"help", 'h', OptionId::kHelp, 0},
    {"version", 0, OptionId::kVersion, 0},
};

template <class Char> const Option* longOption(std::basic_string_view<Char> name) {
    for (const Option& option : kOptions) {
        if (isAsciiText(name, option.longName)) return &option;
    }
    return nullptr;
}

template <class Char> const Option* shortOption(Char name) {
    for (const Option& option : kOptions) {
        // An entry without a short name holds 0; it is skipped so that a zero character after the
        // dash cannot select it.
        if (option.shortName != 0 && name == static_cast<Char>(option.shortName)) return &option;
    }
    return nullptr;
}

// The paper of `papers` that `text` names, in any case; kA4OrLetter for none.
template <class Char, std::size_t Count>
Paper paperIn(std::basic_string_view<Char> text, const Paper (&papers)[Count]) {
    for (Paper paper : papers) {
        if (isAsciiText(text, paperName(paper), LetterCase::kEither)) return paper;
    }
    return Paper::kA4OrLetter;
}

// Searches kNamedPapers alone; the tablets have a list of their own, kDevices, searched for
// --device.
template <class Char> Paper paperFromText(std::basic_string_view<Char> text) {
    return paperIn(text, kNamedPapers);
}

#ifndef _WIN32 // the tablets' PDF is written natively only
template <class Char> Paper deviceFromText(std::basic_string_view<Char> text) {
    return paperIn(text, kDevices);
}
#endif

// Weekdays as --week-start takes them, separated by commas, or "none": a bit for each
// (1 << weekday); -1 when a part is no weekday.
template <class Char> int weekendFromText(std::basic_string_view<Char> text) {
    if (isAsciiText(text, "none", LetterCase::kEither)) return 0;
    int days = 0;
    for (std::size_t start = 0;;) {
        std::size_t comma = text.find(static_cast<Char>(','), start);
        // For the last part `comma` is npos, and substr() cuts the huge length down to what is
        // left. An empty text or a comma at the end passes an empty part on to weekdayFromText().
        int weekday = weekdayFromText(text.substr(start, comma - start));
        if (weekday < 0) return -1;
        // A weekday given twice sets the same bit again. Parts that read as 0 and 6 give 1 | 64 =
        // 65.
        days |= 1 << weekday;
        if (comma == text.npos) return days;
        start = comma + 1;
    }
}

// "-x..." with a letter after the dash; "-1", "-" and "" are years (good or bad).
template <class Char> bool looksLikeOption(const std::basic_string<Char>& argument) {
    // readOption() relies on the length tested here: it reads text[1] without a check.
    return argument.size() >= 2 && argument[0] == '-' && !isAsciiDigit(argument[1]);
}

// The options' parts are views of the arguments, which outlive the reader: a copy of each
// would be code for every one.
template <class Char> class Reader {
    using Text = std::basic_string<Char>;
    using View = std::basic_string_view<Char>;

public:
    // Reads into `command`, which the caller returns: no copy of it is made.
    Reader(const std::vector<Text>& arguments, Command<Char>& command)
        : arguments(arguments), command(command) {}

    OUT_OF_LINE void read() {
        bool optionsEnded = false;
        for (next = 0; next < arguments.size();) {
            // readOption() may move `next` past a value as well, so `at` keeps the place of the
            // option itself for errorAt.
            at = next;
            const Text& argument = arguments[next++];
            // From here on even "-x" is read as a year, and so is a second "--". One that follows
            // an option still waiting for its value never gets here: "-o --" names a folder "--".
            if (!optionsEnded && isAsciiText(View(argument), "--"))
                optionsEnded = true;
            else if (!optionsEnded && looksLikeOption(argument))
                readOption(argument);
            else
                readYears(argument);
        }
        // Help and version win over an error before or after them, and need no year. What fail()
        // stored besides the error is left as it was, so `error` is the field to test.
        if (command.action != Action::kWrite) {
            command.error = UsageError::kNone;
            return;
        }
        // Errors of the whole command line are placed one past the last argument.
        at = arguments.size();
        if (command.error == UsageError::kNone) checkWhole();
    }

private:
    // The first error, in the order of the arguments, is the one reported.
    void fail(UsageError error, View argument) {
        if (command.error != UsageError::kNone) return;
        command.error = error;
        command.badArgument = argument;
        command.errorAt = at;
    }

    void failOption(UsageError error, View option, View argument = {}) {
        // Set before fail() is called, since fail() sets the error that this test looks at. A
        // later failure must not replace the option of the first.
        if (command.error == UsageError::kNone) command.badOption = option;
        fail(error, argument);
    }

    // Takes "--name=value", "--name value", "-xvalue" and "-x value". In the short form an equals
    // sign belongs to the value: "-o=out" gives "=out".
    OUT_OF_LINE void readOption(const Text& argument) {
        View text(argument);
        const Option* option = nullptr;
        bool hasValue = false;
        View value;
        // The option without its value, for messages: "-d" of "-dmon". The long form replaces it
        // below.
        View typed = text.substr(0, 2);
        if (text[1] == '-') {
            std::size_t equals = text.find(static_cast<Char>('='));
            typed = text.substr(0, equals);
            // For "--paper=a4" the sign is at 7: the name is the 5 characters from 2, `typed` is
            // "--paper" and the value "a4". "--=a4" leaves an empty name.
            option = longOption(text.substr(2, equals == text.npos ? text.npos : equals - 2));
            if (equals != text.npos) {
                // Kept apart from the value's text, so that "--output=" counts as having an empty
                // value and does not take the next argument for it.
                hasValue = true;
                value = text.substr(equals + 1);
            }
        } else {
            option = shortOption(text[1]);
            if (option && (option->flags & kTakesValue) && text.size() > 2) {
                hasValue = true;
                value = text.substr(2);
            } else if (text.size() > 2) {
                option = nullptr; // "-hx": no options are bundled
            }
        }
        if (!option) return fail(UsageError::kUnknownOption, argument);
        bool takesValue = option->flags & kTakesValue;
        if (!takesValue && hasValue) return fail(UsageError::kUnwantedValue, argument);
        if (takesValue && !hasValue) {
            if (next == arguments.size()) return fail(UsageError::kMissingValue, argument);
            // Whatever comes next is the value, even with a dash in front: "-o --pdf" writes to a
            // folder "--pdf".
            value = arguments[next++];
        }
        // Set before the value is looked at, so it holds even when apply() then refuses the value.
        if (option->flags & kMakesPrintEdition) command.printEdition = true;
#ifdef _WIN32
        // Named, with where it can be done, rather than taken for an option unknown.
        if (option->flags & kMakesPdf) return failOption(UsageError::kNoPdfHere, typed);
        if (option->flags & kReadsCalendars) return failOption(UsageError::kNoCalendarsHere, typed);
#else
        if (option->flags & kMakesPdf) command.pdf = true;
#endif
        apply(option->id, value, typed);
    }

    // A repeated option overwrites what the earlier one stored, except that calendar files add up
    // and the first of --help and --version stands. A value that cannot be used is reported
    // through failOption(), with the option as typed.
    void apply(OptionId id, View value, View typed) {
        switch (id) {
        case OptionId::kOutput:
            // An empty folder is refused before anything is stored, so folderGiven stays as it
            // was.
            if (value.empty()) return failOption(UsageError::kEmptyFolder, typed, value);
            command.folderGiven = true;
            command.folder = value;
            command.folderOption = typed;
            return;
        case OptionId::kFirstDay:
            command.firstWeekday = weekdayFromText(value);
            if (command.firstWeekday < 0) return failOption(UsageError::kNotAWeekday, typed, value);
            firstDayOption = typed;
            return;
        // Nothing is left to do: the option's flag has set printEdition in readOption(). In the
        // same way kPdf below finds `pdf` set.
        case OptionId::kPrintEdition: return;
        case OptionId::kPrintOnly: command.monthPages = false; return;
        case OptionId::kPaper:
            command.paper = paperFromText(value);
            // The value for "no such paper" is also the one that checkWhole() takes for "no device
            // chosen", so kA4OrLetter cannot be told from a failure here.
            if (command.paper == Paper::kA4OrLetter)
                return failOption(UsageError::kNotAPaper, typed, value);
            paperOption = typed;
            return;
        case OptionId::kWeekNumbers: command.weekNumbers = true; return;
        case OptionId::kWeekStart:
            command.weekStart = weekdayFromText(value);
            if (command.weekStart < 0) failOption(UsageError::kNotAWeekday, typed, value);
            return;
        case OptionId::kStartMonth:
            command.startMonth = monthFromText(value);
            if (command.startMonth < 0) return failOption(UsageError::kNotAMonth, typed, value);
            startMonthOption = typed;
            return;
        case OptionId::kLanguage:
            // Stored without a check of the language; the option as typed and its place go with it
            // in the command.
            command.language = value;
            command.languageOption = typed;
            command.languageAt = at;
            return;
        case OptionId::kWeekend:
            command.weekend = weekendFromText(value);
            if (command.weekend < 0) failOption(UsageError::kNotAWeekend, typed, value);
            return;
        case OptionId::kOverview: command.overview = true; return;
        case OptionId::kMiniCalendars: command.miniCalendars = true; return;
        case OptionId::kPdf: return;
        case OptionId::kDevice:
#ifndef _WIN32
            command.device = deviceFromText(value);
            if (command.device == Paper::kA4OrLetter)
                return failOption(UsageError::kNotADevice, typed, value);
            deviceOption = typed;
#endif
            return;
        case OptionId::kDuplex: command.duplex = true; return;
        case OptionId::kTwoUp:
            command.twoUp = true;
            twoUpOption = typed;
            return;
#ifndef _WIN32
        case OptionId::kEvents:
        case OptionId::kHolidays:
            command.calendars.push_back({Text(value), id == OptionId::kHolidays});
            // Unlike the other options' texts, this keeps the first one given, whichever of
            // --events and --holidays it was.
            if (calendarOption.empty()) calendarOption = typed;
            return;
        case OptionId::kTimeZone: command.timeZone = value; return;
#else
        // readOption() returns before apply() for these on Windows; the cases keep the switch
        // complete over OptionId.
        case OptionId::kEvents:
        case OptionId::kHolidays:
        case OptionId::kTimeZone: return;
#endif
        case OptionId::kHelp:
        case OptionId::kVersion:
            if (command.action == Action::kWrite)
                command.action = id == OptionId::kHelp ? Action::kHelp : Action::kVersion;
            return;
        }
    }

    void readYears(const Text& argument) {
        YearSpan span;
        switch (readYearArgument(View(argument), span)) {
        // Remembered apart from the spans, because merging them loses how the years were written.
        case YearArgument::kRange: sawRange = true; [[fallthrough]];
        case YearArgument::kYear:
            spans.push_back(span);
            ++yearArguments;
            return;
        case YearArgument::kNotAYear: return fail(UsageError::kNotAYear, argument);
        case YearArgument::kReversedRange: return fail(UsageError::kReversedRange, argument);
        }
    }

    // Stops at the first rule broken, so the order of the tests decides which message is given.
    // Later steps also rely on earlier ones: at least one year is there before the first or last
    // is read.
    void checkWhole() {
        if (yearArguments == 0) return fail(UsageError::kNoYear, {});
        command.yearCount = mergeYearSpans(spans);
        // Tested on the count alone, before yearsOf() makes the list, so a huge range is refused
        // without a list of its years.
        if (command.yearCount > kMostYearsInARun) return fail(UsageError::kTooManyYears, {});
        // One year written as a range is not single: it gets a folder per year, and --first-day is
        // refused for it.
        bool single = command.yearCount == 1 && !sawRange;
        if (command.firstWeekday >= 0 && !single)
            return failOption(UsageError::kFirstDayNeedsOneYear, firstDayOption);
        command.years = yearsOf(spans);
        command.folderPerYear = !single;
        // A week start given by the user is kept; otherwise week numbers count from weekday 1.
        if (command.weekNumbers && command.weekStart < 0) command.weekStart = 1;
        // A start month above 0 carries the last edition into the following year, which an int
        // cannot hold after INT_MAX. This has to come before checkCalendarYears(), which adds that
        // 1 to the last year.
        if (command.startMonth > 0 && command.years.back() == INT_MAX)
            return failOption(UsageError::kStartMonthPastLastYear, startMonthOption);
        // `paperOption` is empty unless --paper was given, so this tells a paper asked for from
        // the default one.
        if (command.device != Paper::kA4OrLetter && !paperOption.empty())
            return failOption(UsageError::kDeviceAndPaper, deviceOption, paperOption);
        PaperSize twoUp;
        // A device decides the sheet size when there is one. `twoUp` is filled in just to learn
        // whether two pages have a paper to go on; the size itself is not kept.
        Paper sheets = command.device != Paper::kA4OrLetter ? command.device : command.paper;
        if (command.twoUp && !twoUpPaperOf(sheets, twoUp))
            return failOption(UsageError::kNoTwoUpPaper, twoUpOption);
#ifndef _WIN32
        if (!command.calendars.empty()) checkCalendarYears();
#endif
    }

#ifndef _WIN32
    // Calendar files need the real calendar: iCalendar has no year 0 or before, libical
    // follows a rule no further than 2582, and a BYDAY rule cannot follow the weekdays
    // that -d would give a year.
    void checkCalendarYears() {
        // The year that a late start month runs into counts too: years up to 2030 with a start
        // month above 0 give 2031.
        std::int32_t last = command.years.back() + (command.startMonth > 0 ? 1 : 0);
        if (command.years.front() < kFirstEventYear || last > kLastEventYear)
            return failOption(UsageError::kEventsNeedRealYears, calendarOption);
        // checkWhole() has refused --first-day for more than one year, so the front year is the
        // one it applies to. Naming the weekday on which that year really starts is accepted.
        if (command.firstWeekday >= 0 &&
            command.firstWeekday != gregorianFirstWeekday(command.years.front()))
            return failOption(UsageError::kEventsNeedRealWeekday, calendarOption);
    }
#endif

    // Held by reference, like the command: both must outlive the reader, and the arguments must
    // not change while its views point into them.
    const std::vector<Text>& arguments;
    // The first argument not yet taken; readOption() advances it past a separate value.
    std::size_t next = 0;
    std::size_t at = 0; // the argument being read
    Command<Char>& command;
    // In the order given until checkWhole() passes them to mergeYearSpans(), and then to yearsOf()
    // for the list of years.
    std::vector<YearSpan> spans;
    std::size_t yearArguments = 0;
    bool sawRange = false;
    // This and the views below hold the options as typed, for the errors that checkWhole() finds
    // after the pass. They start empty, which means not given.
    View startMonthOption;
    View firstDayOption; // "-d" or "--first-day", for its message
    View paperOption;
    View deviceOption;
    View twoUpOption;
    View calendarOption; // the first --events or --holidays, for its messages
};

} // namespace

template <class Char>
Command<Char> readCommand(const std::vector<std::basic_string<Char>>& arguments) {
    Command<Char> command;
    Reader<Char>(arguments, command).read();
    return command;
}

// The template's body is in this source file, so code elsewhere can link to these two character
// types and no other.
template Command<char> readCommand(const std::vector<std::string>&);
template Command<wchar_t> readCommand(const std::vector<std::wstring>&);
