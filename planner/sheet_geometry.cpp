#include "planner/sheet_geometry.h"

namespace {

// Printers leave the outer 4 to 6 mm blank; 12 mm keeps the ink 10 mm clear with room
// for the browsers' rounding. A two-hole punch (ISO 838) makes holes 6 mm across, their
// centres 12 mm from the left edge: up to 16 mm with a millimetre's tolerance.
constexpr int kEdge = 1200;
constexpr int kPunchedEdge = 1800;
// What the browsers may round up over a sheet's height, kept free so that a month never
// spills onto a sheet more.
constexpr int kSlack = 300;

// Half a month, as the plan breaks one (planner/sheet_plan.cpp): up to 16 days, or with
// weeks set apart, from or up to the week start nearest the middle, up to 19 days with
// 3 week starts below its first line.
constexpr int kMostDaysInHalfAMonth = 16;
constexpr int kMostDaysInHalfAMonthByWeeks = 19;
constexpr int kMostWeekStartsInHalfAMonth = 3;

constexpr int kPixelsPerInch = 96;
constexpr int kHundredthsPerInch = 2540;

// A Latin letter of the type is taken to be 0.62 em wide, more than most fonts' average,
// so that a name fits the column sized for it.
int unitsWidth(int units, int fontSize) {
    // A point is 35.28 hundredths of a millimetre; the font size is in tenths of one.
    return units * fontSize * 3528 / 1000 * 62 / 1000;
}

bool fits(const SheetGeometry& sheet, int lines, int weekStarts) {
    return sheet.linesTop + lines * sheet.pitch + weekStarts * sheet.weekGap <= sheet.linesBottom;
}

} // namespace

int pixelPitch(int pixels) {
    return (pixels * kHundredthsPerInch + kPixelsPerInch / 2) / kPixelsPerInch;
}

SheetGeometry sheetGeometry(Paper paper, const LayoutNeeds& needs) {
    bool small = isSmallPaper(paper);
    SheetGeometry sheet{};
    sheet.paper = paperSize(paper);
    sheet.top = sheet.right = sheet.bottom = kEdge;
    sheet.left = kPunchedEdge;
    sheet.headingHeight = small ? 1000 : 1200;
    sheet.headingGap = small ? 300 : 400;
    sheet.fontSize = small ? 100 : 120;
    sheet.headingFontSize = small ? 200 : 240;
    sheet.weekColumn = needs.weekNumbers ? 900 : 0;
    sheet.dayColumn = 900;
    sheet.dayGap = 200;
    int weekday = unitsWidth(needs.weekdayUnits, sheet.fontSize);
    sheet.weekdayColumn = weekday > 1200 ? weekday : 1200;
    sheet.weekdayGap = 100;
    sheet.weekGap = needs.weeksApart ? 200 : 0;
    sheet.rule = 25;
    sheet.weekendRule = 60;
    sheet.linesTop = sheet.top + sheet.headingHeight + sheet.headingGap;
    sheet.linesBottom = sheet.paper.height - sheet.bottom - kSlack;

    int least = 0;
    while (pixelPitch(least) < kNarrowRule)
        ++least;
    sheet.pitch = pixelPitch(least);
    sheet.twoSheetMonths = !fits(sheet, kMostDaysInAMonth, kMostWeekStartsInAMonth);
    int lines = !sheet.twoSheetMonths ? kMostDaysInAMonth
                : needs.weeksApart    ? kMostDaysInHalfAMonthByWeeks
                                      : kMostDaysInHalfAMonth;
    int weekStarts = sheet.twoSheetMonths ? kMostWeekStartsInHalfAMonth : kMostWeekStartsInAMonth;
    for (int pixels = least + 1; pixelPitch(pixels) <= kWideRule; ++pixels) {
        SheetGeometry wider = sheet;
        wider.pitch = pixelPitch(pixels);
        if (!fits(wider, lines, weekStarts)) break;
        sheet.pitch = wider.pitch;
    }
    return sheet;
}
