#include "console/run.h"

#include <string>
#include <vector>

#include "console/ascii_text.h"
#ifndef _WIN32
#include "console/calendar_files.h"
#endif
#include "console/help.h"
#include "console/language.h"
#include "console/out_of_line.h"
#include "console/progress.h"
#include "console/report.h"
#include "console/year_list.h"
#include "pages/calendar.h"
#include "pages/page_file.h"
#include "pages/page_writer.h"
#ifndef _WIN32
#include "console/print_pdf.h"
#else
class PrintPdf; // the PDF is written natively only
#endif
#include "planner/html_writer.h"
#include "planner/sheet_plan.h"
#include "res/messages.h"
#include "res/version.h"

namespace {

// Where one year's files go.
struct YearOutput {
    std::int32_t year;
    ArgumentText folder;    // as the system makes it
    ArgumentText directory; // as the page writer takes it
};

// The longest file name of a year's folder, and its terminator.
constexpr std::size_t kFileNameSize = sizeof kPrintEditionFile;
static_assert(kFileNameSize >= sizeof "11.htm");

// A file name as the system takes it, wide on Windows.
ArgumentText fileName(const char* name) {
    return ArgumentText(name, name + std::char_traits<char>::length(name));
}

class PrintEdition final : public FileContent {
public:
    explicit PrintEdition(const SheetPlan& plan) : plan(plan) {}
    bool writeTo(PageOutput& file) override { return writePlannerHtml(file, plan); }

private:
    const SheetPlan& plan;
};

// --lang's names into `language`; false when the tag is not one to take, which it has
// reported. Without --lang, or with English, `language` is left empty: the planner's own
// English is taken.
bool loadNames(const Command<ArgumentChar>& command, PrintLanguage& language) {
    std::string option = shownText(command.languageOption);
    std::string tag = shownText(command.language);
    if (option.empty() || namesEnglish(tag)) return true;
    std::string detail;
    LanguageLoad load = loadLanguage(tag, language, detail);
    switch (load) {
    case LanguageLoad::kLoaded: return true;
    case LanguageLoad::kNotListed:
        if (detail.empty()) {
            detail = languageTagList();
            reportUsageError(
                formatted(kConsoleNotALanguage, option.c_str(), tag.c_str(), detail.c_str()));
        } else {
            reportUsageError(formatted(kConsoleNotALanguageNearest, option.c_str(), tag.c_str(),
                                       detail.c_str()));
        }
        return false;
    case LanguageLoad::kRightToLeft:
        reportUsageError(formatted(kConsoleRightToLeft, option.c_str(), tag.c_str()));
        return false;
    case LanguageLoad::kNoLibrary:
        reportError(
            formatted(kConsoleLanguageNeedsIcu, option.c_str(), tag.c_str(), detail.c_str()));
        return false;
    case LanguageLoad::kNotInSystem:
        reportError(formatted(kConsoleLanguageNotInSystem, option.c_str(), tag.c_str()));
        return false;
    case LanguageLoad::kNameMissing:
        reportError(
            formatted(kConsoleLanguageLacksName, option.c_str(), tag.c_str(), detail.c_str()));
        return false;
    }
    return false;
}

PlannerOptions printOptionsOf(const Command<ArgumentChar>& command) {
    PlannerOptions options;
    options.paper = command.paper;
    options.weekNumbers = command.weekNumbers;
    options.weekStart = command.weekStart;
    options.startMonth = command.startMonth;
    options.weekend = static_cast<unsigned>(command.weekend);
    options.overview = command.overview;
    options.miniCalendars = command.miniCalendars;
    options.duplex = command.duplex;
    if (command.device != Paper::kA4OrLetter) options.paper = command.device;
    return options;
}

// One year's output in `folder` (the command's, as the system makes it); false, reported
// as a usage error, when the page writer cannot take its folder.
bool yearOutputOf(const Command<ArgumentChar>& command, const ArgumentText& folder,
                  std::int32_t year, YearOutput& output) {
    output.year = year;
    output.folder = command.folderPerYear ? yearFolderOf(folder, year) : folder;
    if (pageDirectoryOf(output.folder, output.directory)) return true;
    reportUsageError(formatted(kConsoleFolderTooLong, shownText(output.folder).c_str()));
    return false;
}

// Every year's folder is checked before anything is written: a name that the page writer
// cannot take is a usage error, not a failure part of the way through the run. The
// outputs are not kept: each is made again, as it was, when its year is written.
bool checkOutputs(const Command<ArgumentChar>& command, ArgumentText& folder) {
    folder = command.folderGiven ? folderOf(command.folder) : ArgumentText();
    if (command.folderGiven && folder.empty()) {
        reportUsageError(formatted(kConsoleEmptyFolder, shownText(command.folderOption).c_str(),
                                   shownText(command.folder).c_str()));
        return false;
    }
    YearOutput output;
    for (std::int32_t year : command.years) {
        if (!yearOutputOf(command, folder, year, output)) return false;
    }
    return true;
}

void reportCannotWrite(const ArgumentText& path, const WriteResult& result) {
    std::string reason =
        result.failure == WriteFailure::kNotOpened || result.failure == WriteFailure::kNotWritten
            ? systemErrorText(result.systemError)
            : kConsolePathTooLong;
    reportError(formatted(kConsoleCannotWrite, shownText(path).c_str(), reason.c_str()));
}

// The files of one year, in the order they are written; false when one failed, which it
// has reported.
// `print`: the print edition's, null for none; `monthPages`: false for the print edition
// alone; natively `events`: what falls on the year's days, null for nothing.
OUT_OF_LINE bool writeYear(const YearOutput& output, int firstWeekday, bool monthPages,
                           const PlannerOptions* print, PrintPdf* pdf,
#ifndef _WIN32
                           const PlannerEvents* events,
#endif
                           Progress& progress) {
    FolderFailure failure;
    bool made;
    if (!makeFolders(output.folder, failure, made)) {
        progress.end();
        std::string inTheWay = shownText(failure.inTheWay);
        std::string reason = failure.kind == FolderFailure::kFileInTheWay
                                 ? formatted(kConsoleFileInTheWay, inTheWay.c_str())
                             : failure.kind == FolderFailure::kDanglingLink
                                 ? formatted(kConsoleDanglingLink, inTheWay.c_str())
                                 : systemErrorText(failure.error);
        reportError(formatted(kConsoleCannotCreateFolder, shownText(failure.folder).c_str(),
                              reason.c_str()));
        return false;
    }
    // Held for the year's pages and its print edition; opening it clears what ended runs
    // left, for the print edition alone too.
    PageFolder folder(output.directory.c_str(), made);
    int weekday = firstWeekday >= 0 ? firstWeekday : gregorianFirstWeekday(output.year);
    if (monthPages) {
        std::vector<ArgumentChar> path(output.directory.size() + kFileNameSize);
        WriteResult pages = writePageSet(folder, output.year, weekday, path.data(), path.size());
        if (!pages.written()) {
            progress.end();
            reportCannotWrite(path.data(), pages);
            return false;
        }
        // Only after all twelve pages, which it prints.
        if (!print || interrupted()) return true;
    }
    ArgumentText file = output.directory + fileName(kPrintEditionFile);
    SheetPlan plan;
    planSheets(output.year, weekday, *print, plan); // the command's options plan any year
#ifndef _WIN32
    if (events) placeEvents(*events, plan);
#endif
    PrintEdition edition(plan);
    WriteResult written = writeWholeFile(folder, file.c_str(), edition);
    if (!written.written()) {
        progress.end();
        reportCannotWrite(file, written);
        return false;
    }
#ifndef _WIN32
    // After print.htm, which a run without the PDF writes alone.
    if (!pdf) return true;
    file = output.directory + fileName(kPrintPdfFile);
    written = pdf->write(folder, file.c_str(), plan);
    if (!written.written()) {
        progress.end();
        if (!pdf->reported()) reportCannotWrite(file, written);
        return false;
    }
#else
    static_cast<void>(pdf);
#endif
    return true;
}

// The help or the version, which is all the run is asked for: not written is a failure.
ExitStatus show(const std::string& text) {
    unsigned long error = 0;
    if (writeOutput(text, error)) return kAllWritten;
    reportError(formatted(kConsoleCannotWriteOutput, systemErrorText(error).c_str()));
    return kNotAllWritten;
}

} // namespace

