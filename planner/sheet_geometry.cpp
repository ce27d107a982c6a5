#include "planner/sheet_geometry.h"

namespace {

// Printers leave the outer 4 to 6 mm blank; 12 mm keeps the ink 10 mm clear with room
// for the browsers' rounding. A two-hole punch (ISO 838) makes holes 6 mm across, their
// centres 12 mm from the left edge: up to 16 mm with a millimetre's tolerance.
constexpr int kEdge = 1200;
constexpr int kPunchedEdge = 1800;
// A tablet's screen needs no room for a printer or a punch, only for its toolbar.
constexpr int kScreenEdge = 600;
constexpr int kBeyondToolbar = 200;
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
    return units * fontSize * 3528 / 1000 * 62 / 100;
}

// The least whole number of the style sheet's pixels that holds `length`.
int wholePixels(int length) {
    int pixels = 0;
    while (pixelPitch(pixels) < length)
        ++pixels;
    return pixelPitch(pixels);
}

// A type's size in tenths of a point that is `share` hundredths of `height`.
int typeFor(int height, int share) { return height * share / 100 * 1000 / 3528; }

bool fits(const SheetGeometry& sheet, int lines, int weekStarts) {
    return sheet.linesTop + sheet.miniBand + lines * sheet.pitch + weekStarts * sheet.weekGap <=
           sheet.linesBottom;
}

// The overview's twelve grids, three across and four down, filling the sheet below its
// heading; their type at 7 pt or more on every paper.
void layOutOverview(SheetGeometry& sheet, const LayoutNeeds& needs, bool small) {
    sheet.overviewColumns = 3;
    sheet.overviewRows = 4;
    sheet.overviewColumnGap = small ? 400 : 600;
    sheet.overviewRowGap = small ? 300 : 500;
    int width = sheet.paper.width - sheet.left - sheet.right;
    int height = sheet.linesBottom - sheet.linesTop;
    int gridWidth =
        (width - (sheet.overviewColumns - 1) * sheet.overviewColumnGap) / sheet.overviewColumns;
    int gridHeight =
        (height - (sheet.overviewRows - 1) * sheet.overviewRowGap) / sheet.overviewRows;
    GridGeometry& grid = sheet.overview;
    grid.cellWidth = gridWidth / (needs.weekNumbers ? 8 : 7);
    grid.weekColumn = needs.weekNumbers ? grid.cellWidth : 0;
    // The heading a row and a half, the weekday names and six weeks a row each.
    grid.rowHeight = gridHeight * 2 / 17;
    grid.titleHeight = gridHeight - 7 * grid.rowHeight;
    // What the cells leave of the room goes between the grids.
    int columns = sheet.overviewColumns, rows = sheet.overviewRows;
    sheet.overviewColumnGap = (width - columns * grid.width()) / (columns - 1);
    sheet.overviewRowGap = (height - rows * grid.height()) / (rows - 1);
    int type = typeFor(grid.rowHeight, 55);
    grid.fontSize = type < 100 ? type : 100;
    // The weekday names fit their cells, at 7 pt or more.
    int names = grid.cellWidth * 9 / 10 * 1000 / 3528 * 100 / (62 * needs.gridWeekdayUnits);
    if (names < grid.fontSize) grid.fontSize = names > 70 ? names : 70;
    int title = grid.fontSize * 5 / 4;
    int fitting = gridWidth * 1000 / 3528 * 100 / (62 * needs.headingUnits);
    grid.titleFontSize = title < fitting ? title : fitting;
    if (grid.titleFontSize < grid.fontSize) grid.titleFontSize = grid.fontSize;
}

// Two grids of 6.5 pt type on rows of 2.8 mm, at the right margin: beside the heading
// when the widest heading leaves them room, else below it.
void layOutMinis(SheetGeometry& sheet, const LayoutNeeds& needs) {
    GridGeometry& grid = sheet.mini;
    grid.rowHeight = 280;
    grid.titleHeight = 350;
    grid.fontSize = 65;
    grid.titleFontSize = 65;
    // Two digits or the widest weekday name, a fifth more for bold digits and wide
    // letters (W), and a millimetre between neighbours: at 6.5 pt less makes them touch.
    int units = needs.gridWeekdayUnits > 2 ? needs.gridWeekdayUnits : 2;
    grid.cellWidth = unitsWidth(units, grid.fontSize) * 6 / 5 + 100;
    grid.weekColumn = needs.weekNumbers ? grid.cellWidth : 0;
    sheet.miniGap = 300;
    int both = 2 * grid.width() + sheet.miniGap;
    int heading = unitsWidth(needs.headingUnits, sheet.headingFontSize);
    int room = sheet.paper.width - sheet.left - sheet.right;
    // The first line's text sits at the foot of its pitch: the band need only end where
    // the lines begin.
    constexpr int kClear = 100;
    if (heading + 2 * sheet.miniGap + both <= room) {
        sheet.miniTop = sheet.top;
        int bottom = sheet.miniTop + grid.height() + kClear;
        sheet.miniBand = bottom > sheet.linesTop ? wholePixels(bottom - sheet.linesTop) : 0;
    } else {
        sheet.miniTop = sheet.top + sheet.headingHeight + kClear;
        sheet.miniBand = wholePixels(sheet.miniTop + grid.height() + kClear - sheet.linesTop);
    }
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
    Screen screen = screenOf(paper);
    if (screen.ppi > 0) {
        sheet.top = sheet.right = sheet.bottom = sheet.left = kScreenEdge;
        int& toolbar = screen.toolbar == ToolbarSide::kLeft ? sheet.left : sheet.top;
        if (screen.toolbar != ToolbarSide::kNone) toolbar = screen.toolbarWidth + kBeyondToolbar;
    }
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
    // Whole pixels too, so that no line below it falls between a browser's pixels.
    sheet.weekGap = needs.weeksApart ? pixelPitch(8) : 0;
    sheet.rule = 25;
    sheet.weekendRule = 60;
    sheet.linesTop = sheet.top + sheet.headingHeight + sheet.headingGap;
    sheet.linesBottom = sheet.paper.height - sheet.bottom - kSlack;
    layOutOverview(sheet, needs, small);
    if (needs.miniCalendars) layOutMinis(sheet, needs);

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

void layOutEvents(SheetGeometry& sheet) {
    sheet.eventsFontSize = sheet.fontSize * 3 / 4;
    sheet.eventsWidth = (sheet.ruleRight() - sheet.ruleLeft()) / 2;
    sheet.eventsUnits = 0;
    while (unitsWidth(sheet.eventsUnits + 1, sheet.eventsFontSize) <= sheet.eventsWidth)
        ++sheet.eventsUnits;
}
