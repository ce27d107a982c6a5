// The calendar files of --events and --holidays, natively: each read whole ("-" from
// standard input), then read and placed on the days of every year of the run by the
// module monthwright-events.so, before anything is written.
#pragma once

#include <vector>

#include "console/arguments.h"
#include "console/system.h"
#include "planner/planner_events.h"

// What falls on each day of every year of `command`, one PlannerEvents a year in its
// order; false, when a file cannot be read or has a fault, which it has reported.
bool loadCalendarEvents(const Command<ArgumentChar>& command, std::vector<PlannerEvents>& events);
