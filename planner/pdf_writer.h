// The planner drawn as PDF, by Cairo and Pango with the fonts fontconfig finds: the same
// plan as print.htm, each sheet a page of its paper, everything where the plan puts it,
// with links between the overview and the months, an outline of the months and each
// page labelled with its month. It lives in a module of its own (monthwright-pdf.so),
// which the program opens only for --pdf, so that no other run loads Cairo or Pango.
#pragma once

#include <string>

#include "pages/page_format.h"
#include "planner/sheet_plan.h"

// The file's name, written beside a year's twelve pages.
inline constexpr char kPrintPdfFile[] = "print.pdf";

struct PdfSettings {
    // Two sheets side by side on each page of twice their size, turned to landscape: page
    // k holds sheet k on the left and sheet k + ceil(N / 2) on the right, so that the
    // pages printed, cut down the middle and the right stack put under the left give the
    // sheets in order.
    bool twoUp = false;
    // The file's creation date, in seconds since 1970 (SOURCE_DATE_EPOCH); -1 for now.
    long long creationTime = -1;
};

enum class PdfFailure {
    kNone,
    kNoFont,     // no installed font has some of the text's letters
    kNotWritten, // the output would not take the bytes
    kDrawing,    // Cairo or Pango failed: `detail` says how
};

struct PdfResult {
    PdfFailure failure = PdfFailure::kNone;
    std::string detail; // kNoFont: the text with the letters; kDrawing: Cairo's words
};

// The module's functions, found by these names. The first tells, drawing nothing, whether
// every text of `plan` has a font for its letters (kNoFont if not), so that a run can
// refuse before it writes anything; the second writes `plan` as PDF into `out`.
inline constexpr char kCheckPdfFunction[] = "monthwrightCheckPdf";
using CheckPdfFunction = bool (*)(const SheetPlan& plan, PdfResult& result);
inline constexpr char kWritePdfFunction[] = "monthwrightWritePdf";
using WritePdfFunction = bool (*)(const SheetPlan& plan, const PdfSettings& settings,
                                  PageOutput& out, PdfResult& result);
