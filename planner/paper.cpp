#include "planner/paper.h"

namespace {

struct PaperEntry {
    const char* name;
    const char* cssSize;
    PaperSize size;
    bool small;
    Screen screen;
};

// A tablet's size is its pixels at its density, to the hundredth of a millimetre; its
// toolbar's band is our own measure of what the toolbar covers.
const PaperEntry kPapers[] = {
    {nullptr, nullptr, {21000, 27940}, false, {}},
    {"a4", "210mm 297mm", {21000, 29700}, false, {}},
    {"letter", "8.5in 11in", {21590, 27940}, false, {}},
    {"a5", "148mm 210mm", {14800, 21000}, true, {}},
    {"half-letter", "5.5in 8.5in", {13970, 21590}, true, {}},
    {"legal", "8.5in 14in", {21590, 35560}, false, {}},
#ifndef _WIN32 // tablets have only a PDF, which the Windows build does not write
    {"remarkable-2",
     "157.79mm 210.39mm",
     {15779, 21039},
     true,
     {226, 1404, 1872, ToolbarSide::kLeft, 1000}},
    {"remarkable-paper-pro",
     "179.69mm 239.58mm",
     {17969, 23958},
     true,
     {229, 1620, 2160, ToolbarSide::kLeft, 1000}},
    {"supernote-a5x",
     "157.79mm 210.39mm",
     {15779, 21039},
     true,
     {226, 1404, 1872, ToolbarSide::kTop, 1200}},
    {"kindle-scribe",
     "157.48mm 209.97mm",
     {15748, 20997},
     true,
     {300, 1860, 2480, ToolbarSide::kTop, 1000}},
    {"boox-note-air-3",
     "157.10mm 209.47mm",
     {15710, 20947},
     true,
     {227, 1404, 1872, ToolbarSide::kTop, 1000}},
#endif
};

const PaperEntry& entryOf(Paper paper) { return kPapers[static_cast<int>(paper)]; }

} // namespace

const char* paperName(Paper paper) { return entryOf(paper).name; }
const char* paperCssSize(Paper paper) { return entryOf(paper).cssSize; }
PaperSize paperSize(Paper paper) { return entryOf(paper).size; }
bool isSmallPaper(Paper paper) { return entryOf(paper).small; }
Screen screenOf(Paper paper) { return entryOf(paper).screen; }

bool twoUpPaperOf(Paper paper, PaperSize& twoUp) {
    Paper larger = paper == Paper::kA5           ? Paper::kA4
                   : paper == Paper::kHalfLetter ? Paper::kLetter
                                                 : paper;
    if (larger == paper) return false;
    twoUp = {paperSize(larger).height, paperSize(larger).width};
    return true;
}
