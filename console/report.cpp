#include "console/report.h"

#include <cstdarg>
#include <cstdio>

#include "res/messages.h"

std::string formatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list again;
    va_copy(again, arguments);
    int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(&text[0], text.size() + 1, format, again);
    va_end(again);
    return text;
}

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
