/*
 * Turns a year and its options into sheets: an overview if asked for, then twelve months on one or
 * two sheets each, with their lines, grids and link targets placed. planSheets refuses bad
 * options, then hands the plan to Planner, which works out the months, has the geometry sized for
 * their widest names and lays out the sheets in order. Grids come last, because their targets are
 * the sheet numbers recorded in firstSheets while the months are laid out.
 */
#include "planner/sheet_plan.h"

#include <climits>

#include "planner/text_width.h"

namespace {

// The characters the year takes in a heading, a minus sign included: -2147483648 gives 11. It is
// widened to 64 bits before its sign is turned, as that value has no positive in 32.
int digitsOf(std::int32_t year) {
    int digits = year < 0 ? 2 : 1;
    for (std::int64_t rest = year < 0 ? -static_cast<std::int64_t>(year) : year; rest >= 10;
         rest /= 10)
        ++digits;
    return digits;
}

class Planner {
public:
    Planner(const PlannerOptions& options, SheetPlan& plan) : options(options), plan(plan) {}

    // The months must be known before needs() measures their headings, and the geometry before
    // planMonth places a line. A start month of 8 takes September to the next August, so
    // overviewYears then holds two different years.
    void planYear(std::int32_t year, int firstWeekday) {
        PlanMonth month = januaryOf(year, firstWeekday);
        for (int skipped = 0; skipped < options.startMonth; ++skipped)
            month = nextMonth(month);
        for (int planned = 0; planned < kMonthsPerYear; ++planned) {
            // Not past the last month: there may be no year after it.
            if (planned > 0) month = nextMonth(month);
            months[planned] = month;
        }
        plan.first = months[0];
        plan.last = months[kMonthsPerYear - 1];
        plan.overviewYears[0] = plan.first.year;
        plan.overviewYears[1] = plan.last.year;
        plan.geometry = sheetGeometry(options.paper, needs());
        plan.sheets.clear();
        plan.overview = -1;
        if (options.overview) {
            plan.overview = 0;
            plan.sheets.push_back({SheetKind::kOverview, months[0], false, 0, 0, {}, {}});
        }
        for (int k = 0; k < kMonthsPerYear; ++k) {
            firstSheets[k] = static_cast<int>(plan.sheets.size());
            planMonth(months[k]);
        }
        if (options.overview) planOverview();
        if (options.miniCalendars) planMinis();
        // The back of a sheet has its punched edge on the right.
        for (std::size_t at = 1; options.duplex && at < plan.sheets.size(); at += 2)
            plan.sheets[at].shift = plan.geometry.right - plan.geometry.left;
    }

private:
    // Starts from the defaults of LayoutNeeds and only raises the widths, so short names never
    // narrow a column below them.
    LayoutNeeds needs() const {
        LayoutNeeds needs;
        needs.weeksApart = options.weekStart >= 0;
        needs.weekNumbers = options.weekNumbers;
        needs.miniCalendars = options.miniCalendars;
        for (const std::string& name : plan.language().weekdays) {
            int units = textWidthUnits(name);
            if (units > needs.weekdayUnits) needs.weekdayUnits = units;
        }
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            int units = textWidthUnits(plan.language().gridWeekday(weekday));
            if (units > needs.gridWeekdayUnits) needs.gridWeekdayUnits = units;
        }
        for (const PlanMonth& month : months) {
            int units = textWidthUnits(plan.language().beforeYear[month.month]) +
                        digitsOf(month.year) +
                        textWidthUnits(plan.language().afterYear[month.month]);
            if (units > needs.headingUnits) needs.headingUnits = units;
        }
        return needs;
    }

    void planMonth(const PlanMonth& month) {
        const SheetGeometry& sheet = plan.geometry;
        int days = daysOf(month);
        int secondSheet = sheet.twoSheetMonths ? breakDay(month, days) : days + 1;
        int y = sheet.linesTop + (options.miniCalendars ? sheet.miniBand : 0);
        PlanSheet* page = startSheet(month, false, y);
        int weekday = month.firstWeekday;
        for (int day = 1; day <= days; ++day, weekday = nextWeekday(weekday)) {
            bool firstOnSheet = day == 1 || day == secondSheet;
            if (day == secondSheet) {
                // The small calendars stand on the first sheet alone, so the second starts without
                // their band.
                y = sheet.linesTop;
                page = startSheet(month, true, y);
            }
            PlanLine line{};
            line.day = day;
            line.weekday = weekday;
            line.weekend = plan.isWeekend(weekday);
            line.weekStart = weekday == options.weekStart;
            // y moves before it is stored, so a line's y is the foot of its pitch. A sheet's first
            // line gets no week gap, having no line above to be set apart from.
            y += sheet.pitch + (line.weekStart && !firstOnSheet ? sheet.weekGap : 0);
            line.y = y;
            if (options.weekNumbers && (firstOnSheet || line.weekStart))
                line.week = weekOf(month, day, options.weekStart);
            page->lines.push_back(line);
        }
        // The room below the last day: lines for notes, at the same pitch.
        while (y + sheet.pitch <= sheet.linesBottom) {
            y += sheet.pitch;
            PlanLine notes{};
            notes.y = y;
            page->lines.push_back(notes);
        }
    }

