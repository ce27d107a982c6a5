// Where the print edition puts a month on each paper, checked against the papers' sizes
// and what printers, punches and the people who write on the lines need.
#include "pages/print_geometry.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

struct PaperCase {
    Paper paper;
    const char* name;
    const char* cssSize;
    int width; // hundredths of a millimetre
    int height;
    int leastPitch;
};

const PaperCase kPaperCases[] = {
    {Paper::kA4, "a4", "210mm 297mm", 21000, 29700, 700},
    {Paper::kLetter, "letter", "8.5in 11in", 21590, 27940, 700},
    {Paper::kA5, "a5", "148mm 210mm", 14800, 21000, 500},
    {Paper::kHalfLetter, "half-letter", "5.5in 8.5in", 13970, 21590, 500},
    {Paper::kLegal, "legal", "8.5in 14in", 21590, 35560, 700},
    // Without a paper named: as wide as A4 and as tall as Letter, to fit both.
    {Paper::kA4OrLetter, nullptr, nullptr, 21000, 27940, 700},
};

TEST(PrintGeometry, NamesEachPaperAndItsSize) {
    for (const PaperCase& c : kPaperCases) {
        SheetGeometry sheet = sheetGeometry(c.paper, false);
        EXPECT_EQ(sheet.width, c.width);
        EXPECT_EQ(sheet.height, c.height);
        if (c.name) {
            EXPECT_STREQ(paperName(c.paper), c.name);
            EXPECT_STREQ(paperCssSize(c.paper), c.cssSize);
        } else {
            EXPECT_EQ(paperName(c.paper), nullptr);
            EXPECT_EQ(paperCssSize(c.paper), nullptr);
        }
    }
}

// A 31-day month with the most week starts fits the sheet, clear of the edges and of a
// punch's holes (up to 16 mm from the left edge), at no less than the paper's least pitch
// and no more than a millimetre of the sheet left over.
TEST(PrintGeometry, ALongMonthFillsTheSheetAtTheLargestPitch) {
    for (const PaperCase& c : kPaperCases) {
        for (bool weeksApart : {false, true}) {
            SCOPED_TRACE(std::string(c.name ? c.name : "a4 or letter") +
                         (weeksApart ? ", weeks apart" : ""));
            SheetGeometry sheet = sheetGeometry(c.paper, weeksApart);
            EXPECT_GE(sheet.top, 1000);
            EXPECT_GE(sheet.bottom, 1000);
            EXPECT_GE(sheet.right, 1000);
            EXPECT_GE(sheet.left, 1600);
            EXPECT_GE(sheet.pitch, c.leastPitch);
            EXPECT_EQ(sheet.weekGap > 0, weeksApart);
            EXPECT_GE(sheet.weekGap, weeksApart ? 150 : 0);
            int used = sheet.top + sheet.headingHeight + sheet.headingGap + 31 * sheet.pitch +
                       5 * sheet.weekGap + sheet.bottom;
            EXPECT_LE(used, sheet.height - 200);
            EXPECT_GE(used + 31 * 10, sheet.height - 400);
            // The text fits its line: a point is 35.28 hundredths of a millimetre.
            EXPECT_LT(sheet.fontSize * 3528 / 1000 * 115 / 100, sheet.pitch);
            EXPECT_LT(sheet.headingFontSize * 3528 / 1000, sheet.headingHeight);
        }
    }
}

} // namespace
