#include "planner/paper.h"

namespace {

struct PaperEntry {
    const char* name;
    const char* cssSize;
    PaperSize size;
    bool small;
};

const PaperEntry kPapers[] = {
    {nullptr, nullptr, {21000, 27940}, false},
    {"a4", "210mm 297mm", {21000, 29700}, false},
    {"letter", "8.5in 11in", {21590, 27940}, false},
    {"a5", "148mm 210mm", {14800, 21000}, true},
    {"half-letter", "5.5in 8.5in", {13970, 21590}, true},
    {"legal", "8.5in 14in", {21590, 35560}, false},
};

const PaperEntry& entryOf(Paper paper) { return kPapers[static_cast<int>(paper)]; }

} // namespace

const char* paperName(Paper paper) { return entryOf(paper).name; }
const char* paperCssSize(Paper paper) { return entryOf(paper).cssSize; }
PaperSize paperSize(Paper paper) { return entryOf(paper).size; }
bool isSmallPaper(Paper paper) { return entryOf(paper).small; }

bool twoUpPaperOf(Paper paper, PaperSize& twoUp) {
    Paper larger = paper == Paper::kA5           ? Paper::kA4
                   : paper == Paper::kHalfLetter ? Paper::kLetter
                                                 : paper;
    if (larger == paper) return false;
    twoUp = {paperSize(larger).height, paperSize(larger).width};
    return true;
}
