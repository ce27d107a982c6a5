// Where the planner puts a month on each paper, checked against the papers' sizes and what
// printers, punches and the people who write on the lines need.
#include "planner/sheet_geometry.h"

#include <string>

#include <gtest/gtest.h>

#include "planner/text_width.h"

namespace {

struct PaperCase {
    Paper paper;
    const char* name;
    const char* cssSize;
    int width; // hundredths of a millimetre
    int height;
};

const PaperCase kPaperCases[] = {
    {Paper::kA4, "a4", "210mm 297mm", 21000, 29700},
    {Paper::kLetter, "letter", "8.5in 11in", 21590, 27940},
    {Paper::kA5, "a5", "148mm 210mm", 14800, 21000},
    {Paper::kHalfLetter, "half-letter", "5.5in 8.5in", 13970, 21590},
    {Paper::kLegal, "legal", "8.5in 14in", 21590, 35560},
    // Without a paper named: as wide as A4 and as tall as Letter, to fit both.
    {Paper::kA4OrLetter, nullptr, nullptr, 21000, 27940},
};

TEST(SheetGeometry, NamesEachPaperAndItsSize) {
    for (const PaperCase& c : kPaperCases) {
        SheetGeometry sheet = sheetGeometry(c.paper, LayoutNeeds{});
        EXPECT_EQ(sheet.paper.width, c.width);
        EXPECT_EQ(sheet.paper.height, c.height);
        if (c.name) {
            EXPECT_STREQ(paperName(c.paper), c.name);
            EXPECT_STREQ(paperCssSize(c.paper), c.cssSize);
        } else {
            EXPECT_EQ(paperName(c.paper), nullptr);
            EXPECT_EQ(paperCssSize(c.paper), nullptr);
        }
    }
    EXPECT_EQ(std::size(kNamedPapers), 5u);
}

// The type fits its line at narrow rule, and the heading its own line; a weekday name
// wider than three letters widens its column (the rule starts further right).
TEST(SheetGeometry, TextFitsItsLineAndItsColumn) {
    for (const PaperCase& c : kPaperCases) {
        for (int units : {3, 6, 8}) {
            LayoutNeeds needs;
            needs.weekdayUnits = units;
            needs.weekNumbers = units == 8;
            SheetGeometry sheet = sheetGeometry(c.paper, needs);
            // A point is 35.28 hundredths of a millimetre; the text's line box is 1.1 em,
            // set 0.5 mm above the rule.
            EXPECT_LT(sheet.fontSize * 3528 / 1000 * 110 / 100 + 50 + sheet.weekendRule, 635);
            EXPECT_LT(sheet.headingFontSize * 3528 / 1000, sheet.headingHeight);
            // Half an em and a little more for each letter: "niedz." at 12 pt is 15 mm.
            EXPECT_GE(sheet.weekdayColumn, units * sheet.fontSize * 3528 / 1000 * 6 / 10) << units;
            EXPECT_GE(sheet.weekdayColumn, 1200);
            EXPECT_EQ(sheet.weekColumn > 0, needs.weekNumbers);
            EXPECT_EQ(sheet.ruleLeft(), sheet.left + sheet.weekColumn + sheet.dayColumn +
                                            sheet.dayGap + sheet.weekdayColumn + sheet.weekdayGap);
        }
    }
}

// Pitches are whole pixels of the style sheet, from narrow rule (24 px, 1/4 inch) up.
TEST(SheetGeometry, PitchesAreWholePixels) {
    EXPECT_EQ(pixelPitch(24), 635);
    EXPECT_EQ(pixelPitch(28), 741);
    EXPECT_EQ(pixelPitch(30), 794);
    EXPECT_EQ(pixelPitch(32), 847);
    EXPECT_EQ(pixelPitch(33), 873); // beyond wide rule
}

// A letter of the East Asian scripts counts two; others, and bytes that start no
// character, one.
TEST(TextWidth, WideLettersCountTwo) {
    struct Case {
        const char* text;
        int units;
    };
    const Case cases[] = {
        {"Mon", 3},
        {"niedz.", 6},
        {"\xE6\x9C\x88", 2},
        {"\xEC\x9B\x94", 2},
        {"\xC3\xA9t\xC3\xA9", 3},
        {"\xFF"
         "a",
         2},
        {"", 0},
        {"\xF0\xA0\x80\x80", 2},
        {"\xEF\xBC\xB0", 2},
        {"\xE2\x80\xAF", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textWidthUnits(c.text), c.units) << c.text;
}

} // namespace
