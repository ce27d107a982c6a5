// A month as a small calendar grid: a row a week, a column a weekday from the week's
// first day, each row with its week number. Pure arithmetic, for the overview and the
// small calendars of the neighbouring months.
#pragma once

#include "pages/calendar.h"
#include "planner/plan_month.h"

inline constexpr int kMostGridRows = 6;

struct MonthGrid {
    PlanMonth month;
    int weekStart;            // the weekday of the first column, 0 = Sunday
    int firstColumn;          // the 1st's column, 0 to 6
    int rows;                 // the weeks the month touches, 4 to 6
    int weeks[kMostGridRows]; // each row's week number; 0 without week numbers
};

// The grid of `month`, its columns from `weekStart`, its rows' week numbers by the rule
// of weeks from that day (pages/week_number.h) when `weekNumbers`.
MonthGrid monthGrid(const PlanMonth& month, int weekStart, bool weekNumbers);

// Where the month's `day` (1 = the 1st) falls in the grid.
inline int gridRow(const MonthGrid& grid, int day) { return (grid.firstColumn + day - 1) / 7; }
inline int gridColumn(const MonthGrid& grid, int day) { return (grid.firstColumn + day - 1) % 7; }

// The weekday of a column.
inline int columnWeekday(const MonthGrid& grid, int column) {
    return (grid.weekStart + column) % kDaysPerWeek;
}
