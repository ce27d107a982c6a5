// monthwright-pages.exe under Wine, run from outside: what only Windows shows (a page
// that another process holds, the system's own words for an error, folder names of any
// script and of any length that Windows allows), and its pages and messages there.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include "pages/calendar.h"
#include "pages/page_format.h"
#include "planner/html_writer.h"
#include "tests/console/command_line_cases.h"
#include "tests/console/windows_run.h"
#include "tests/harness/expected.h"
#include "tests/harness/page_bytes.h"
#include "tests/harness/program.h"
#include "tests/harness/windows_helpers.h"

namespace {

void expectYearIn(const std::string& directory, std::int32_t year, int firstWeekday) {
    std::vector<std::string> expected = yearPages(year, firstWeekday);
    EXPECT_EQ(filesIn(directory).size(), 12u) << directory;
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(readFile(pagePath(directory, month)), expected[month]) << directory << month;
}

// The pages of a year among whatever else the folder holds.
void expectYearIn(const std::wstring& directory, std::int32_t year) {
    std::vector<std::string> expected = yearPages(year, gregorianWeekdayOfNewYear(year));
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(readFile(directory + std::to_wstring(month) + L".htm"), expected[month])
            << utf8Of(directory) << month;
}

// The harness removes trees by their ANSI names, which cannot name these.
void removeWideTree(const std::wstring& folder) {
    for (const std::wstring& name : filesIn(folder + L"\\")) {
        std::wstring path = folder + L"\\" + name;
        if (!DeleteFileW(path.c_str())) removeWideTree(path);
    }
    RemoveDirectoryW(folder.c_str());
}

// What a redirected standard error holds: UTF-8 lines ended by CR LF.
std::string failure(const std::string& message) { return "monthwright-pages: " + message + "\r\n"; }
std::string usageError(const std::string& message) {
    return failure(message) + "Try 'monthwright-pages --help' for more.\r\n";
}

class ConsoleExe : public ::testing::Test {
protected:
    std::string subdirectory(const std::string& name) {
        std::string path = directory.file(name);
        EXPECT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << path;
        return path + "\\";
    }

    void fillWithOldPages(const std::string& folder) {
        for (int month = 0; month < kMonthsPerYear; ++month)
            ASSERT_TRUE(writeFile(pagePath(folder, month), oldPage(month)));
    }

    void expectNewPagesBefore(const std::string& folder, int month) {
        std::vector<std::string> expected = yearPages(2024, 1);
        for (int earlier = 0; earlier < month; ++earlier)
            EXPECT_EQ(readFile(pagePath(folder, earlier)), expected[earlier]) << earlier;
        for (int later = month + 1; later < kMonthsPerYear; ++later)
            EXPECT_EQ(readFile(pagePath(folder, later)), oldPage(later)) << later;
    }

    ConsoleRun run(const std::vector<std::wstring>& arguments) {
        ConsoleRun finished = runConsole(arguments, directory.path());
        EXPECT_TRUE(finished.finished);
        return finished;
    }

