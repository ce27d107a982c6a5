// The papers the planner is laid out for, and the e-ink tablets whose screens it fills:
// each one's name on the command line, its size for the style sheet's @page rule and in
// hundredths of a millimetre, and a tablet's pixels and the band its toolbar keeps.
#pragma once

enum class Paper {
    kA4OrLetter,
    kA4,
    kLetter,
    kA5,
    kHalfLetter,
    kLegal,
    kRemarkable2,
    kRemarkablePaperPro,
    kSupernoteA5X,
    kKindleScribe,
    kBooxNoteAir3,
};

// The papers a name can choose, in the order the help lists them.
inline constexpr Paper kNamedPapers[] = {Paper::kA4, Paper::kLetter, Paper::kA5, Paper::kHalfLetter,
                                         Paper::kLegal};
// The tablets, in the order the help lists them; natively only, where their PDF is
// written.
inline constexpr Paper kDevices[] = {Paper::kRemarkable2, Paper::kRemarkablePaperPro,
                                     Paper::kSupernoteA5X, Paper::kKindleScribe,
                                     Paper::kBooxNoteAir3};

struct PaperSize {
    int width; // hundredths of a millimetre
    int height;
};

// Where a tablet's toolbar sits, which the page keeps clear.
enum class ToolbarSide { kNone, kLeft, kTop };

struct Screen {
    int ppi; // 0 for paper
    int pixelsAcross;
    int pixelsDown;
    ToolbarSide toolbar;
    int toolbarWidth; // hundredths of a millimetre
};

// "a4", "half-letter", "remarkable-2"; null for kA4OrLetter, which no name chooses.
const char* paperName(Paper paper);
// "148mm 210mm"; null for kA4OrLetter, which names no size and takes the browser's paper.
const char* paperCssSize(Paper paper);
// kA4OrLetter is as wide as A4 and as tall as Letter, so that it fits both. A tablet's
// is its screen's, from its pixels and their density.
PaperSize paperSize(Paper paper);
// A5, half-letter and the tablets: smaller type and heading.
bool isSmallPaper(Paper paper);
// A tablet's screen; a ppi of 0 for paper.
Screen screenOf(Paper paper);

// The paper that holds two sheets of `paper` side by side, turned to landscape: A4 for
// A5, Letter for half-letter. False for the others.
bool twoUpPaperOf(Paper paper, PaperSize& twoUp);
