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
    // Each month begins its lines below the heading; no line lies below linesBottom.
    int linesTop;
    int linesBottom;
    // No month of 31 days fits one sheet at narrow rule: each runs onto a second sheet.
    bool twoSheetMonths;

    int ruleLeft() const {
        return left + weekColumn + dayColumn + dayGap + weekdayColumn + weekdayGap;
    }
    int ruleRight() const { return paper.width - right; }
};

struct LayoutNeeds {
    bool weeksApart = false;  // a week's first day gets more room above it
    bool weekNumbers = false; // a column for them
    int weekdayUnits = 3;     // the widest weekday name (planner/text_width.h)
};

// The layout of `paper`: the largest pitch, from narrow rule to wide rule, at which a
// month fits one sheet, or half a month when not even narrow rule lets a whole one fit.
SheetGeometry sheetGeometry(Paper paper, const LayoutNeeds& needs);

// The pitches the layout chooses from: whole pixels of the style sheet (96 to the inch),
// which the browsers then set without rounding one line differently from the next.
int pixelPitch(int pixels);
