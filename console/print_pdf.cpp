/*
 * Writes a year's plan as a PDF through two functions looked up in a module loaded at run time.
 * open() has to succeed first, since fits() and write() call through the pointers it fills without
 * testing them. fits() only checks a plan; write() gives the drawing to writeWholeFile as the
 * file's content, then sorts a failure into the drawing's or the file's.
 */
#include "console/print_pdf.h"

#include <cstdlib>

#include "console/formatted.h"
#include "console/report.h"
#include "planner/text_width.h"
#include "planner/utf8.h"
#include "res/messages.h"

namespace {

// Keeps references to the plan and the settings, so it must not outlive them; write() makes one
// for a single call.
class PdfContent final : public FileContent {
public:
    PdfContent(WritePdfFunction draw, const SheetPlan& plan, const PdfSettings& settings)
        : draw(draw), plan(plan), settings(settings) {}
    bool writeTo(PageOutput& file) override { return draw(plan, settings, file, result); }

    PdfResult result;

private:
    WritePdfFunction draw;
    const SheetPlan& plan;
    const PdfSettings& settings;
};

// The package that brings a font for the letters of `text`: CJK's, or Noto's others.
const char* fontPackageFor(const std::string& text) {
    // nextCodePoint moves `at` on. The first wide character decides, so mixed text gets the CJK
    // package.
    for (std::size_t at = 0; at < text.size();)
        if (isWideCharacter(nextCodePoint(text, at))) return kConsoleCjkFontPackage;
    return kConsoleOtherFontPackage;
}

} // namespace

bool PrintPdf::open() {
    std::string reason;
    if (!module.open("pdf", reason)) {
        reportError(formatted(kConsolePdfModuleMissing, reason.c_str()));
        return false;
    }
    check = reinterpret_cast<CheckPdfFunction>(module.function(kCheckPdfFunction));
    draw = reinterpret_cast<WritePdfFunction>(module.function(kWritePdfFunction));
    if (!check || !draw) {
        reportError(formatted(kConsolePdfModuleMissing, "it lacks its functions"));
        return false;
    }
    return true;
}

bool PrintPdf::fits(const SheetPlan& plan) {
    PdfResult result;
    if (check(plan, result)) return true;
    if (result.failure == PdfFailure::kNoFont)
        reportError(formatted(kConsoleNoFontFor, plan.language().tag.c_str(), result.detail.c_str(),
                              fontPackageFor(result.detail)));
    else
        reportError(formatted(kConsolePdfFailed, result.detail.c_str()));
    return false;
}

WriteResult PrintPdf::write(PageFolder& folder, const char* path, const SheetPlan& plan) {
    PdfContent content(draw, plan, settings);
    WriteResult written = writeWholeFile(folder, path, content);
    // Set anew by each call. kNotWritten counts as the file's failure, so it is not reported here
    // and the caller reports it from the returned result.
    drawingFailed = !written.written() && content.result.failure != PdfFailure::kNone &&
                    content.result.failure != PdfFailure::kNotWritten;
    if (drawingFailed) reportError(formatted(kConsolePdfFailed, content.result.detail.c_str()));
    return written;
}

long long sourceDateEpoch() {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (!text || !*text) return -1;
    char* end = nullptr;
    long long seconds = std::strtoll(text, &end, 10);
    // The number must run to the end of the text: "12x" leaves `end` at the x and gives -1, as
    // "-5" does.
    return *end == '\0' && seconds >= 0 ? seconds : -1;
}
