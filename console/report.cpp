/*
 * Builds the program's error messages and sends them to standard error through writeError. A
 * command line error is turned from its code into a message, filled in with the option and
 * argument at fault, and passed to the overload that takes a string, which prints it through
 * reportError and adds the line about help. A caller that uses reportError directly gets no such
 * line.
 */
#include "console/report.h"

#include "console/year_list.h"
#include "res/messages.h"

// Each line is one formatted text: fewer strings put together than with +.
void reportError(const std::string& message) {
    // The message goes in as an argument, not as the format, so a % in a file name is printed as
    // it stands.
    writeError(formatted("%s: %s\n", kConsoleName, message.c_str()));
}

void reportUsageError(const std::string& message) {
    reportError(message);
    writeError(formatted("%s\n", kConsoleTryHelp));
}

void reportUsageError(const Command<ArgumentChar>& command) {
    const char* message = nullptr;
    switch (command.error) {
    case UsageError::kNone: return;
    case UsageError::kUnknownOption: message = kConsoleUnknownOption; break;
    case UsageError::kMissingValue: message = kConsoleMissingValue; break;
    case UsageError::kUnwantedValue: message = kConsoleUnwantedValue; break;
    case UsageError::kNotAYear: message = kConsoleNotAYear; break;
    case UsageError::kReversedRange: message = kConsoleReversedRange; break;
    case UsageError::kEmptyFolder: message = kConsoleEmptyFolder; break;
    case UsageError::kNotAWeekday: message = kConsoleNotAWeekday; break;
    case UsageError::kNotAPaper: message = kConsoleNotAPaper; break;
    case UsageError::kNotAMonth: message = kConsoleNotAMonth; break;
    // Names no option or argument, so it returns here and skips the formatting at the end.
    case UsageError::kNoYear: return reportUsageError(kConsoleNoYear);
    case UsageError::kTooManyYears:
        // This message is filled with two numbers, not texts, so it too is formatted here; the
        // casts give both the one type its format expects.
        return reportUsageError(formatted(kConsoleTooManyYears,
                                          static_cast<long long>(command.yearCount),
                                          static_cast<long long>(kMostYearsInARun)));
    case UsageError::kFirstDayNeedsOneYear: message = kConsoleFirstDayNeedsOneYear; break;
    case UsageError::kStartMonthPastLastYear: message = kConsoleStartMonthPastLastYear; break;
    case UsageError::kNotAWeekend: message = kConsoleNotAWeekend; break;
    case UsageError::kNoPdfHere: message = kConsoleNoPdfHere; break;
#ifndef _WIN32
    // The native branch has no default, so a compiler that warns of unhandled enumerators can
    // point out a new one, which would otherwise reach the formatting with a null message.
    case UsageError::kNotADevice: message = kConsoleNotADevice; break;
    case UsageError::kDeviceAndPaper: message = kConsoleDeviceAndPaper; break;
    case UsageError::kNoTwoUpPaper: message = kConsoleNoTwoUpPaper; break;
    case UsageError::kEventsNeedRealYears: message = kConsoleEventsNeedRealYears; break;
    case UsageError::kEventsNeedRealWeekday: message = kConsoleEventsNeedRealWeekday; break;
    case UsageError::kNoCalendarsHere: return; // only on Windows
#else
    case UsageError::kNoCalendarsHere: message = kConsoleNoCalendarsHere; break;
    default: return; // only natively
#endif
    }
    // The option first where one is named, then the argument or its value.
    std::string option = shownText(command.badOption);
    std::string argument = shownText(command.badArgument);
    // The placeholders of a message must suit what the command carries: without an option the
    // argument fills the first, with one the option does and the argument fills the second.
    if (option.empty())
        reportUsageError(formatted(message, argument.c_str()));
    else
        reportUsageError(formatted(message, option.c_str(), argument.c_str()));
}
