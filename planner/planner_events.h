// What falls on each day of the planner's twelve months and of the month on either side
// (which the small calendars show), from the calendar files of --events and --holidays:
// plain data, which the reader (planner/event_reader.h) fills and the plan places on the
// days' lines and in the grids.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kMinutesPerDay = 24 * 60;

// One event on one day. An event of several days is one of these on each of them.
struct PlannerEvent {
    std::int32_t year;
    int month; // 0 = January
    int day;   // 1 to 31
    // Its start that day, in minutes from midnight; -1 for an event of the whole day, or
    // one that began on an earlier day.
    int minute;
    bool continued; // a day of the event after its first
    bool dayOff;    // from a calendar of holidays: the day is drawn as the weekend
    int summary;    // in PlannerEvents::summaries
    int order;      // the event's place in its files, which keeps the plan's order stable
};

struct PlannerEvents {
    std::vector<std::string> summaries; // UTF-8
    std::vector<PlannerEvent> events;   // in any order
    // Each minute of a day as the start time is shown: "14:30", or the language's own
    // short form ("2:30 PM"). Empty when no event has a start time.
    std::vector<std::string> times;
};
