// The papers the print edition can name, and where a month's sheet puts its lines on
// each: whole hundredths of a millimetre, so that the style sheet writes them exactly.
#pragma once

enum class Paper { kA4OrLetter, kA4, kLetter, kA5, kHalfLetter, kLegal };

// The name a paper goes by on the command line ("a4", "half-letter"); its size for the
// style sheet's @page rule ("148mm 210mm"); null for kA4OrLetter, which names none.
const char* paperName(Paper paper);
const char* paperCssSize(Paper paper);

struct SheetGeometry {
    int width; // the paper's, in hundredths of a millimetre
    int height;
    int top; // clear of the paper's edges; the left one clear of a two-hole punch too
    int right;
    int bottom;
    int left;
    int headingHeight; // the heading's line
    int headingGap;    // below the heading
    int fontSize;      // the days' text, in tenths of a point
    int headingFontSize;
    int pitch;   // from one day's line to the next
    int weekGap; // more room above the first day of a week, when weeks are set apart
};

// The layout of `paper`: the largest pitch at which a 31-day month fits one sheet, with
// room for the most week starts such a month can have when `weeksApart`.
SheetGeometry sheetGeometry(Paper paper, bool weeksApart);

// The most days of a month that can begin a week below its first line.
inline constexpr int kMostWeekStartsInAMonth = 5;
inline constexpr int kMostDaysInAMonth = 31;
