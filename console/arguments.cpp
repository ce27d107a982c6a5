#include "console/arguments.h"

#include <climits>
#include <string_view>

#include "console/ascii_text.h"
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
    kEvents,
    kHolidays,
    kTimeZone,
    kHelp,
    kVersion
};

enum OptionFlags : unsigned char {
    kTakesValue = 1,
    // One of the print edition's own options, which make it without --print-edition.
    kMakesPrintEdition = 2,
    // An option of the Linux program that this build refuses, with one message for all.
    kNativeOnly = 4,
};

#ifdef _WIN32
constexpr unsigned char kCalendarOption = kTakesValue | kMakesPrintEdition | kNativeOnly;
#else
constexpr unsigned char kCalendarOption = kTakesValue | kMakesPrintEdition;
#endif

// Adding an option is a row here and a case in Reader::apply.
struct Option {
    const char* longName;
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
        if (option.shortName != 0 && name == static_cast<Char>(option.shortName)) return &option;
    }
    return nullptr;
}

// kA4OrLetter when `text` names none of the papers.
template <class Char> Paper paperFromText(std::basic_string_view<Char> text) {
    for (Paper paper : kNamedPapers) {
        if (isAsciiText(text, paperName(paper), LetterCase::kEither)) return paper;
    }
    return Paper::kA4OrLetter;
}

// "-x..." with a letter after the dash; "-1", "-" and "" are years (good or bad).
template <class Char> bool looksLikeOption(const std::basic_string<Char>& argument) {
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

    // Every argument is read, after an error too, for a --help or --version later on.
    // This and readOption are kept out of line: inlined into their callers, GCC at -Oz
    // makes code that is larger by 864 bytes in all (mingw-w64 GCC 12).
    __attribute__((noinline)) void read() {
        bool optionsEnded = false;
        for (next = 0; next < arguments.size();) {
            at = next;
            const Text& argument = arguments[next++];
            if (!optionsEnded && isAsciiText(View(argument), "--"))
                optionsEnded = true;
            else if (!optionsEnded && looksLikeOption(argument))
                readOption(argument);
            else
                readYears(argument);
        }
        if (command.action != Action::kWrite) {
            command.error = UsageError::kNone;
            return;
        }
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
        if (command.error == UsageError::kNone) command.badOption = option;
        fail(error, argument);
    }

    __attribute__((noinline)) void readOption(const Text& argument) {
        View text(argument);
        const Option* option = nullptr;
        bool hasValue = false;
        View value;
        View typed = text.substr(0, 2);
        if (text[1] == '-') {
            std::size_t equals = text.find(static_cast<Char>('='));
            typed = text.substr(0, equals);
            option = longOption(text.substr(2, equals == text.npos ? text.npos : equals - 2));
            if (equals != text.npos) {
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
            value = arguments[next++];
        }
        if (option->flags & kNativeOnly) return failOption(UsageError::kNativeOnly, typed);
        if (option->flags & kMakesPrintEdition) command.printEdition = true;
        apply(option->id, value, typed);
    }

    void apply(OptionId id, View value, View typed) {
        switch (id) {
        case OptionId::kOutput:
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
        case OptionId::kPrintEdition: return;
        case OptionId::kPrintOnly: command.monthPages = false; return;
        case OptionId::kPaper:
            command.paper = paperFromText(value);
            if (command.paper == Paper::kA4OrLetter)
                failOption(UsageError::kNotAPaper, typed, value);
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
            command.language = value;
            command.languageOption = typed;
            command.languageAt = at;
            return;
#ifndef _WIN32
        case OptionId::kEvents:
        case OptionId::kHolidays:
            command.calendars.push_back({Text(value), id == OptionId::kHolidays});
            if (calendarOption.empty()) calendarOption = typed;
            return;
        case OptionId::kTimeZone: command.timeZone = value; return;
#else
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
        case YearArgument::kRange: sawRange = true; [[fallthrough]];
        case YearArgument::kYear:
            spans.push_back(span);
            ++yearArguments;
            return;
        case YearArgument::kNotAYear: return fail(UsageError::kNotAYear, argument);
        case YearArgument::kReversedRange: return fail(UsageError::kReversedRange, argument);
        }
    }

    void checkWhole() {
        if (yearArguments == 0) return fail(UsageError::kNoYear, {});
        command.yearCount = mergeYearSpans(spans);
        if (command.yearCount > kMostYearsInARun) return fail(UsageError::kTooManyYears, {});
        bool single = command.yearCount == 1 && !sawRange;
        if (command.firstWeekday >= 0 && !single)
            return failOption(UsageError::kFirstDayNeedsOneYear, firstDayOption);
        command.years = yearsOf(spans);
        command.folderPerYear = !single;
        if (command.weekNumbers && command.weekStart < 0) command.weekStart = 1;
        if (command.startMonth > 0 && command.years.back() == INT_MAX)
            return failOption(UsageError::kStartMonthPastLastYear, startMonthOption);
#ifndef _WIN32
        if (!command.calendars.empty()) checkCalendarYears();
#endif
    }

#ifndef _WIN32
    // Calendar files need the real calendar: iCalendar has no year 0 or before, libical
    // follows a rule no further than 2582, and a BYDAY rule cannot follow the weekdays
    // that -d would give a year.
    void checkCalendarYears() {
        std::int32_t last = command.years.back() + (command.startMonth > 0 ? 1 : 0);
        if (command.years.front() < kFirstEventYear || last > kLastEventYear)
            return failOption(UsageError::kEventsNeedRealYears, calendarOption);
        if (command.firstWeekday >= 0 &&
            command.firstWeekday != gregorianFirstWeekday(command.years.front()))
            return failOption(UsageError::kEventsNeedRealWeekday, calendarOption);
    }
#endif

    const std::vector<Text>& arguments;
    std::size_t next = 0;
    std::size_t at = 0; // the argument being read
    Command<Char>& command;
    std::vector<YearSpan> spans;
    std::size_t yearArguments = 0;
    bool sawRange = false;
    View startMonthOption;
    View firstDayOption; // "-d" or "--first-day", for its message
    View calendarOption; // the first --events or --holidays, for its messages
};

} // namespace

template <class Char>
Command<Char> readCommand(const std::vector<std::basic_string<Char>>& arguments) {
    Command<Char> command;
    Reader<Char>(arguments, command).read();
    return command;
}

template Command<char> readCommand(const std::vector<std::string>&);
template Command<wchar_t> readCommand(const std::vector<std::wstring>&);
