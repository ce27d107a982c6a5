// The planner as a plan of its sheets, computed once and drawn by each writer: which days
// go on each sheet, where a month breaks, each line's place and what it shows, the notes
// area below a month's last day, the overview's grids and the small calendars. A writer
// adds nothing of its own but how a thing looks, so that a feature is planned once for
// every writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planner/month_grid.h"
#include "planner/paper.h"
#include "planner/plan_month.h"
#include "planner/planner_events.h"
#include "planner/print_language.h"
#include "planner/sheet_geometry.h"

// Saturday and Sunday, as weekday bits (1 << weekday, 0 = Sunday).
inline constexpr unsigned kSaturdayAndSunday = 1u << 0 | 1u << 6;

// What the planner can be asked for. Without any of it: twelve months from January, on
// A4 or Letter at the browser's settings, in English.
struct PlannerOptions {
    Paper paper = Paper::kA4OrLetter;
    bool weekNumbers = false; // by the rule of weeks from weekStart (pages/week_number.h)
    int weekStart = -1;       // the weekday that begins a week, set apart; -1: none
    int startMonth = 0;       // the first month of twelve, 0 = January
    unsigned weekend = kSaturdayAndSunday; // the weekdays drawn as the weekend, a bit each
    bool overview = false;                 // a sheet of the twelve months' grids before them
    bool miniCalendars = false; // the months before and after on each month's first sheet
    bool duplex = false;        // for both sides: every second sheet's margins mirrored
    const PrintLanguage* language = nullptr; // null: English
};

// One ruled line of a month's sheet: a day's, or one of the notes area below the days.
struct PlanLine {
    int y;       // the rule's lower edge, from the sheet's top
    int day;     // 1 to 31; 0 on a line of the notes area
    int weekday; // 0 = Sunday
    int week;    // the week number shown on the line; 0 for none
    bool weekend;
    bool weekStart; // the first day of a week, with more room above it when weeks are apart
    bool dayOff;    // a holiday: drawn as the weekend is
    // The day's events at the start of its line, in smaller type, as the writers set them:
    // cut to the line's budget (SheetGeometry::eventsUnits), and how many were left out
    // ("+2"). All-day events first, the holidays among them first, then by start time;
    // planner/event_line.h says how each is written.
    std::string events;
    int eventsLeftOut;
};

// A month's grid on a sheet, at its top left corner, linking to the month's first sheet.
struct PlanGrid {
    MonthGrid grid;
    int x;
    int y;
    int target; // the index of the month's first sheet in SheetPlan::sheets; -1: none
    // The days off (holidays) and the days with other events, a bit each: 1 << day.
    std::uint32_t daysOff;
    std::uint32_t daysWithEvents;
};

enum class SheetKind { kOverview, kMonth };

struct PlanSheet {
    SheetKind kind;
    PlanMonth month; // a month's sheet's
    bool continued;  // the month's second sheet, under its heading again
    int linesTop;    // the day lines begin below it
    int shift;       // across, on the back of a sheet printed on both sides: its margins mirrored
    std::vector<PlanLine> lines;
    std::vector<PlanGrid> grids; // the overview's twelve, or the small calendars
};

struct SheetPlan {
    SheetGeometry geometry;
    PlannerOptions options;
    PrintLanguage english; // the names without options.language
    int gridWeekStart;     // the grids' first column: the week start, or Monday
    PlanMonth first;
    PlanMonth last;
    int overview; // the index of the overview sheet; -1: none
    std::vector<PlanSheet> sheets;

    // The overview's heading: its year, or the two years a start month spans, as
    // "2025 - 2026", in any language.
    std::int32_t overviewYears[2];

    const PrintLanguage& language() const { return options.language ? *options.language : english; }
    bool isWeekend(int weekday) const { return (options.weekend >> weekday & 1u) != 0; }
};

enum class PlanRefusal {
    kNone,
    kFirstWeekday, // not 0 to 6
    kStartMonth,   // not 0 to 11
    kPastLastYear, // a start month after January in the year 2147483647
    kWeekStart,    // not -1 to 6
    kWeekNumbers,  // week numbers with no week start
    kWeekend,      // a bit beyond Saturday's
};

// The plan of the planner for twelve months from `options.startMonth` of `year` on, into
// the next year, 1 January of `year` falling on `firstWeekday`.
PlanRefusal planSheets(std::int32_t year, int firstWeekday, const PlannerOptions& options,
                       SheetPlan& plan);

// The events of --events and --holidays onto the planned days: each day's line gets its
// text and count and is marked a day off for a holiday, each grid its days marked. Apart
// from planSheets, so that a build that reads no calendar files carries none of it.
void placeEvents(const PlannerEvents& events, SheetPlan& plan);
