#include "console/arguments.h"

#include <climits>
#include <string_view>

#include "console/ascii_text.h"
#include "console/weekday_name.h"
#include "console/year_list.h"

namespace {

enum class OptionId {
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
    char shortName; // 0: none
    const char* longName;
    bool takesValue;
    OptionId id;
};

const Option kOptions[] = {
    {'o', "output", true, OptionId::kOutput},
    {'d', "first-day", true, OptionId::kFirstDay},
    {0, "print-edition", false, OptionId::kPrintEdition},
    {0, "paper", true, OptionId::kPaper},
    {0, "week-numbers", false, OptionId::kWeekNumbers},
    {0, "week-start", true, OptionId::kWeekStart},
    {0, "start-month", true, OptionId::kStartMonth},
    {0, "lang", true, OptionId::kLanguage},
    {'h', "help", false, OptionId::kHelp},
    {0, "version", false, OptionId::kVersion},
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

template <class Char> class Reader {
public:
    explicit Reader(const std::vector<std::basic_string<Char>>& arguments) : arguments(arguments) {}

    Command<Char> read() {
        bool optionsEnded = false;
        for (next = 0; next < arguments.size() && !decided();) {
            const std::basic_string<Char>& argument = arguments[next++];
            if (!optionsEnded && isAsciiText(std::basic_string_view<Char>(argument), "--"))
                optionsEnded = true;
            else if (!optionsEnded && looksLikeOption(argument))
                readOption(argument);
            else
                readYears(argument);
        }
        if (!decided()) checkWhole();
        return command;
    }

private:
    bool decided() const {
        return command.error != UsageError::kNone || command.action != Action::kWrite;
    }

    void fail(UsageError error, const std::basic_string<Char>& argument) {
        command.error = error;
        command.badArgument = argument;
    }

    void failOption(UsageError error, const std::basic_string<Char>& option,
                    const std::basic_string<Char>& argument = {}) {
        fail(error, argument);
        command.badOption = option;
    }

    void readOption(const std::basic_string<Char>& argument) {
        std::basic_string_view<Char> text(argument);
        const Option* option = nullptr;
        bool hasValue = false;
        std::basic_string<Char> value;
        std::basic_string<Char> typed = argument.substr(0, 2);
        if (text[1] == '-') {
            std::size_t equals = text.find(static_cast<Char>('='));
            typed = argument.substr(0, equals);
            option = longOption(text.substr(2, equals == text.npos ? text.npos : equals - 2));
            if (equals != text.npos) {
                hasValue = true;
                value = std::basic_string<Char>(text.substr(equals + 1));
            }
        } else {
            option = shortOption(text[1]);
            if (option && option->takesValue && text.size() > 2) {
                hasValue = true;
                value = std::basic_string<Char>(text.substr(2));
            } else if (text.size() > 2) {
                option = nullptr; // "-hx": no options are bundled
            }
        }
        if (!option) return fail(UsageError::kUnknownOption, argument);
        if (option->id == OptionId::kFirstDay)
            firstDayAsTyped =
                text.substr(0, text[1] == '-' ? text.find(static_cast<Char>('=')) : 2);
        if (!option->takesValue && hasValue) return fail(UsageError::kUnwantedValue, argument);
        if (option->takesValue && !hasValue) {
            if (next == arguments.size()) return fail(UsageError::kMissingValue, argument);
            value = arguments[next++];
        }
        apply(option->id, value, typed);
    }

    void apply(OptionId id, const std::basic_string<Char>& value,
               const std::basic_string<Char>& typed) {
        std::basic_string_view<Char> text(value);
        switch (id) {
        case OptionId::kOutput:
            if (value.empty()) return fail(UsageError::kEmptyFolder, value);
            command.folderGiven = true;
            command.folder = value;
            return;
        case OptionId::kFirstDay:
            command.firstWeekday = weekdayFromText(std::basic_string_view<Char>(value));
            if (command.firstWeekday < 0) fail(UsageError::kNotAWeekday, value);
            return;
        case OptionId::kPrintEdition: command.printEdition = true; return;
        case OptionId::kPaper:
            command.paper = paperFromText(text);
            if (command.paper == Paper::kA4OrLetter)
                return failOption(UsageError::kNotAPaper, typed, value);
            return printOption(typed);
        case OptionId::kWeekNumbers: command.weekNumbers = true; return printOption(typed);
        case OptionId::kWeekStart:
            command.weekStart = weekdayFromText(text);
            if (command.weekStart < 0) return failOption(UsageError::kNotAWeekStart, typed, value);
            weekStartOption = typed;
            return printOption(typed);
        case OptionId::kStartMonth:
            command.startMonth = monthFromText(text);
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

    void readYears(const std::basic_string<Char>& argument) {
        YearSpan span;
        switch (readYearArgument(std::basic_string_view<Char>(argument), span)) {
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
    void printOption(const std::basic_string<Char>& typed) {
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

    const std::vector<std::basic_string<Char>>& arguments;
    std::size_t next = 0;
    Command<Char> command;
    std::vector<YearSpan> spans;
    std::size_t yearArguments = 0;
    bool sawRange = false;
    std::basic_string<Char> firstPrintOption;
    std::basic_string<Char> weekStartOption;
    std::basic_string<Char> startMonthOption;
    std::basic_string<Char> firstDayAsTyped; // "-d" or "--first-day", for its message
};

} // namespace

template <class Char>
Command<Char> readCommand(const std::vector<std::basic_string<Char>>& arguments) {
    return Reader<Char>(arguments).read();
}

template Command<char> readCommand(const std::vector<std::string>&);
template Command<wchar_t> readCommand(const std::vector<std::wstring>&);
