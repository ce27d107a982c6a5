#include "console/report.h"

#include "console/year_list.h"
#include "res/messages.h"

// Each line is one formatted text: fewer strings put together than with +.
void reportError(const std::string& message) {
    writeError(formatted("%s: %s\n", kConsoleName, message.c_str()));
}

void reportUsageError(const std::string& message) {
    reportError(message);
    writeError(formatted("%s\n", kConsoleTryHelp));
}

namespace {

void reportOptionValue(const char* format, const Command<ArgumentChar>& command) {
    reportUsageError(formatted(format, shownText(command.badOption).c_str(),
                               shownText(command.badArgument).c_str()));
}

} // namespace

void reportUsageError(const Command<ArgumentChar>& command) {
    const char* bad = nullptr;
    std::string shown = shownText(command.badArgument);
    const char* argument = shown.c_str();
    switch (command.error) {
    case UsageError::kNone: return;
    case UsageError::kUnknownOption: bad = kConsoleUnknownOption; break;
    case UsageError::kMissingValue: bad = kConsoleMissingValue; break;
    case UsageError::kUnwantedValue: bad = kConsoleUnwantedValue; break;
    case UsageError::kNotAYear: bad = kConsoleNotAYear; break;
    case UsageError::kReversedRange: bad = kConsoleReversedRange; break;
    case UsageError::kNotAWeekday: bad = kConsoleNotAWeekday; break;
    case UsageError::kEmptyFolder: return reportUsageError(kConsoleEmptyFolder);
    case UsageError::kNoYear: return reportUsageError(kConsoleNoYear);
    case UsageError::kTooManyYears:
        return reportUsageError(formatted(kConsoleTooManyYears,
                                          static_cast<long long>(command.yearCount),
                                          static_cast<long long>(kMostYearsInARun)));
    case UsageError::kFirstDayNeedsOneYear: bad = kConsoleFirstDayNeedsOneYear; break;
    case UsageError::kNotAPaper: return reportOptionValue(kConsoleNotAPaper, command);
    case UsageError::kNotAWeekStart: return reportOptionValue(kConsoleNotAWeekStart, command);
    case UsageError::kNotAMonth: return reportOptionValue(kConsoleNotAMonth, command);
    case UsageError::kNeedsPrintEdition: bad = kConsoleNeedsPrintEdition; break;
    case UsageError::kWeekNumbersNeedMonday: bad = kConsoleWeekNumbersNeedMonday; break;
    case UsageError::kStartMonthPastLastYear: bad = kConsoleStartMonthPastLastYear; break;
    }
    if (!command.badOption.empty()) {
        return reportUsageError(formatted(bad, shownText(command.badOption).c_str()));
    }
    reportUsageError(formatted(bad, argument));
}
