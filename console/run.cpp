#include "console/run.h"

#include <string>
#include <vector>

#include "console/ascii_text.h"
#include "console/language.h"
#include "console/out_of_line.h"
#include "console/progress.h"
#include "console/report.h"
#include "console/year_list.h"
#include "pages/calendar.h"
#include "pages/page_writer.h"
#include "pages/print_edition.h"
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

class PrintEdition final : public FileContent {
public:
    PrintEdition(std::int32_t year, int firstWeekday, const PrintOptions& options)
        : year(year), firstWeekday(firstWeekday), options(options) {}
    bool writeTo(PageOutput& file) override {
        return writePrintEdition(file, year, firstWeekday, options);
    }

private:
    std::int32_t year;
    int firstWeekday;
    const PrintOptions& options;
};

// --lang's names into `language`, or English; false when the tag is not one to take,
// which it has reported.
bool loadNames(const Command<ArgumentChar>& command, LanguageNames& names,
               PrintLanguage& language) {
    language = kEnglish;
    std::string option = shownText(command.languageOption);
    std::string tag = shownText(command.language);
    if (option.empty() || isAsciiText(std::string_view(tag), "en", LetterCase::kEither))
        return true;
    std::string missing;
    switch (loadLanguage(tag, names, missing)) {
    case LanguageLoad::kLoaded: language = names.language(); return true;
    case LanguageLoad::kNotListed: {
        std::string tags;
        for (std::size_t at = 0; at < kLanguageTagCount; ++at)
            tags += (at ? ", " : "") + std::string(kLanguageTags[at]);
        reportUsageError(
            formatted(kConsoleNotALanguage, option.c_str(), tag.c_str(), tags.c_str()));
        return false;
    }
    case LanguageLoad::kNotInSystem:
        reportError(formatted(kConsoleLanguageNotInSystem, option.c_str(), tag.c_str()));
        return false;
    case LanguageLoad::kNameMissing:
        reportError(
            formatted(kConsoleLanguageLacksName, option.c_str(), tag.c_str(), missing.c_str()));
        return false;
    }
    return false;
}

PrintOptions printOptionsOf(const Command<ArgumentChar>& command) {
    PrintOptions options;
    options.paper = command.paper;
    options.weekNumbers = command.weekNumbers;
    options.weekStart = command.weekStart;
    options.startMonth = command.startMonth;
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
        reportUsageError(kConsoleEmptyFolder);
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
// `print`: the print edition's, null for none.
OUT_OF_LINE bool writeYear(const YearOutput& output, int firstWeekday, const PrintOptions* print,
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
    // Held for the year's pages and its print edition.
    PageFolder folder(output.directory.c_str(), made);
    std::vector<ArgumentChar> path(output.directory.size() + kFileNameSize);
    int weekday = firstWeekday >= 0 ? firstWeekday : gregorianFirstWeekday(output.year);
    WriteResult pages = writePageSet(folder, output.year, weekday, path.data(), path.size());
    if (!pages.written()) {
        progress.end();
        reportCannotWrite(path.data(), pages);
        return false;
    }
    if (!print || interrupted()) return true;
    // Only after all twelve pages, which it prints.
    ArgumentText file =
        output.directory + ArgumentText(kPrintEditionFile, kPrintEditionFile + kFileNameSize - 1);
    PrintEdition edition(output.year, weekday, *print);
    WriteResult written = writeWholeFile(folder, file.c_str(), edition);
    if (!written.written()) {
        progress.end();
        reportCannotWrite(file, written);
        return false;
    }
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
    if (command.error != UsageError::kNone) {
        reportUsageError(command);
        return kUsageError;
    }
    switch (command.action) {
    case Action::kHelp:
        return show(formatted(kConsoleHelp, static_cast<long long>(kMostYearsInARun)));
    case Action::kVersion:
        return show(std::string(kConsoleName) + " " VERSION_FULL_TEXT "\n" PROGRAM_COPYRIGHT "\n");
    case Action::kWrite: break;
    }
    ArgumentText folder;
    if (!checkOutputs(command, folder)) return kUsageError;
    PrintOptions print = printOptionsOf(command);
    LanguageNames names;
    PrintLanguage language;
    if (!loadNames(command, names, language)) return kUsageError;
    if (language.tag != kEnglish.tag) print.language = &language;
    Progress progress(static_cast<int>(command.years.size()), errorOutputIsTerminal(),
                      errorTerminalWidth());
    YearOutput output;
    for (std::int32_t year : command.years) {
        if (interrupted()) break;
        yearOutputOf(command, folder, year, output); // usable: checkOutputs said so
        if (!writeYear(output, command.firstWeekday, command.printEdition ? &print : nullptr,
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
