// The events placed on a plan's days (planner/sheet_plan.h).
#include <algorithm>
#include <map>

#include "planner/event_line.h"
#include "planner/sheet_plan.h"

namespace {

using DayEvents = std::vector<const PlannerEvent*>;

// Orders one day's events by start minute, then days off ahead of others at the same minute, then
// by their place in the files.
bool comesBefore(const PlannerEvent* a, const PlannerEvent* b) {
    if (a->minute != b->minute) return a->minute < b->minute; // -1, all day, first
    if (a->dayOff != b->dayOff) return a->dayOff;
    return a->order < b->order;
}

// A month's events by day, and its days marked.
struct MonthEvents {
    // Indexed by the day itself, so slot 0 stays empty. The pointers lead into the caller's event
    // vector, which must not change while they are in use.
    DayEvents days[kMostDaysInAMonth + 1];
    // Bit d stands for day d, up to bit 31 for the 31st.
    std::uint32_t daysOff = 0;
    std::uint32_t daysWithEvents = 0;
};

using Key = std::pair<std::int32_t, int>; // year, month

void placeLine(const PlannerEvents& events, const DayEvents& today, int budget, PlanLine& line) {
    std::vector<DayEventText> texts;
    for (const PlannerEvent* event : today) {
        if (event->dayOff) line.dayOff = true;
        std::string_view time;
        // An event with no minute, or one past the end of the table, goes without a time; an empty
        // table drops them all.
        if (event->minute >= 0 && event->minute < static_cast<int>(events.times.size()))
            time = events.times[event->minute];
        texts.push_back({events.summaries[event->summary], time, event->continued});
    }
    EventLine placed = eventLineOf(texts, budget);
    line.events = std::move(placed.text);
    line.eventsLeftOut = placed.leftOut;
}

} // namespace

// Groups the events by month and day first, then looks the grids and the sheets' lines up in that
// map. The measures come before both, as the lines take eventsUnits for their budget.
void placeEvents(const PlannerEvents& events, SheetPlan& plan) {
    layOutEvents(plan.geometry);
    std::map<Key, MonthEvents> months;
    for (const PlannerEvent& event : events.events) {
        // Both values index arrays below, so an event outside their ranges is passed over.
        if (event.day < 1 || event.day > kMostDaysInAMonth || event.summary < 0 ||
            event.summary >= static_cast<int>(events.summaries.size()))
            continue;
        MonthEvents& month = months[{event.year, event.month}];
        month.days[event.day].push_back(&event);
        (event.dayOff ? month.daysOff : month.daysWithEvents) |= 1u << event.day;
    }
    for (auto& entry : months) {
        for (DayEvents& day : entry.second.days)
            std::stable_sort(day.begin(), day.end(), comesBefore);
    }
    auto find = [&months](const PlanMonth& month) -> const MonthEvents* {
        auto found = months.find({month.year, month.month});
        return found == months.end() ? nullptr : &found->second;
    };
    for (PlanSheet& sheet : plan.sheets) {
        for (PlanGrid& grid : sheet.grids) {
            if (const MonthEvents* month = find(grid.grid.month)) {
                grid.daysOff = month->daysOff;
                grid.daysWithEvents = month->daysWithEvents;
            }
        }
        const MonthEvents* month = sheet.kind == SheetKind::kMonth ? find(sheet.month) : nullptr;
        if (!month) continue;
        for (PlanLine& line : sheet.lines) {
            if (line.day > 0 && !month->days[line.day].empty())
                placeLine(events, month->days[line.day], plan.geometry.eventsUnits, line);
        }
    }
}
