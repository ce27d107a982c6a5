#include "pages/print_geometry.h"

namespace {

struct PaperEntry {
    const char* name;
    const char* cssSize;
    int width;
    int height;
    bool small; // A5 and half-letter: smaller type and heading
};

// kA4OrLetter is as wide as A4 and as tall as Letter, so that it fits both.
const PaperEntry kPapers[] = {
    {nullptr, nullptr, 21000, 27940, false},
    {"a4", "210mm 297mm", 21000, 29700, false},
    {"letter", "8.5in 11in", 21590, 27940, false},
    {"a5", "148mm 210mm", 14800, 21000, true},
    {"half-letter", "5.5in 8.5in", 13970, 21590, true},
    {"legal", "8.5in 14in", 21590, 35560, false},
};

// Printers leave the outer 4 to 6 mm blank; 12 mm keeps the ink 10 mm clear with room
// for the browsers' rounding. A two-hole punch (ISO 838) makes holes 6 mm across, their
// centres 12 mm from the left edge: up to 16 mm with a millimetre's tolerance.
constexpr int kEdge = 1200;
constexpr int kPunchedEdge = 1800;
// What the browsers may round up over a sheet's height, kept free so that a month never
// spills onto a second sheet.
constexpr int kSlack = 300;

const PaperEntry& entryOf(Paper paper) { return kPapers[static_cast<int>(paper)]; }

} // namespace

const char* paperName(Paper paper) { return entryOf(paper).name; }
const char* paperCssSize(Paper paper) { return entryOf(paper).cssSize; }

SheetGeometry sheetGeometry(Paper paper, bool weeksApart) {
    const PaperEntry& entry = entryOf(paper);
    SheetGeometry sheet{};
    sheet.width = entry.width;
    sheet.height = entry.height;
    sheet.top = sheet.right = sheet.bottom = kEdge;
    sheet.left = kPunchedEdge;
    sheet.headingHeight = entry.small ? 1000 : 1200;
    sheet.headingGap = entry.small ? 300 : 400;
    sheet.fontSize = entry.small ? 100 : 120;
    sheet.headingFontSize = entry.small ? 200 : 240;
    sheet.weekGap = weeksApart ? 200 : 0;
    int lines = sheet.height - sheet.top - sheet.bottom - kSlack - sheet.headingHeight -
                sheet.headingGap - kMostWeekStartsInAMonth * sheet.weekGap;
    sheet.pitch = lines / kMostDaysInAMonth;
    return sheet;
}
