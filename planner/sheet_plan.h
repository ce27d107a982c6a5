// The planner as a plan of its sheets, computed once and drawn by each writer: which days
// go on each sheet, where a month breaks, each line's place and what it shows, and the
// notes area below a month's last day. A writer adds nothing of its own but how a thing
// looks, so that a feature is planned once for every writer.
#pragma once

#include <cstdint>
#include <vector>

#include "planner/paper.h"
#include "planner/print_language.h"
#include "planner/sheet_geometry.h"

// What the planner can be asked for. Without any of it: twelve months from January, on
// A4 or Letter at the browser's settings, in English.
struct PlannerOptions {
    Paper paper = Paper::kA4OrLetter;
    bool weekNumbers = false;                // ISO 8601 weeks; they start on Monday
    int weekStart = -1;                      // the weekday that begins a week, set apart; -1: none
    int startMonth = 0;                      // the first month of twelve, 0 = January
    const PrintLanguage* language = nullptr; // null: English
};

// A month of the planner, and where its days fall.
struct PlanMonth {
    int month; // 0 = January
    std::int32_t year;
    int firstWeekday;   // of the month's 1st, 0 = Sunday
    int firstDayOfYear; // of the month's 1st, 0 = 1 January
    int yearLength;
    int previousYearLength;
};

// One ruled line of a month's sheet: a day's, or one of the notes area below the days.
struct PlanLine {
    int y;       // the rule's lower edge, from the sheet's top
    int day;     // 1 to 31; 0 on a line of the notes area
    int weekday; // 0 = Sunday
    int week;    // the week number shown on the line; 0 for none
    bool weekend;
    bool weekStart; // the first day of a week, with more room above it when weeks are apart
};

struct PlanSheet {
    PlanMonth month;
    bool continued; // the month's second sheet, under its heading again
    std::vector<PlanLine> lines;
};

struct SheetPlan {
    SheetGeometry geometry;
    PlannerOptions options;
    const PrintLanguage* language; // never null
    PlanMonth first;
    PlanMonth last;
    std::vector<PlanSheet> sheets;
};

enum class PlanRefusal {
    kNone,
    kFirstWeekday, // not 0 to 6
    kStartMonth,   // not 0 to 11
    kPastLastYear, // a start month after January in the year 2147483647
    kWeekStart,    // not -1 to 6
    kWeekNumbers,  // week numbers with weeks that do not start on Monday
};

// The plan of the planner for twelve months from `options.startMonth` of `year` on, into
// the next year, 1 January of `year` falling on `firstWeekday`.
PlanRefusal planSheets(std::int32_t year, int firstWeekday, const PlannerOptions& options,
                       SheetPlan& plan);
