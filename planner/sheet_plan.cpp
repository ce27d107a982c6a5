#include "planner/sheet_plan.h"

#include <climits>

#include "pages/iso_week.h"
#include "planner/text_width.h"

namespace {

int yearLength(std::int32_t year) { return 337 + static_cast<int>(daysInFebruary(year)); }

// The year before the first has the length of the year 400 later, as every year has.
int previousYearLength(std::int32_t year) {
    return yearLength(year == INT32_MIN ? year + 399 : year - 1);
}

PlanMonth nextMonth(const PlanMonth& place) {
    int days = daysInMonth(place.month, place.year);
    int weekday = (place.firstWeekday + days) % kDaysPerWeek;
    if (place.month + 1 < kMonthsPerYear)
        return {place.month + 1,  place.year,
                weekday,          place.firstDayOfYear + days,
                place.yearLength, place.previousYearLength};
    return {0, place.year + 1, weekday, 0, yearLength(place.year + 1), place.yearLength};
}

bool isWeekend(int weekday) { return weekday == 0 || weekday == kDaysPerWeek - 1; }

LayoutNeeds needsOf(const PlannerOptions& options, const PrintLanguage& language) {
    LayoutNeeds needs;
    needs.weeksApart = options.weekStart >= 0;
    needs.weekNumbers = options.weekNumbers;
    for (const std::string& name : language.weekdays) {
        int units = textWidthUnits(name);
        if (units > needs.weekdayUnits) needs.weekdayUnits = units;
    }
    return needs;
}

class Planner {
public:
    Planner(const PlannerOptions& options, SheetPlan& plan) : options(options), plan(plan) {}

    void planMonth(const PlanMonth& month) {
        int days = daysInMonth(month.month, month.year);
        int secondSheet = plan.geometry.twoSheetMonths ? breakDay(month, days) : days + 1;
        PlanSheet* sheet = startSheet(month, false);
        int weekday = month.firstWeekday;
        int y = plan.geometry.linesTop;
        for (int day = 1; day <= days; ++day, weekday = nextWeekday(weekday)) {
            bool firstOnSheet = day == 1 || day == secondSheet;
            if (day == secondSheet) {
                sheet = startSheet(month, true);
                y = plan.geometry.linesTop;
            }
            PlanLine line{};
            line.day = day;
            line.weekday = weekday;
            line.weekend = isWeekend(weekday);
            line.weekStart = weekday == options.weekStart;
            y +=
                plan.geometry.pitch + (line.weekStart && !firstOnSheet ? plan.geometry.weekGap : 0);
            line.y = y;
            if (options.weekNumbers && (firstOnSheet || line.weekStart))
                line.week = isoWeek(month.firstDayOfYear + day - 1, weekday, month.yearLength,
                                    month.previousYearLength);
            sheet->lines.push_back(line);
        }
        // The room below the last day: lines for notes, at the same pitch.
        while (y + plan.geometry.pitch <= plan.geometry.linesBottom) {
            y += plan.geometry.pitch;
            PlanLine notes{};
            notes.y = y;
            sheet->lines.push_back(notes);
        }
    }

private:
    PlanSheet* startSheet(const PlanMonth& month, bool continued) {
        plan.sheets.push_back({month, continued, {}});
        return &plan.sheets.back();
    }

    // The first day of a month's second sheet: the middle, or with weeks set apart the
    // week start nearest it (the earlier of two as near).
    int breakDay(const PlanMonth& month, int days) const {
        int middle = (days + 1) / 2 + 1;
        if (options.weekStart < 0) return middle;
        int best = 0;
        for (int day = 2, weekday = nextWeekday(month.firstWeekday); day <= days;
             ++day, weekday = nextWeekday(weekday)) {
            int distance = day > middle ? day - middle : middle - day;
            int bestDistance = best > middle ? best - middle : middle - best;
            if (weekday == options.weekStart && (best == 0 || distance < bestDistance)) best = day;
        }
        return best;
    }

    const PlannerOptions& options;
    SheetPlan& plan;
};

} // namespace

PlanRefusal planSheets(std::int32_t year, int firstWeekday, const PlannerOptions& options,
                       SheetPlan& plan) {
    if (firstWeekday < 0 || firstWeekday >= kDaysPerWeek) return PlanRefusal::kFirstWeekday;
    if (options.startMonth < 0 || options.startMonth >= kMonthsPerYear)
        return PlanRefusal::kStartMonth;
    if (options.startMonth > 0 && year == INT32_MAX) return PlanRefusal::kPastLastYear;
    if (options.weekStart < -1 || options.weekStart >= kDaysPerWeek) return PlanRefusal::kWeekStart;
    if (options.weekNumbers && options.weekStart != 1) return PlanRefusal::kWeekNumbers;

    plan.options = options;
    plan.language = options.language ? options.language : &englishLanguage();
    plan.geometry = sheetGeometry(options.paper, needsOf(options, *plan.language));
    plan.sheets.clear();
    PlanMonth month{0, year, firstWeekday, 0, yearLength(year), previousYearLength(year)};
    for (int skipped = 0; skipped < options.startMonth; ++skipped)
        month = nextMonth(month);
    plan.first = month;
    Planner planner(options, plan);
    for (int planned = 0; planned < kMonthsPerYear; ++planned) {
        // Not past the last month: there may be no year after it.
        if (planned > 0) month = nextMonth(month);
        planner.planMonth(month);
    }
    plan.last = month;
    return PlanRefusal::kNone;
}
