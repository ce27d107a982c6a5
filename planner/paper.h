// The papers the planner is laid out for: each one's name on the command line, its size
// for the style sheet's @page rule and in hundredths of a millimetre.
#pragma once

enum class Paper { kA4OrLetter, kA4, kLetter, kA5, kHalfLetter, kLegal };

// The papers a name can choose, in the order the help lists them.
inline constexpr Paper kNamedPapers[] = {Paper::kA4, Paper::kLetter, Paper::kA5, Paper::kHalfLetter,
                                         Paper::kLegal};

struct PaperSize {
    int width; // hundredths of a millimetre
    int height;
};

// "a4", "half-letter"; null for kA4OrLetter, which no name chooses.
const char* paperName(Paper paper);
// "148mm 210mm"; null for kA4OrLetter, which names no size and takes the browser's paper.
const char* paperCssSize(Paper paper);
// kA4OrLetter is as wide as A4 and as tall as Letter, so that it fits both.
PaperSize paperSize(Paper paper);
// A5 and half-letter: smaller type and heading.
bool isSmallPaper(Paper paper);

// The paper that holds two sheets of `paper` side by side, turned to landscape: A4 for
// A5, Letter for half-letter. False for the others.
bool twoUpPaperOf(Paper paper, PaperSize& twoUp);
