// The calendar files of --events and --holidays read and placed on the planner's days:
// the module monthwright-events.so, which links libical and ICU, opened by the program
// only when one of those options is given (console/program_module.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planner/planner_events.h"

struct CalendarSource {
    std::string name; // as the command line gave it, for the messages ("-": standard input)
    std::string text; // the file's bytes
    bool holidays;    // --holidays: every event marks its days as days off
};

struct EventRequest {
    std::vector<CalendarSource> files;
    std::string timeZone; // --time-zone; empty: TZ, else /etc/localtime, else UTC
    std::string language; // --lang's tag, for the start times' own form; empty: 14:30
};

// Twelve months from `startMonth` (0 = January) of `year`; their events are placed with
// those of the month on either side.
struct PlannerSpan {
    std::int32_t year;
    int startMonth;
};

// What is wrong, and where: "holidays.ics:12: DTSTART is not a date". `line` 0 for the
// file as a whole; no file for the planner's time zone, `what` then saying all.
struct EventFault {
    std::string file;
    int line = 0;
    std::string what;
};

// The module's function, found by this name: every file read, then what falls on the days
// of each span, into `placed` (one for each span). False, with `fault`, when a file is
// not iCalendar or has a fault, or a zone is unknown: then nothing is placed.
inline constexpr char kReadEventsFunction[] = "monthwrightReadEvents";
using ReadEventsFunction = bool (*)(const EventRequest& request,
                                    const std::vector<PlannerSpan>& spans,
                                    std::vector<PlannerEvents>& placed, EventFault& fault);

// The years whose days the reader places (libical follows a rule no further than 2582;
// iCalendar has no year 0).
inline constexpr std::int32_t kFirstEventYear = 1;
inline constexpr std::int32_t kLastEventYear = 2582;
