/*
 * The calendar files are read whole, in the order given, before the events module is opened and
 * asked once to place their events on the years of the run. The request carries the texts, the
 * time zone and the language; the spans, one a year, follow the order of `command.years`. The
 * first step to fail reports its error and ends the load with false.
 */
#include "console/calendar_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/formatted.h"
#include "console/program_module.h"
#include "console/report.h"
#include "planner/event_reader.h"
#include "res/messages.h"

namespace {

// A calendar of 100,000 events is about 20 MiB.
constexpr std::size_t kMostCalendarBytes = 64u << 20;

enum class ReadResult { kRead, kFailed, kTooLarge };

// Appends to `bytes`, so the caller passes it empty; `error` is set only with kFailed. On kFailed
// or kTooLarge, `bytes` may hold what was read until then.
ReadResult readWhole(const std::string& name, std::string& bytes, int& error) {
    int file = name == "-" ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        error = errno;
        return ReadResult::kFailed;
    }
    ReadResult result = ReadResult::kRead;
    char buffer[65536];
    for (;;) {
        ssize_t got = read(file, buffer, sizeof buffer);
        // A signal that came before any data is no failure: the read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            result = ReadResult::kFailed;
            break;
        }
        if (got == 0) break;
        // Tested before appending, so exactly 67,108,864 bytes still pass and one more does not.
        if (bytes.size() + static_cast<std::size_t>(got) > kMostCalendarBytes) {
            result = ReadResult::kTooLarge;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (file != STDIN_FILENO) close(file);
    return result;
}

} // namespace

bool loadCalendarEvents(const Command<ArgumentChar>& command, std::vector<PlannerEvents>& events) {
    EventRequest request;
    for (const CalendarArgument<char>& calendar : command.calendars) {
        CalendarSource source{calendar.file, {}, calendar.holidays};
        int error = 0;
        switch (readWhole(calendar.file, source.text, error)) {
        case ReadResult::kRead: break;
        case ReadResult::kFailed:
            reportError(formatted(kConsoleCannotReadCalendar, calendar.file.c_str(),
                                  systemErrorText(static_cast<unsigned long>(error)).c_str()));
            return false;
        case ReadResult::kTooLarge:
            reportError(formatted(kConsoleCalendarTooLarge, calendar.file.c_str()));
            return false;
        }
        request.files.push_back(std::move(source));
    }
    request.timeZone = command.timeZone;
    // The option as typed tells whether a language was given, so even an empty tag reaches the
    // request.
    if (!command.languageOption.empty()) request.language = command.language;

    // Static, so the module object is not destroyed on return, while the caller goes on using
    // `events`.
    static ProgramModule module;
    std::string reason;
    if (!module.open("events", reason)) {
        reportError(
            formatted(kConsoleEventsNeedModule, reason.c_str(), MONTHWRIGHT_LIBICAL_PACKAGE));
        return false;
    }
    auto read = reinterpret_cast<ReadEventsFunction>(module.function(kReadEventsFunction));
    if (!read) {
        reportError(
            formatted(kConsoleEventsNeedModule, kReadEventsFunction, MONTHWRIGHT_LIBICAL_PACKAGE));
        return false;
    }
    std::vector<PlannerSpan> spans;
    for (std::int32_t year : command.years)
        spans.push_back({year, command.startMonth});
    EventFault fault;
    if (read(request, spans, events, fault)) return true;
    // A fault that names no file is reported by its text alone; the line is named only when above
    // 0.
    if (fault.file.empty())
        reportError(fault.what);
    else if (fault.line > 0)
        reportError(
            formatted(kConsoleCalendarFault, fault.file.c_str(), fault.line, fault.what.c_str()));
    else
        reportError(formatted(kConsoleCalendarFileFault, fault.file.c_str(), fault.what.c_str()));
    return false;
}
