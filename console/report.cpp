#include "console/report.h"

#include "res/messages.h"

void reportError(const std::string& message) {
    writeError(std::string(kConsoleName) + ": " + message + "\n");
}

void reportUsageError(const std::string& message) {
    reportError(message);
    writeError(std::string(kConsoleTryHelp) + "\n");
}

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
        return reportUsageError(
            formatted(kConsoleTooManyYears, static_cast<long long>(command.yearCount)));
    case UsageError::kFirstDayNeedsOneYear: bad = kConsoleFirstDayNeedsOneYear; break;
    }
    reportUsageError(formatted(bad, argument));
}
