#include "console/arguments.h"

#include <climits>
#include <string_view>

#include "console/ascii_text.h"
#include "console/out_of_line.h"
#include "console/weekday_name.h"
#include "console/year_list.h"

namespace {

// A byte, so that an entry of kOptions is two words.
enum class OptionId : unsigned char {
    kOutput,
    kFirstDay,
    kPrintEdition,
    kPaper,
    kWeekNumbers,
    kWeekStart,
    kStartMonth,
    kLanguage,
    kHelp,
    kVersion
};

struct Option {
    const char* longName;
    char shortName; // 0: none
    bool takesValue;
    OptionId id;
};

const Option kOptions[] = {
    {"output", 'o', true, OptionId::kOutput},
    {"first-day", 'd', true, OptionId::kFirstDay},
    {"print-edition", 0, false, OptionId::kPrintEdition},
    {"paper", 0, true, OptionId::kPaper},
    {"week-numbers", 0, false, OptionId::kWeekNumbers},
    {"week-start", 0, true, OptionId::kWeekStart},
    {"start-month", 0, true, OptionId::kStartMonth},
    {"lang", 0, true, OptionId::kLanguage},
    {"help", 'h', false, OptionId::kHelp},
    {"version", 0, false, OptionId::kVersion},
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

const Paper kPapers[] = {Paper::kA4, Paper::kLetter, Paper::kA5, Paper::kHalfLetter, Paper::kLegal};

// kA4OrLetter when `text` names none of the papers.
template <class Char> Paper paperFromText(std::basic_string_view<Char> text) {
    for (Paper paper : kPapers) {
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

    OUT_OF_LINE void read() {
        bool optionsEnded = false;
        for (next = 0; next < arguments.size() && !decided();) {
            const Text& argument = arguments[next++];
            if (!optionsEnded && isAsciiText(std::basic_string_view<Char>(argument), "--"))
                optionsEnded = true;
            else if (!optionsEnded && looksLikeOption(argument))
                readOption(argument);
            else
                readYears(argument);
        }
        if (!decided()) checkWhole();
    }

private:
    bool decided() const {
        return command.error != UsageError::kNone || command.action != Action::kWrite;
    }

    void fail(UsageError error, View argument) {
        command.error = error;
        command.badArgument = argument;
    }

    void failOption(UsageError error, View option, View argument = {}) {
        fail(error, argument);
        command.badOption = option;
    }

    OUT_OF_LINE void readOption(const Text& argument) {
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
            if (option && option->takesValue && text.size() > 2) {
                hasValue = true;
                value = text.substr(2);
            } else if (text.size() > 2) {
                option = nullptr; // "-hx": no options are bundled
            }
        }
        if (!option) return fail(UsageError::kUnknownOption, argument);
        if (option->id == OptionId::kFirstDay) firstDayAsTyped = typed;
        if (!option->takesValue && hasValue) return fail(UsageError::kUnwantedValue, argument);
        if (option->takesValue && !hasValue) {
            if (next == arguments.size()) return fail(UsageError::kMissingValue, argument);
            value = arguments[next++];
        }
        apply(option->id, value, typed);
    }

    void apply(OptionId id, View value, View typed) {
        switch (id) {
        case OptionId::kOutput:
            if (value.empty()) return fail(UsageError::kEmptyFolder, value);
            command.folderGiven = true;
            command.folder = value;
            return;
        case OptionId::kFirstDay:
            command.firstWeekday = weekdayFromText(value);
            if (command.firstWeekday < 0) fail(UsageError::kNotAWeekday, value);
            return;
        case OptionId::kPrintEdition: command.printEdition = true; return;
        case OptionId::kPaper:
            command.paper = paperFromText(value);
            if (command.paper == Paper::kA4OrLetter)
                return failOption(UsageError::kNotAPaper, typed, value);
            return printOption(typed);
        case OptionId::kWeekNumbers: command.weekNumbers = true; return printOption(typed);
        case OptionId::kWeekStart:
            command.weekStart = weekdayFromText(value);
            if (command.weekStart < 0) return failOption(UsageError::kNotAWeekStart, typed, value);
            weekStartOption = typed;
            return printOption(typed);
        case OptionId::kStartMonth:
            command.startMonth = monthFromText(value);
            if (command.startMonth < 0) return failOption(UsageError::kNotAMonth, typed, value);
            startMonthOption = typed;
            return printOption(typed);
        case OptionId::kLanguage:
            command.language = value;
            command.languageOption = typed;
            return printOption(typed);
        case OptionId::kHelp: command.action = Action::kHelp; return;
        case OptionId::kVersion: command.action = Action::kVersion; return;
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
        bool single = yearArguments == 1 && !sawRange;
        if (yearArguments == 0) return fail(UsageError::kNoYear, {});
        command.yearCount = mergeYearSpans(spans);
        if (command.yearCount > kMostYearsInARun) return fail(UsageError::kTooManyYears, {});
        if (command.firstWeekday >= 0 && !single)
            return fail(UsageError::kFirstDayNeedsOneYear, firstDayAsTyped);
        command.years = yearsOf(spans);
        command.folderPerYear = !single;
        checkPrintOptions();
    }

    // The first of the print edition's options given, named when --print-edition is not.
    void printOption(View typed) {
        if (firstPrintOption.empty()) firstPrintOption = typed;
    }

    void checkPrintOptions() {
        if (!firstPrintOption.empty() && !command.printEdition)
            return failOption(UsageError::kNeedsPrintEdition, firstPrintOption);
        if (command.weekNumbers && command.weekStart >= 0 && command.weekStart != 1)
            return failOption(UsageError::kWeekNumbersNeedMonday, weekStartOption);
        if (command.weekNumbers) command.weekStart = 1;
        if (command.startMonth > 0 && command.years.back() == INT_MAX)
            return failOption(UsageError::kStartMonthPastLastYear, startMonthOption);
    }

    const std::vector<Text>& arguments;
    std::size_t next = 0;
    Command<Char>& command;
    std::vector<YearSpan> spans;
    std::size_t yearArguments = 0;
    bool sawRange = false;
    View firstPrintOption;
    View weekStartOption;
    View startMonthOption;
    View firstDayAsTyped; // "-d" or "--first-day", for its message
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
