// The text of a day's events on its line: each event in the plan's order, its start time
// in front, the days of an event after its first marked as its continuation, cut at a
// word with "…" to the line's budget, and the count of those that did not fit. The
// budget is in the units of planner/text_width.h, since no writer can measure text for
// the plan; the count takes room of its own within it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Between two events, and before a continued one.
inline constexpr char kEventSeparator[] = " \u00B7 ";
inline constexpr char kContinuedMark[] = "\u2192 ";
inline constexpr char kCutMark[] = "\u2026";

struct DayEventText {
    std::string_view summary; // as the calendar gives it, any length, on any lines
    std::string_view time;    // the start as shown; empty for none
    bool continued;
};

struct EventLine {
    std::string text;
    int leftOut = 0; // drawn after the text as " +2"
};

// The units that the count " +N" takes.
int leftOutUnits(int leftOut);

// The line of `events`, in their order, within `budget` units with its count.
EventLine eventLineOf(const std::vector<DayEventText>& events, int budget);