    // The pointer holds only until the next sheet is added, which may move the sheets in memory;
    // planMonth takes a new one at the break.
    PlanSheet* startSheet(const PlanMonth& month, bool continued, int linesTop) {
        plan.sheets.push_back({SheetKind::kMonth, month, continued, linesTop, 0, {}, {}});
        return &plan.sheets.back();
    }

    // The first day of a month's second sheet: the middle, or with weeks set apart the
    // week start nearest it (the earlier of two as near).
    int breakDay(const PlanMonth& month, int days) const {
        // 31 days give 17, leaving 16 on the first sheet. With weeks from Monday and the 1st a
        // Wednesday, Mondays fall on 6, 13, 20 and 27; the 20th is 3 days off and the 13th 4, so
        // the first sheet takes 19 days.
        int middle = (days + 1) / 2 + 1;
        if (options.weekStart < 0) return middle;
        // 0 means none found yet. Days 2 to 28 hold every weekday, so a week start is always
        // found.
        int best = 0;
        for (int day = 2; day <= days; ++day) {
            int distance = day > middle ? day - middle : middle - day;
            int bestDistance = best > middle ? best - middle : middle - best;
            if (weekdayOf(month, day) == options.weekStart &&
                (best == 0 || distance < bestDistance))
                best = day;
        }
        return best;
    }

    PlanGrid gridOf(const PlanMonth& month, int x, int y, int target) const {
        return {monthGrid(month, plan.gridWeekStart, options.weekNumbers), x, y, target, 0, 0};
    }

    // Three across and four down, from the sheet's margins to its last line, at equal
    // steps.
    void planOverview() {
        const SheetGeometry& sheet = plan.geometry;
        const GridGeometry& grid = sheet.overview;
        PlanSheet& overview = plan.sheets[plan.overview];
        for (int k = 0; k < kMonthsPerYear; ++k) {
            int column = k % sheet.overviewColumns, row = k / sheet.overviewColumns;
            int x = sheet.left + column * (grid.width() + sheet.overviewColumnGap);
            int y = sheet.linesTop + row * (grid.height() + sheet.overviewRowGap);
            overview.grids.push_back(gridOf(months[k], x, y, firstSheets[k]));
        }
    }

    // The months before and after, at the right margin, on each month's first sheet. The
    // month before the first and after the last are shown too, as there is one.
    void planMinis() {
        const SheetGeometry& sheet = plan.geometry;
        int right = sheet.paper.width - sheet.right;
        int next = right - sheet.mini.width();
        int previous = next - sheet.miniGap - sheet.mini.width();
        for (int k = 0; k < kMonthsPerYear; ++k) {
            PlanSheet& page = plan.sheets[firstSheets[k]];
            const PlanMonth& month = months[k];
            // No month lies before this one in 32-bit years, and previousMonth may not be asked
            // for it. A neighbour outside the twelve is drawn with target -1, having no sheet to
            // lead to.
            if (!(month.month == 0 && month.year == INT32_MIN))
                page.grids.push_back(gridOf(previousMonth(month), previous, sheet.miniTop,
                                            k > 0 ? firstSheets[k - 1] : -1));
            if (!(month.month == 11 && month.year == INT32_MAX))
                page.grids.push_back(gridOf(nextMonth(month), next, sheet.miniTop,
                                            k + 1 < kMonthsPerYear ? firstSheets[k + 1] : -1));
        }
    }

    const PlannerOptions& options;
    SheetPlan& plan;
    PlanMonth months[kMonthsPerYear];
    int firstSheets[kMonthsPerYear];
};

} // namespace

// Checks everything before touching the plan, so a refusal leaves it as it was. Week numbers need
// a week start to count from, and a start month after January needs a year after this one.
PlanRefusal planSheets(std::int32_t year, int firstWeekday, const PlannerOptions& options,
                       SheetPlan& plan) {
    if (firstWeekday < 0 || firstWeekday >= kDaysPerWeek) return PlanRefusal::kFirstWeekday;
    if (options.startMonth < 0 || options.startMonth >= kMonthsPerYear)
        return PlanRefusal::kStartMonth;
    if (options.startMonth > 0 && year == INT32_MAX) return PlanRefusal::kPastLastYear;
    if (options.weekStart < -1 || options.weekStart >= kDaysPerWeek) return PlanRefusal::kWeekStart;
    if (options.weekNumbers && options.weekStart < 0) return PlanRefusal::kWeekNumbers;
    if (options.weekend >> kDaysPerWeek != 0) return PlanRefusal::kWeekend;

    // The plan's own settings come before planYear, which reads the language, the weekend and the
    // grids' week start from it.
    plan.options = options;
    if (!options.language) plan.english = englishLanguage();
    // The grids need a first column even when weeks are not set apart: Monday then.
    plan.gridWeekStart = options.weekStart >= 0 ? options.weekStart : 1;
    Planner(options, plan).planYear(year, firstWeekday);
    return PlanRefusal::kNone;
}
