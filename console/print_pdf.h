// print.pdf beside each year's pages, from the program's PDF module (planner/pdf_writer.h),
// which is opened only when a run asks for it. Natively only: on Windows the options of
// the PDF are refused where they are read.
#pragma once

#include <string>

#include "console/program_module.h"
#include "pages/page_writer.h"
#include "planner/pdf_writer.h"

class PrintPdf {
public:
    explicit PrintPdf(const PdfSettings& settings) : settings(settings) {}

    // Opens the module; false, having reported why, when it cannot be.
    bool open();
    // Whether every text of `plan` has a font for its letters; false, having reported
    // why, when not (the run then writes nothing).
    bool fits(const SheetPlan& plan);
    // Writes `plan` as the PDF at `path` in `folder`, replaced whole as a page is. A
    // failure of the drawing itself it reports, and says so (reported()); one of the file
    // it leaves to the caller.
    WriteResult write(PageFolder& folder, const char* path, const SheetPlan& plan);
    bool reported() const { return drawingFailed; }

private:
    ProgramModule module;
    CheckPdfFunction check = nullptr;
    WritePdfFunction draw = nullptr;
    PdfSettings settings;
    bool drawingFailed = false;
};

// SOURCE_DATE_EPOCH's seconds, for a file that is the same whenever it is made again; -1
// when it is not set to a number.
long long sourceDateEpoch();
