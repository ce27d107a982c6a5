// A calendar file read into its events, every fault found with its line: the content lines
// of planner/content_lines.h, each property checked by libical, the values that place an
// event (DTSTART, DTEND, DURATION, RRULE, RDATE, EXDATE, RECURRENCE-ID) by the strict
// readers of planner/ical_time.h, every TZID found (planner/event_zones.h). VTODO,
// VJOURNAL, VALARM and the like are checked and passed over.
#pragma once

#include <libical/ical.h>

#include <memory>
#include <string>
#include <vector>

#include "planner/event_reader.h"
#include "planner/event_zones.h"
#include "planner/ical_time.h"

// A DATE or DATE-TIME value and its zone: null for a date, a floating time without the
// file's X-WR-TIMEZONE, or... UTC has libical's UTC zone.
struct EventTime {
    IcalTime value;
    icaltimezone* zone = nullptr;
};

struct CalendarEvent {
    int line;     // its BEGIN:VEVENT
    int ruleLine; // its RRULE's, or its own
    std::string uid;
    std::string summary;
    EventTime start;
    bool hasEnd = false; // DTEND
    EventTime end;
    bool hasDuration = false;
    struct icaldurationtype duration;
    // Held apart: libical's rule is nearly 3 KB of BY lists, most events have none.
    std::unique_ptr<struct icalrecurrencetype> rule;
    std::vector<EventTime> rdates;
    std::vector<EventTime> exdates;
    bool hasRecurrenceId = false;
    EventTime recurrenceId;
    bool cancelled = false;
};

struct CalendarFile {
    std::string name;
    bool holidays = false;
    std::vector<CalendarEvent> events;
    FileZones zones;
    icaltimezone* floating = nullptr; // X-WR-TIMEZONE's zone, for floating times
};

// Reads `source` into `file`; false with `fault` at the first fault.
bool readCalendarFile(const CalendarSource& source, CalendarFile& file, EventFault& fault);