ExitStatus runCommand(const Command<ArgumentChar>& command) {
    switch (command.action) {
    case Action::kHelp: return show(helpText());
    case Action::kVersion:
        return show(std::string(kConsoleName) + " " VERSION_FULL_TEXT "\n" PROGRAM_COPYRIGHT "\n");
    case Action::kWrite: break;
    }
    // --lang's tag is checked in its place among the arguments: it is the error when it
    // comes before the one the reader found.
    PrintLanguage language;
    bool noError = command.error == UsageError::kNone;
    if ((noError || command.languageAt < command.errorAt) && !loadNames(command, language))
        return kUsageError;
    if (!noError) {
        reportUsageError(command);
        return kUsageError;
    }
    ArgumentText folder;
    if (!checkOutputs(command, folder)) return kUsageError;
    PlannerOptions print = printOptionsOf(command);
    if (!language.tag.empty()) print.language = &language;
    PrintPdf* pdf = nullptr;
#ifndef _WIN32
    // Every calendar file read and placed for every year before anything is written.
    std::vector<PlannerEvents> events;
    if (!command.calendars.empty() && !loadCalendarEvents(command, events)) return kUsageError;
    std::size_t yearIndex = 0;
    // Its module opened, and its fonts found, before anything is written.
    PdfSettings settings;
    settings.twoUp = command.twoUp;
    settings.creationTime = sourceDateEpoch();
    PrintPdf printPdf(settings);
    if (command.pdf) {
        if (!printPdf.open()) return kUsageError;
        // The names are every year's; the events, each year's own.
        for (std::size_t at = 0; at == 0 || at < events.size(); ++at) {
            SheetPlan plan;
            planSheets(command.years[at], 0, print, plan);
            if (!events.empty()) placeEvents(events[at], plan);
            if (!printPdf.fits(plan)) return kUsageError;
        }
        pdf = &printPdf;
    }
#endif
    Progress progress(static_cast<int>(command.years.size()), errorOutputIsTerminal(),
                      errorTerminalWidth());
    YearOutput output;
    for (std::int32_t year : command.years) {
        if (interrupted()) break;
        yearOutputOf(command, folder, year, output); // usable: checkOutputs said so
        if (!writeYear(output, command.firstWeekday, command.monthPages,
                       command.printEdition ? &print : nullptr, pdf,
#ifndef _WIN32
                       events.empty() ? nullptr : &events[yearIndex++],
#endif
                       progress))
            return kNotAllWritten;
        progress.yearWritten();
    }
    if (interrupted()) {
        progress.end();
        endAsInterrupted();
    }
    progress.erase();
    return kAllWritten;
}