    ScratchFolder directory{"console"};
};

TEST_F(ConsoleExe, WritesEachYearQuietlyIntoItsFolder) {
    ConsoleRun one = run({L"2024"});
    EXPECT_EQ(one.exitCode, 0u) << one.errors;
    EXPECT_EQ(one.output + one.errors, "");
    expectYearIn(directory.path(), 2024, 1);

    std::string several = directory.file("several\\");
    ConsoleRun more = run({L"-o", wideOf(several), L"2025", L"-1..0", L"2025"});
    EXPECT_EQ(more.exitCode, 0u) << more.errors;
    EXPECT_EQ(more.output + more.errors, "");
    EXPECT_EQ(filesIn(several).size(), 3u);
    for (std::int32_t year : {-1, 0, 2025})
        expectYearIn(several + std::to_string(year) + "\\", year, gregorianWeekdayOfNewYear(year));

    ConsoleRun given = run({L"--first-day=sat", L"-o", L"made\\by/slashes", L"1900"});
    EXPECT_EQ(given.exitCode, 0u) << given.errors;
    expectYearIn(directory.file("made\\by\\slashes\\"), 1900, 6);
}

TEST_F(ConsoleExe, UsageErrorsNameTheArgumentInUtf8) {
    struct Case {
        std::vector<std::wstring> arguments;
        std::string message;
    };
    const std::string notAYear =
        "' is not a year: a year is a whole number from -2147483648 to 2147483647, or a "
        "range FROM..TO";
    const Case cases[] = {
        {{L"2024x"}, "'2024x" + notAYear},
        {{L"\xFF12\xFF10\xFF12\xFF14"},
         "'\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x94" + notAYear},
        {{L"2024", L""}, "'" + notAYear},
        {{L"5..1"}, "'5..1' is not a range: FROM comes after TO"},
        {{L"/o", L"out", L"2024"}, "'/o" + notAYear},
        {{L"--", L"--", L"2024"}, "'--" + notAYear},
        {{L"-d", L"Sonday", L"2024"},
         "-d 'Sonday': not a weekday; give its name or its first three letters or more (Sun, "
         "Tues, Thursday) in any case, or 0 to 6 from Sunday"},
        {{L"--start-month=Septembre", L"2024"},
         "--start-month 'Septembre': not a month; give its name or its first three letters or "
         "more (Sep, Sept, September) in any case, or 1 to 12"},
        {{L"-o", L" \t", L"2024"}, "-o ' \t': the output folder's name is empty"},
        {{L"1..10001"}, "10001 years named; one run writes at most 10000"},
        // The Linux program's calendar files, refused as such.
        {{L"--events", L"e.ics", L"2025"},
         "--events: this Windows build reads no calendar files; the Linux build does"},
        {{L"--paper", L"a5", L"--holidays=h.ics", L"2025"},
         "--holidays: this Windows build reads no calendar files; the Linux build does"},
        {{L"2025", L"--time-zone", L"Europe/Berlin"},
         "--time-zone: this Windows build reads no calendar files; the Linux build does"},
    };
    for (const Case& c : cases) {
        ConsoleRun finished = run(c.arguments);
        EXPECT_EQ(finished.exitCode, 2u) << c.message;
        EXPECT_EQ(finished.output, "");
        EXPECT_EQ(finished.errors, usageError(c.message));
        EXPECT_TRUE(filesIn(directory.path()).empty());
    }
}

TEST_F(ConsoleExe, SaysItsHelpAndVersion) {
    ConsoleRun help = run({L"-h"});
    EXPECT_EQ(help.exitCode, 0u);
    EXPECT_EQ(help.output.rfind("Usage: monthwright-pages [options] YEAR...\r\n", 0), 0u);
    for (const char* part : {"DIR\\YEAR\\ for each year", "  2  a usage error, or a language",
                             "--paper NAME", "--lang TAG", "--print-only"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part;
    // Every line fits a console of 80 columns.
    for (std::size_t start = 0, end; start < help.output.size(); start = end + 2) {
        end = help.output.find("\r\n", start);
        EXPECT_LE(end - start, 79u) << help.output.substr(start, end - start);
    }
    // Whatever else is on the line.
    EXPECT_EQ(run({L"-d", L"7", L"2024x", L"--help"}).output, help.output);
    ConsoleRun version = run({L"--version"});
    EXPECT_EQ(version.exitCode, 0u);
    EXPECT_EQ(version.output.substr(0, version.output.find("\r\n")), "monthwright-pages 1.0.0.1");
}

// The command line is split as CommandLineToArgvW splits it, by the cases of
// tests/console/command_line_cases.h, which CommandLineToArgvW is checked against too.
// The exe names the first argument that is not a year; a line of years alone would write
// pages, and is left to the splitter's own test. Nothing is expanded: "*" and "?.htm"
// reach the exe as typed, beside files that they would match.
TEST_F(ConsoleExe, SplitsTheCommandLineAsCommandLineToArgvW) {
    auto isYear = [](const std::wstring& argument) {
        std::size_t digits = !argument.empty() && argument[0] == L'-' ? 1 : 0;
        return argument.size() > digits &&
               argument.find_first_not_of(L"0123456789", digits) == std::wstring::npos;
    };
    ASSERT_TRUE(writeFile(directory.file("0.htm"), "a page\r\n"));
    const std::string notAYear =
        "' is not a year: a year is a whole number from -2147483648 to 2147483647, or a "
        "range FROM..TO";
    for (const CommandLineCase& c : commandLineCases()) {
        int count = 0;
        std::wstring line = L"x.exe" + c.line;
        wchar_t** split = CommandLineToArgvW(line.c_str(), &count);
        ASSERT_NE(split, nullptr);
        std::vector<std::wstring> byTheSystem(split + 1, split + count);
        LocalFree(split);
        EXPECT_EQ(byTheSystem, c.arguments) << utf8Of(c.line);

        auto named = std::find_if_not(c.arguments.begin(), c.arguments.end(), isYear);
        if (named == c.arguments.end()) continue;
        ConsoleRun finished = runConsoleLine(c.line, directory.path());
        EXPECT_TRUE(finished.finished);
        EXPECT_EQ(finished.exitCode, 2u) << utf8Of(c.line);
        EXPECT_EQ(finished.errors, usageError("'" + utf8Of(*named) + notAYear)) << utf8Of(c.line);
    }
    EXPECT_EQ(filesIn(directory.path()).size(), 1u);
}

TEST_F(ConsoleExe, PageHeldByAnotherProgramIsReportedAsSuch) {
    for (FileHolder::Sharing sharing : {FileHolder::kShareNothing, FileHolder::kShareReadWrite}) {
        std::string folder =
            subdirectory(sharing == FileHolder::kShareNothing ? "alone" : "shared");
        fillWithOldPages(folder);
        ConsoleRun finished;
        {
            FileHolder holder(pagePath(folder, 5), sharing);
            ASSERT_TRUE(holder.holding());
            finished = run({L"-o", wideOf(folder), L"2024"});
        }
        EXPECT_EQ(finished.exitCode, 1u);
        EXPECT_EQ(finished.errors, failure("cannot write " + pagePath(folder, 5) + ": " +
                                           systemText(ERROR_SHARING_VIOLATION)));
        EXPECT_EQ(finished.errors.find(systemText(ERROR_ACCESS_DENIED)), std::string::npos);
        EXPECT_EQ(finished.errors.find("Permission denied"), std::string::npos);
        expectNewPagesBefore(folder, 5);
        EXPECT_EQ(readFile(pagePath(folder, 5)), oldPage(5));
    }
}

// Beside the pages, and like a page when another program holds it: reported in the
// system's words, with the twelve pages before it complete.
TEST_F(ConsoleExe, WritesThePrintEditionBesideThePages) {
    SheetPlan plan;
    ASSERT_EQ(planSheets(2024, 1, PlannerOptions{}, plan), PlanRefusal::kNone);
    MemoryPage expected;
    ASSERT_TRUE(writePlannerHtml(expected, plan));
    std::string written = subdirectory("written");
    ConsoleRun finished = run({L"--print-edition", L"-o", wideOf(written), L"2024"});
    EXPECT_EQ(finished.exitCode, 0u) << finished.errors;
    EXPECT_EQ(readFile(written + "print.htm"), expected.bytes);

    std::string held = subdirectory("held");
    {
        FileHolder holder(held + "print.htm");
        ASSERT_TRUE(holder.holding());
        finished = run({L"--print-edition", L"-o", wideOf(held), L"2024"});
    }
    EXPECT_EQ(finished.exitCode, 1u);
    EXPECT_EQ(finished.errors, failure("cannot write " + held +
                                       "print.htm: " + systemText(ERROR_SHARING_VIOLATION)));
    expectNewPagesBefore(held, kMonthsPerYear);
}

// The national-language functions' names, as character references in an ASCII file that
// names its language; a regional tag takes that very locale's; a tag not taken is refused
// before anything is written, with the nearest that is.
TEST_F(ConsoleExe, WritesThePrintEditionInAnotherLanguage) {
    std::string folder = subdirectory("ja");
    ConsoleRun finished = run(
        {L"--print-edition", L"--lang", L"ja", L"--week-numbers", L"-o", wideOf(folder), L"2026"});
    EXPECT_EQ(finished.exitCode, 0u) << finished.errors;
    std::string file = readFile(folder + "print.htm");
    EXPECT_NE(file.find("<html lang=\"ja\">"), std::string::npos);
    EXPECT_NE(file.find("<h1>2026&#24180;1&#26376;</h1>"), std::string::npos);
    EXPECT_NE(file.find("<td class=\"week\">W01</td><td class=\"day\">1</td>"
                        "<td class=\"weekday\">&#26408;</td>"),
              std::string::npos);
    // The region that Japanese implies is Japanese.
    std::string japan = subdirectory("ja-JP");
    finished = run({L"--lang=JA-jp", L"--week-numbers", L"-o", wideOf(japan), L"2026"});
    EXPECT_EQ(finished.exitCode, 0u) << finished.errors;
    EXPECT_EQ(readFile(japan + "print.htm"), file);

    std::string austria = subdirectory("de-AT");
    finished = run({L"--lang", L"de-at", L"-o", wideOf(austria), L"2025"});
    EXPECT_EQ(finished.exitCode, 0u) << finished.errors;
    std::string austrian = readFile(austria + "print.htm");
    EXPECT_NE(austrian.find("<html lang=\"de-AT\">"), std::string::npos);
    EXPECT_NE(austrian.find("<h1>J&#228;nner 2025</h1>"), std::string::npos);
    for (const wchar_t* tag : {L"zh-TW", L"zh-Hant"}) {
        std::string taiwan = subdirectory(utf8Of(tag));
        finished = run({L"--lang", tag, L"-o", wideOf(taiwan), L"2025"});
        EXPECT_EQ(finished.exitCode, 0u) << finished.errors;
        std::string traditional = readFile(taiwan + "print.htm");
        EXPECT_NE(traditional.find("<html lang=\"zh-TW\">"), std::string::npos);
        EXPECT_NE(traditional.find("<td class=\"weekday\">&#36913;&#19977;</td>"),
                  std::string::npos);
    }

    std::string refused = directory.file("refused");
    struct Refusal {
        const wchar_t* tag;
        std::string message;
    };
    const Refusal refusals[] = {
        {L"ja_JP", "--lang 'ja_JP': not a language this program has names for; the nearest it "
                   "has is ja"},
        {L"zh-HK", "--lang 'zh-HK': not a language this program has names for; the nearest it "
                   "has is zh-TW"},
        {L"ar", "--lang 'ar': this language is written from right to left, which the print "
                "edition does not lay out yet"},
        {L"xx",
         "--lang 'xx': not a language this program has names for; give one of af, am, "
         "az, be, bg, bn, bs, ca, cs, cy, da, de, de-AT, de-CH, el, en-US, en-GB, es, "
         "es-MX, et, eu, fi, fil, fr, fr-CA, ga, gl, gu, hi, hr, hu, hy, id, is, it, ja, "
         "kk, km, kn, ko, ky, lo, lt, lv, mk, ml, mn, mr, ms, my, nb, ne, nl, nn, no, pa, pl, "
         "pt-BR, pt-PT, ro, ru, si, sk, sl, sq, sr-Cyrl, sr-Latn, sv, sw, ta, te, tr, uk, "
         "uz, vi, zh-CN, zh-TW, zu"},
    };
    for (const Refusal& r : refusals) {
        finished = run({L"--lang", r.tag, L"-o", wideOf(refused), L"2026"});
        EXPECT_EQ(finished.exitCode, 2u);
        EXPECT_EQ(finished.errors, usageError(r.message));
        EXPECT_EQ(GetFileAttributesA(refused.c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

// The command line as people type it: an option of the print edition makes it,
// --print-only writes it alone, one year named twice goes straight into the folder, and
// weeks from Sunday have their numbers.
TEST_F(ConsoleExe, TakesTheCommandLineAsPeopleTypeIt) {
    std::string twice = subdirectory("twice");
    ConsoleRun finished = run({L"-o", wideOf(twice), L"2025", L"2025", L"--paper", L"a5"});
    EXPECT_EQ(finished.exitCode, 0u) << finished.errors;
    PlannerOptions a5;
    a5.paper = Paper::kA5;
    SheetPlan plan;
    ASSERT_EQ(planSheets(2025, 3, a5, plan), PlanRefusal::kNone);
    MemoryPage expected;
    ASSERT_TRUE(writePlannerHtml(expected, plan));
    EXPECT_EQ(readFile(twice + "print.htm"), expected.bytes);
    EXPECT_EQ(filesIn(twice).size(), 13u);

    std::string only = subdirectory("only");
    finished = run({L"--print-only", L"-d", L"WEDNES", L"--week-numbers", L"--week-start=sun",
                    L"-o", wideOf(only), L"2025"});
    EXPECT_EQ(finished.exitCode, 0u) << finished.errors;
    EXPECT_EQ(filesIn(only), std::vector<std::string>{"print.htm"});
    PlannerOptions sunday;
    sunday.weekNumbers = true;
    sunday.weekStart = 0;
    ASSERT_EQ(planSheets(2025, 3, sunday, plan), PlanRefusal::kNone);
    MemoryPage weeks;
    ASSERT_TRUE(writePlannerHtml(weeks, plan));
    std::string file = readFile(only + "print.htm");
    EXPECT_EQ(file, weeks.bytes);
    EXPECT_NE(file.find("<td class=\"week\">W01</td><td class=\"day\">28</td>"), std::string::npos);
}

TEST_F(ConsoleExe, PageThatCannotBeOpenedStopsTheRun) {
    std::string folder = subdirectory("pages");
    fillWithOldPages(folder);
    DeleteFileA(pagePath(folder, 5).c_str());
    ASSERT_TRUE(CreateDirectoryA(pagePath(folder, 5).c_str(), nullptr));
    ConsoleRun finished = run({L"-o", wideOf(folder), L"2024"});
    EXPECT_EQ(finished.exitCode, 1u);
    EXPECT_EQ(finished.errors, failure("cannot write " + pagePath(folder, 5) + ": " +
                                       systemText(ERROR_ACCESS_DENIED)));
    expectNewPagesBefore(folder, 5);
}

bool hasTemporaryFile(const std::string& folder) {
    for (const std::string& name : filesIn(folder))
        if (name.rfind(".monthwright-", 0) == 0) return true;
    return false;
}

// Under a file size limit of 1 KiB, which Wine reports as a full disk: January cannot be
// finished, and stays the old page whole; no temporary file is left.
TEST_F(ConsoleExe, FullDiskIsReportedInTheSystemsWords) {
    std::string folder = subdirectory("full");
    fillWithOldPages(folder);
    ConsoleRun finished =
        runConsoleAfter(L"trap '' XFSZ; ulimit -f 1", {L"-o", wideOf(folder), L"2024"});
    EXPECT_EQ(finished.exitCode, 1u);
    EXPECT_EQ(finished.errors,
              failure("cannot write " + pagePath(folder, 0) + ": " + systemText(ERROR_DISK_FULL)));
    expectNewPagesBefore(folder, 0);
    EXPECT_EQ(readFile(pagePath(folder, 0)), oldPage(0));
    EXPECT_FALSE(hasTemporaryFile(folder));
}

TEST_F(ConsoleExe, FolderThatCannotBeMadeStopsTheRun) {
    std::string file = directory.file("file");
    ASSERT_TRUE(writeFile(file, "not a folder"));
    const std::wstring folders[] = {wideOf(file), wideOf(file + "\\pages"),
                                    wideOf(file + "\\pages\\more")};
    for (const std::wstring& folder : folders) {
        ConsoleRun finished = run({L"-o", folder, L"2024"});
        EXPECT_EQ(finished.exitCode, 1u) << utf8Of(folder);
        EXPECT_EQ(finished.errors, failure("cannot create folder " + utf8Of(folder) + ": " + file +
                                           " is a file, not a folder"));
        EXPECT_EQ(readFile(file), "not a folder");
    }
    ConsoleRun later = run({L"-o", L"years", L"2024", L"2025"});
    EXPECT_EQ(later.exitCode, 0u);
    removeTree(directory.file("years\\2025\\"));
    ASSERT_TRUE(writeFile(directory.file("years\\2025"), "not a folder"));
    later = run({L"-o", L"years", L"2023..2026"});
    EXPECT_EQ(later.exitCode, 1u);
    EXPECT_EQ(later.errors, failure("cannot create folder years\\2025: years\\2025 is a file, "
                                    "not a folder"));
    expectYearIn(directory.file("years\\2024\\"), 2024, 1);
    EXPECT_FALSE(fileExists(directory.file("years\\2026")));
}

// Folders far beyond MAX_PATH, given full or relative to the current folder, each part
// of at most 255 characters as a file system takes: made, and their pages written. (Wine
// enforces none of Windows' limits of plain paths: the tests of pages/ and console/ under
// Wine hold each call to them.)
TEST_F(ConsoleExe, WritesIntoFoldersFarBeyondMaxPath) {
    const std::wstring part(200, L'p');
    const std::wstring base = wideOf(directory.path());
    // As given to -o.
    const std::wstring folders[] = {
        base + std::wstring(251, L'd'),
        base + part + L"\\" + part + L"\\" + part + L"\\" + part + L"\\" + part,
        L"rel\\" + part + L"\\" + part + L"/" + part + L"\\" + part,
    };
    for (const std::wstring& folder : folders) {
        SCOPED_TRACE(std::to_string(folder.size()) + " characters");
        std::wstring full = folder[1] == L':' ? folder : base + folder;
        for (wchar_t& character : full)
            if (character == L'/') character = L'\\';
        std::wstring extended = L"\\\\?\\" + full + L"\\";
        ConsoleRun one = run({L"-o", folder, L"2024"});
        EXPECT_EQ(one.exitCode, 0u) << one.errors;
        ConsoleRun many = run({L"-o", folder, L"2025..2026", L"--print-edition"});
        EXPECT_EQ(many.exitCode, 0u) << many.errors;
        EXPECT_EQ(filesIn(extended).size(), 14u);
        expectYearIn(extended, 2024);
        expectYearIn(extended + L"2025\\", 2025);
        expectYearIn(extended + L"2026\\", 2026);
        EXPECT_EQ(filesIn(extended + L"2026\\").size(), 13u) << "the print edition beside";
    }
}

// Names of any script under two code pages, whatever the code page holds: the pages go
// into the folder named, never into a look-alike (a full-width P is not P, é not e). Under
// code page 932 the second byte of 表 is that of the backslash: the year's folder still
// goes inside it.
TEST_F(ConsoleExe, WritesIntoFoldersOfAnyScriptWhateverTheCodePage) {
    struct Case {
        const char* locale;
        UINT codePage;
        std::wstring name;
    };
    const std::wstring kGreek = L"\x0397\x03BC\x03AD\x03C1\x03B5\x03C2"; // Ημέρες
    const Case cases[] = {
        {"en_US.UTF-8", 1252, L"\x00E9t\x00E9"}, // été
        {"en_US.UTF-8", 1252,
         L"\xFF30"
         L"ages"},                        // a full-width P
        {"en_US.UTF-8", 1252, L"\x8868"}, // 表
        {"en_US.UTF-8", 1252, kGreek},
        {"ja_JP.UTF-8", 932, L"\x8868"},
        {"ja_JP.UTF-8", 932, kGreek},
        {"ja_JP.UTF-8", 932, L"\x00E9t\x00E9"},
    };
    for (const char* lookAlike : {"Pages", "ete"})
        fillWithOldPages(subdirectory(lookAlike));
    const std::wstring base = wideOf(directory.path());
    for (const Case& c : cases) {
        const std::wstring folder = base + c.name;
        SCOPED_TRACE(std::string(c.locale) + " " + utf8Of(c.name));
        ASSERT_EQ(localeSeenBy(inLocale(c.locale)).codePage, c.codePage)
            << "0: no answer; another: the locale is not generated";
        ConsoleRun one = runConsoleInLocale(c.locale, {L"-o", folder, L"2024"});
        ConsoleRun two = runConsoleInLocale(c.locale, {L"--output", folder, L"2024..2025"});
        ASSERT_TRUE(one.finished && two.finished);
        EXPECT_EQ(one.exitCode, 0u) << one.errors;
        EXPECT_EQ(two.exitCode, 0u) << two.errors;
        EXPECT_EQ(filesIn(folder + L"\\").size(), 14u);
        expectYearIn(folder + L"\\", 2024);
        expectYearIn(folder + L"\\2025\\", 2025);
        removeWideTree(folder);
    }
    for (const char* lookAlike : {"Pages\\", "ete\\"}) {
        for (int month = 0; month < kMonthsPerYear; ++month)
            EXPECT_EQ(readFile(pagePath(directory.file(lookAlike), month)), oldPage(month));
    }
    EXPECT_EQ(filesIn(base).size(), 2u) << "only the look-alikes' folders are left";
}

// The pages that a run left alone writes, file by file.
std::map<std::string, std::string> wholeFilesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& year : filesIn(folder))
        for (const std::string& name : filesIn(folder + year + "\\"))
            files[year + "\\" + name] = readFile(folder + year + "\\" + name);
    return files;
}

// Every file in the year folders is one of those whole files; temporary files counted.
int expectWholeIn(const std::string& folder, const std::map<std::string, std::string>& whole) {
    int temporary = 0;
    for (const std::string& year : filesIn(folder)) {
        for (const std::string& name : filesIn(folder + year + "\\")) {
            if (name.rfind(".monthwright-", 0) == 0) {
                ++temporary;
                continue;
            }
            auto expected = whole.find(year + "\\" + name);
            if (expected == whole.end()) {
                ADD_FAILURE() << "a file no run writes: " << year << "\\" << name;
                continue;
            }
            std::string bytes = readFile(folder + year + "\\" + name);
            EXPECT_TRUE(bytes == expected->second)
                << year << "\\" << name << " is not whole: " << bytes.size() << " bytes of "
                << expected->second.size();
        }
    }
    return temporary;
}

// Ended by another program (TerminateProcess, as the task manager ends it) at points
// from its start to its end, each run over what the runs before it wrote: every page is
// whole, at most one temporary file is left by each kill, and a later run removes them.
TEST_F(ConsoleExe, KilledRunLeavesEveryPageWhole) {
    const std::wstring range = L"1..150";
    std::string reference = subdirectory("reference");
    ConsoleRun clean = run({L"-o", wideOf(reference), range, L"--print-edition"});
    ASSERT_EQ(clean.exitCode, 0u) << clean.errors;
    std::map<std::string, std::string> whole = wholeFilesOf(reference);
    ASSERT_EQ(whole.size(), 150u * 13u);

    std::string folder = subdirectory("killed");
    int leftovers = 0;
    // Wine takes about a quarter of a second to start the exe, which then writes for about
    // a second.
    for (DWORD delay : {0, 250, 330, 410, 490, 570, 650, 730, 810, 890, 970, 1050, 1200, 1400}) {
        SCOPED_TRACE("killed after " + std::to_string(delay) + " ms");
        HANDLE process =
            startConsole({L"-o", wideOf(folder), range, L"--print-edition"}, directory.path());
        ASSERT_NE(process, nullptr);
        Sleep(delay);
        TerminateProcess(process, 0xDEAD);
        WaitForSingleObject(process, 10000);
        CloseHandle(process);
        int temporary = expectWholeIn(folder, whole);
        EXPECT_LE(temporary, leftovers + 1);
        leftovers = temporary;
    }
    ConsoleRun last = run({L"-o", wideOf(folder), range, L"--print-edition"});
    EXPECT_EQ(last.exitCode, 0u) << last.errors;
    EXPECT_EQ(expectWholeIn(folder, whole), 0);
}

// Two runs into one folder at once: each page is one whole page of one of the two runs,
// and both succeed. Two years meet only now and then under Wine, whose start takes longer
// than the writing; two runs of the same range meet on hundreds of pages.
TEST_F(ConsoleExe, TwoRunsIntoOneFolderLeaveEveryPageWhole) {
    std::string folder = subdirectory("both");
    const std::vector<std::string> pages[] = {yearPages(999, gregorianFirstWeekday(999)),
                                              yearPages(2024, 1)};
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        HANDLE first = startConsole({L"-o", wideOf(folder), L"999"}, directory.path());
        HANDLE second = startConsole({L"-o", wideOf(folder), L"2024"}, directory.path());
        ASSERT_TRUE(first && second);
        for (HANDLE process : {first, second}) {
            ASSERT_EQ(WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
            DWORD code = 0xDEAD;
            GetExitCodeProcess(process, &code);
            EXPECT_EQ(code, 0u);
            CloseHandle(process);
        }
        for (int month = 0; month < kMonthsPerYear; ++month) {
            std::string page = readFile(pagePath(folder, month));
            EXPECT_TRUE(page == pages[0][month] || page == pages[1][month])
                << "month " << month << " is neither year's: " << page.size() << " bytes";
        }
        EXPECT_EQ(filesIn(folder).size(), 12u) << "no temporary file left";
    }

    const std::wstring range = L"1..80";
    std::string years = subdirectory("both-ranges");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + " of the ranges");
        HANDLE runs[] = {startConsole({L"-o", wideOf(years), range}, directory.path()),
                         startConsole({L"-o", wideOf(years), range}, directory.path())};
        ASSERT_TRUE(runs[0] && runs[1]);
        for (HANDLE process : runs) {
            ASSERT_EQ(WaitForSingleObject(process, 60000), WAIT_OBJECT_0);
            DWORD code = 0xDEAD;
            GetExitCodeProcess(process, &code);
            EXPECT_EQ(code, 0u) << "a page the other run replaces is not in use";
            CloseHandle(process);
        }
        for (std::int32_t year = 1; year <= 80; ++year) {
            std::string yearFolder = years + std::to_string(year) + "\\";
            std::vector<std::string> expected = yearPages(year, gregorianFirstWeekday(year));
            for (int month = 0; month < kMonthsPerYear; ++month)
                EXPECT_TRUE(readFile(pagePath(yearFolder, month)) == expected[month])
                    << year << " month " << month << " is not whole";
            EXPECT_EQ(filesIn(yearFolder).size(), 12u) << year << ": no temporary file left";
        }
    }
}

// Ctrl+C, pressed on a console of the run's own by tests/harness/ctrl_c: the run stops
// after the year it is writing, every year it wrote is whole, and it ends with Windows' own
// status for Ctrl+C, not 0.
TEST_F(ConsoleExe, InterruptedRunEndsWithTheStatusOfCtrlC) {
    std::string folder = subdirectory("interrupted");
    std::string commandLine = "\"" + executableDirectory() + "ctrl_c.exe\" 1500 \"" +
                              utf8Of(consoleExe()) + "\" -o \"" +
                              folder.substr(0, folder.size() - 1) + "\" 1..3000";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    ASSERT_TRUE(CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                               nullptr, directory.path().c_str(), &startup, &process))
        << commandLine;
    CloseHandle(process.hThread);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    EXPECT_EQ(code, static_cast<DWORD>(STATUS_CONTROL_C_EXIT));
    EXPECT_FALSE(fileExists(folder + "3000")) << "it went on to the end";
    for (const std::string& year : filesIn(folder)) {
        EXPECT_EQ(filesIn(folder + year + "\\").size(), 12u) << year;
        expectYearIn(wideOf(folder + year + "\\"), std::atoi(year.c_str()));
    }
}

// "C:" alone is C:'s current folder, as everywhere in a console, not its root.
TEST_F(ConsoleExe, BareDriveIsThatDrivesCurrentFolder) {
    std::string folder = subdirectory("current");
    std::string drive = folder.substr(0, 2);
    ASSERT_EQ(drive[1], ':');
    ConsoleRun finished = runConsole({L"-o", wideOf(drive), L"2024"}, folder);
    EXPECT_EQ(finished.exitCode, 0u) << finished.errors;
    expectYearIn(folder, 2024, 1);
}

} // namespace
