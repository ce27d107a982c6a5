// The events of calendar files placed on the days of twelve months, in the planner's time
// zone: each rule's instances from libical's icalrecur_iterator started near the months'
// first day and stopped after their last, with RDATE and EXDATE, and each instance that a
// RECURRENCE-ID moved or cancelled taken from its rule. An all-day event falls on its
// dates, a timed one on each local day it covers (one ending at midnight does not cover
// the next); an event shows once on a day however often it recurs there.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "planner/event_calendar.h"

// What the module's watch names when a rule takes too long: the file and a line being
// placed (one of those, where rules are followed side by side).
struct PlacementWatch {
    std::atomic<const char*> file{nullptr};
    std::atomic<int> line{0};
};

// Each event of `files` onto the days of `span`, appended to `placed`; its summaries and
// the order of the events are `placed`'s own. `zone` is the planner's.
void placeCalendarEvents(const std::vector<std::unique_ptr<CalendarFile>>& files,
                         icaltimezone* zone, const PlannerSpan& span, PlannerEvents& placed,
                         PlacementWatch& watch);
