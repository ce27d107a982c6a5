// Where the planner puts a month on a sheet of its paper: the margins, the heading, the
// columns of a day's line and the pitch of the lines, every measure in whole hundredths
// of a millimetre, so that each writer draws it exactly (the style sheet in mm, the PDF
// in points).
#pragma once

#include "planner/paper.h"

// Narrow rule and wide rule: the lines one can write in are this far apart.
inline constexpr int kNarrowRule = 635;
inline constexpr int kWideRule = 870;

// The most days of a month that can begin a week below its first line.
inline constexpr int kMostWeekStartsInAMonth = 5;
inline constexpr int kMostDaysInAMonth = 31;

// A month's small calendar grid: its heading, a row of weekday names, up to six rows of
// weeks, each a column for the week's number (with week numbers) and one for each day.
struct GridGeometry {
    int titleHeight;
    int rowHeight;
    int weekColumn; // 0 without week numbers
    int cellWidth;
    int fontSize; // tenths of a point
    int titleFontSize;

    int width() const { return weekColumn + 7 * cellWidth; }
    int height() const { return titleHeight + 7 * rowHeight; }
};

struct SheetGeometry {
    PaperSize paper;
    int top; // margins: clear of the paper's edges, the left one of a two-hole punch too
    int right;
    int bottom;
    int left;
    int headingHeight; // the heading's line
    int headingGap;    // below it, above the first day's line
    int fontSize;      // the days' text, in tenths of a point
    int headingFontSize;
    // A day's line from the left margin: the week number's column (0 without week
    // numbers), the day's number set right in its column, a gap, the weekday's name and a
    // gap; the rule runs from there to the right margin.
    int weekColumn;
    int dayColumn;
    int dayGap;
    int weekdayColumn;
    int weekdayGap;
    int pitch;   // from one day's line to the next
    int weekGap; // more room above a week's first day, when weeks are set apart
    int rule;    // the rule's thickness, and a weekend day's
    int weekendRule;
    // A day's events, at the start of its rule in smaller type, within half of it: its
    // width, and the units of planner/text_width.h that the plan's text takes there. Set
    // by layOutEvents when events are placed; 0 without.
    int eventsFontSize;
    int eventsWidth;
    int eventsUnits;
    // Each month begins its lines below the heading; no line lies below linesBottom.
    int linesTop;
    int linesBottom;
    // No month of 31 days fits one sheet at narrow rule: each runs onto a second sheet.
    bool twoSheetMonths;

    // The overview: its grids in columns and rows, below a heading as a month's.
    GridGeometry overview;
    int overviewColumns;
    int overviewRows;
    int overviewColumnGap;
    int overviewRowGap;

    // The small calendars of the months before and after, on a month's first sheet: at
    // the right of the heading, or below it where the heading leaves too little room;
    // the lines of that sheet begin miniBand lower than linesTop. No calendars: 0.
    GridGeometry mini;
    int miniGap; // between the two
    int miniTop; // from the sheet's top
    int miniBand;

    int ruleLeft() const {
        return left + weekColumn + dayColumn + dayGap + weekdayColumn + weekdayGap;
    }
    int ruleRight() const { return paper.width - right; }
};

struct LayoutNeeds {
    bool weeksApart = false;    // a week's first day gets more room above it
    bool weekNumbers = false;   // a column for them
    int weekdayUnits = 3;       // the widest weekday name (planner/text_width.h)
    bool miniCalendars = false; // the months before and after on each month's first sheet
    int headingUnits = 14;      // the widest heading, "September 2025"
    int gridWeekdayUnits = 2;   // the widest of the grids' weekday names
};

// The layout of `paper`: the largest pitch, from narrow rule to wide rule, at which a
// month fits one sheet, or half a month when not even narrow rule lets a whole one fit;
// the small calendars' band included.
SheetGeometry sheetGeometry(Paper paper, const LayoutNeeds& needs);

// The pitches the layout chooses from: whole pixels of the style sheet (96 to the inch),
// which the browsers then set without rounding one line differently from the next.
int pixelPitch(int pixels);

// The measures of a day's events on the sheets of `sheet`.
void layOutEvents(SheetGeometry& sheet);
