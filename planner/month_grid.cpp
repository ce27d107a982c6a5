#include "planner/month_grid.h"

MonthGrid monthGrid(const PlanMonth& month, int weekStart, bool weekNumbers) {
    MonthGrid grid{};
    grid.month = month;
    grid.weekStart = weekStart;
    grid.firstColumn = (month.firstWeekday - weekStart + kDaysPerWeek) % kDaysPerWeek;
    int days = daysOf(month);
    grid.rows = (grid.firstColumn + days + kDaysPerWeek - 1) / kDaysPerWeek;
    for (int row = 0; weekNumbers && row < grid.rows; ++row) {
        // Every day of a row is in one week: the row's first day of this month tells it.
        int day = row == 0 ? 1 : row * kDaysPerWeek - grid.firstColumn + 1;
        grid.weeks[row] = weekOf(month, day, weekStart);
    }
    return grid;
}
