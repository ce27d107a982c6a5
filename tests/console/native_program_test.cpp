// monthwright-pages as a shell runs it, natively: the real program of this build in a
// scratch folder, its pages, messages and exit status, under the sanitizers.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/calendar.h"
#include "pages/print_edition.h"
#include "res/version.h"
#include "tests/console/native_run.h"
#include "tests/harness/expected.h"
#include "tests/harness/page_bytes.h"

namespace {

std::string page(const std::string& folder, int month) { return pagePath(folder + "/", month); }

std::vector<std::string> pageNames() {
    std::vector<std::string> names;
    for (int month = 0; month < kMonthsPerYear; ++month)
        names.push_back(std::to_string(month) + ".htm");
    std::sort(names.begin(), names.end());
    return names;
}

void expectYearIn(const std::string& folder, std::int32_t year, int firstWeekday) {
    std::vector<std::string> expected = yearPages(year, firstWeekday);
    EXPECT_EQ(namesIn(folder), pageNames()) << folder;
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(readFile(page(folder, month)), expected[month]) << folder << " month " << month;
}

void fillWithOldPages(const std::string& folder) {
    mkdir(folder.c_str(), 0777);
    for (int month = 0; month < kMonthsPerYear; ++month)
        ASSERT_TRUE(writeFile(page(folder, month), oldPage(month)));
}

// Pages before `month` are the run's, those after it as fillWithOldPages left them.
void expectNewPagesBefore(const std::string& folder, int month, std::int32_t year) {
    std::vector<std::string> expected = yearPages(year, gregorianWeekdayOfNewYear(year));
    for (int earlier = 0; earlier < month; ++earlier)
        EXPECT_EQ(readFile(page(folder, earlier)), expected[earlier]) << earlier;
    for (int later = month + 1; later < kMonthsPerYear; ++later)
        EXPECT_EQ(readFile(page(folder, later)), oldPage(later)) << later;
}

void expectQuietSuccess(const Finished& run) {
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "");
}

std::string failure(const std::string& message) { return "monthwright-pages: " + message + "\n"; }

class NativeProgram : public ::testing::Test {
protected:
    Finished run(const std::vector<std::string>& arguments) {
        return runPages(arguments, scratch.path());
    }

    ScratchFolder scratch{"pages"};
};

// The weekday given, or else the year's own: the pages are those the page format makes
// (the Windows tests compare the same table with Monthwright.exe itself).
TEST_F(NativeProgram, WritesTheTwelvePagesOfEachYearAndWeekday) {
    struct Case {
        const char* year;
        std::int32_t value;
        const char* day;
        int weekday;
    };
    const Case cases[] = {
        {"2024", 2024, "1", 1},
        {"2024", 2024, "sat", 6},
        {"1900", 1900, "Monday", 1},
        {"2023", 2023, "SUN", 0},
        {"0", 0, "6", 6},
        {"-1", -1, "fri", 5},
        {"2147483647", INT32_MAX, "0", 0},
        {"-2147483648", INT32_MIN, "Wednesday", 3},
        {"2024", 2024, nullptr, 1},
        {"1900", 1900, nullptr, 1},
        {"2000", 2000, nullptr, 6},
        {"-400", -400, nullptr, 6},
    };
    for (const Case& c : cases) {
        std::string folder = scratch / (std::string(c.year) + (c.day ? c.day : "-own"));
        std::vector<std::string> arguments = {"-o", folder, c.year};
        if (c.day) arguments.insert(arguments.end(), {"-d", c.day});
        SCOPED_TRACE(folder);
        expectQuietSuccess(run(arguments));
        expectYearIn(folder, c.value, c.weekday);
    }
    EXPECT_EQ(readFile(page(scratch / "20241", 1)), kFebruary2024);
}

TEST_F(NativeProgram, OneYearGoesIntoTheFolderAndMoreIntoAFolderForEach) {
    expectQuietSuccess(run({"2024"}));
    expectYearIn(scratch.path(), 2024, 1);

    expectQuietSuccess(run({"-o", "one", "1900"}));
    expectYearIn(scratch / "one", 1900, 1);

    expectQuietSuccess(run({"--output=several/", "2025", "2023", "2024", "2023"}));
    EXPECT_EQ(namesIn(scratch / "several"), (std::vector<std::string>{"2023", "2024", "2025"}));
    for (std::int32_t year : {2023, 2024, 2025})
        expectYearIn(scratch / ("several/" + std::to_string(year)), year,
                     gregorianWeekdayOfNewYear(year));

    expectQuietSuccess(run({"-1..1", "-orange/of/years"}));
    EXPECT_EQ(namesIn(scratch / "range/of/years"), (std::vector<std::string>{"-1", "0", "1"}));
    expectYearIn(scratch / "range/of/years/-1", -1, gregorianWeekdayOfNewYear(-1));

    expectQuietSuccess(run({"-o", "a range of one", "2024..2024"}));
    expectYearIn(scratch / "a range of one/2024", 2024, 1);

    expectQuietSuccess(run({"1999..2000"}));
    expectYearIn(scratch / "1999", 1999, gregorianWeekdayOfNewYear(1999));
    expectYearIn(scratch / "2000", 2000, 6);
}

// Natively a path is as long as the system takes: here 12 folders of 100 bytes.
TEST_F(NativeProgram, TakesFoldersFarLongerThanTheWindowProgram) {
    std::string folder = scratch.path();
    for (int depth = 0; depth < 12; ++depth)
        folder += "/" + std::string(100, 'd');
    expectQuietSuccess(run({"-o", folder, "2024", "--first-day", "mon"}));
    expectYearIn(folder, 2024, 1);
}

TEST_F(NativeProgram, UsageErrorsNameTheArgumentAndWriteNothing) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string notAYear =
        "' is not a year: a year is a whole number from -2147483648 to 2147483647, or a "
        "range FROM..TO";
    const Case cases[] = {
        {{"2024x"}, "'2024x" + notAYear},
        {{""}, "'" + notAYear},
        {{"1e3"}, "'1e3" + notAYear},
        {{"2147483648"}, "'2147483648" + notAYear},
        {{"-2147483649"}, "'-2147483649" + notAYear},
        {{"2024", "2,024"}, "'2,024" + notAYear},
        {{"1..", "-o", "out"}, "'1.." + notAYear},
        {{"1...5"}, "'1...5" + notAYear},
        {{"--", "-o", "out", "2024"}, "'-o" + notAYear},
        {{"2024", "--", "--"}, "'--" + notAYear},
        {{"2025..2024"}, "'2025..2024' is not a range: FROM comes after TO"},
        {{"-1..-5"}, "'-1..-5' is not a range: FROM comes after TO"},
        {{"-x", "2024"}, "unknown option '-x'"},
        {{"--year=2024"}, "unknown option '--year=2024'"},
        {{"--help=me"}, "option '--help=me' takes no argument"},
        {{"2024", "-o"}, "option '-o' needs an argument"},
        {{"2024", "--first-day"}, "option '--first-day' needs an argument"},
        {{"-d", "Sonday", "2024"},
         "'Sonday' is not a weekday: give Sun to Sat, Sunday to Saturday, or 0 to 6"},
        {{"-d7", "2024"}, "'7' is not a weekday: give Sun to Sat, Sunday to Saturday, or 0 to 6"},
        {{"-o", "", "2024"}, "the output folder's name is empty"},
        {{}, "no YEAR given"},
        {{"-o", "out"}, "no YEAR given"},
        {{"1..10001"}, "10001 years named; one run writes at most 10000"},
        {{"1..6000", "4001..10001"}, "10001 years named; one run writes at most 10000"},
        {{"-2147483648..2147483647"}, "4294967296 years named; one run writes at most 10000"},
        {{"-d", "mon", "2024", "2025"}, "--first-day goes only with one YEAR that is not a range"},
        {{"-d", "mon", "2024..2024"}, "--first-day goes only with one YEAR that is not a range"},
    };
    for (const Case& c : cases) {
        Finished finished = run(c.arguments);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(finished.status, 2);
        EXPECT_EQ(finished.output, "");
        EXPECT_EQ(finished.errors,
                  failure(c.message) + "Try 'monthwright-pages --help' for more.\n");
        EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{});
    }
}

TEST_F(NativeProgram, SaysItsHelpAndVersionOnStandardOutput) {
    Finished help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    EXPECT_EQ(help.output.rfind("Usage: monthwright-pages [options] YEAR...\n", 0), 0u);
    for (const char* part : {"-o, --output DIR", "DIR/YEAR/", "-d, --first-day DAY", "--version",
                             "  0  every page written\n", "  1  a page or a folder could not",
                             "  2  a usage error; nothing written\n"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part;
    EXPECT_EQ(run({"-h", "2024x"}).output, help.output) << "the first of the two decides";

    Finished version = run({"--version", "2024"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "monthwright-pages 1.0.0.1\n" PROGRAM_COPYRIGHT "\n");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{});
}

TEST_F(NativeProgram, FolderThatCannotBeMadeStopsTheRun) {
    ASSERT_TRUE(writeFile(scratch / "file", "not a folder"));
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"-o", "file", "2024"}, "cannot create folder file: Not a directory"},
        {{"-o", "file/", "2024"}, "cannot create folder file/: Not a directory"},
        {{"-o", "file/pages", "2024"}, "cannot create folder file/pages: Not a directory"},
        {{"-o", "file", "2024", "2025"}, "cannot create folder file/2024: Not a directory"},
        {{"-o", "/proc/no such folder", "2024"},
         "cannot create folder /proc/no such folder: No such file or directory"},
    };
    for (const Case& c : cases) {
        Finished finished = run(c.arguments);
        EXPECT_EQ(finished.status, 1) << c.message;
        EXPECT_EQ(finished.errors, failure(c.message));
        EXPECT_EQ(readFile(scratch / "file"), "not a folder");
        EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"file"});
    }
}

// A folder where the page should be: even root cannot open it for writing.
TEST_F(NativeProgram, PageThatCannotBeOpenedStopsTheRunAtThatPage) {
    std::string folder = scratch / "pages";
    fillWithOldPages(folder);
    ASSERT_EQ(unlink(page(folder, 5).c_str()), 0);
    ASSERT_EQ(mkdir(page(folder, 5).c_str(), 0777), 0);
    Finished finished = run({"-o", "pages", "2024"});
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.errors, failure("cannot write pages/5.htm: Is a directory"));
    expectNewPagesBefore(folder, 5, 2024);
}

// 3.htm is a link to /dev/full: it opens, and its bytes fail as on a full disk. The page
// that could not be finished is removed (here the link).
TEST_F(NativeProgram, FullDiskStopsTheRunAndRemovesThePage) {
    std::string folder = scratch / "pages";
    fillWithOldPages(folder);
    ASSERT_EQ(unlink(page(folder, 3).c_str()), 0);
    ASSERT_EQ(symlink("/dev/full", page(folder, 3).c_str()), 0);
    Finished finished = run({"-o", folder, "2024"});
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.errors,
              failure("cannot write " + page(folder, 3) + ": No space left on device"));
    expectNewPagesBefore(folder, 3, 2024);
    struct stat link;
    EXPECT_NE(lstat(page(folder, 3).c_str(), &link), 0) << "the unfinished page is still there";
}

TEST_F(NativeProgram, LaterYearsAreNotAttemptedAfterAFailure) {
    std::string folder = scratch / "years/2022";
    ASSERT_EQ(mkdir((scratch / "years").c_str(), 0777), 0);
    fillWithOldPages(folder);
    ASSERT_EQ(unlink(page(folder, 5).c_str()), 0);
    ASSERT_EQ(mkdir(page(folder, 5).c_str(), 0777), 0);
    Finished finished = run({"-o", "years", "2020..2025"});
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.errors, failure("cannot write years/2022/5.htm: Is a directory"));
    expectYearIn(scratch / "years/2020", 2020, gregorianWeekdayOfNewYear(2020));
    expectYearIn(scratch / "years/2021", 2021, gregorianWeekdayOfNewYear(2021));
    expectNewPagesBefore(folder, 5, 2022);
    EXPECT_EQ(namesIn(scratch / "years"), (std::vector<std::string>{"2020", "2021", "2022"}));
}

std::string printEdition(std::int32_t year, int firstWeekday) {
    MemoryPage file;
    EXPECT_TRUE(writePrintEdition(file, year, firstWeekday));
    return file.bytes;
}

// Beside each year's twelve pages, for the same year and weekday; only when asked for.
TEST_F(NativeProgram, PrintEditionGoesBesideEachYearsPages) {
    expectQuietSuccess(run({"--print-edition", "-o", "one", "-d", "monday", "2025"}));
    expectQuietSuccess(run({"-o", "many", "2024", "2025", "--print-edition"}));
    expectQuietSuccess(run({"-o", "plain", "2025"}));

    EXPECT_EQ(readFile(scratch / "one/print.htm"), printEdition(2025, 1));
    for (std::int32_t year : {2024, 2025}) {
        std::string folder = scratch / ("many/" + std::to_string(year));
        EXPECT_EQ(readFile(folder + "/print.htm"),
                  printEdition(year, gregorianWeekdayOfNewYear(year)));
        EXPECT_EQ(namesIn(folder).size(), 13u);
    }
    EXPECT_EQ(namesIn(scratch / "plain"), pageNames());
}

// Written after the pages, so a page that fails leaves it out, as it was.
TEST_F(NativeProgram, PrintEditionIsNotWrittenWhenAPageFails) {
    std::string folder = scratch / "pages";
    fillWithOldPages(folder);
    ASSERT_TRUE(writeFile(folder + "/print.htm", "old print edition"));
    ASSERT_EQ(unlink(page(folder, 11).c_str()), 0);
    ASSERT_EQ(mkdir(page(folder, 11).c_str(), 0777), 0);
    Finished finished = run({"--print-edition", "-o", "pages", "2024"});
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.errors, failure("cannot write pages/11.htm: Is a directory"));
    EXPECT_EQ(readFile(folder + "/print.htm"), "old print edition");
}

// It fails the run as a page does, and one that could not be finished is removed (here a
// link to /dev/full); the twelve pages before it are complete.
TEST_F(NativeProgram, PrintEditionThatCannotBeWrittenFailsTheRun) {
    ASSERT_EQ(mkdir((scratch / "full").c_str(), 0777), 0);
    ASSERT_EQ(symlink("/dev/full", (scratch / "full/print.htm").c_str()), 0);
    ASSERT_EQ(mkdir((scratch / "taken").c_str(), 0777), 0);
    ASSERT_EQ(mkdir((scratch / "taken/print.htm").c_str(), 0777), 0);
    struct Case {
        const char* folder;
        const char* reason;
    };
    for (const Case& c :
         {Case{"full", "No space left on device"}, Case{"taken", "Is a directory"}}) {
        Finished finished = run({"--print-edition", "-d", "1", "-o", c.folder, "2024"});
        EXPECT_EQ(finished.status, 1) << c.folder;
        EXPECT_EQ(finished.errors,
                  failure(std::string("cannot write ") + c.folder + "/print.htm: " + c.reason));
        std::vector<std::string> expected = yearPages(2024, 1);
        for (int month = 0; month < kMonthsPerYear; ++month)
            EXPECT_EQ(readFile(page(scratch / c.folder, month)), expected[month]) << month;
    }
    struct stat link;
    EXPECT_NE(lstat((scratch / "full/print.htm").c_str(), &link), 0)
        << "the unfinished print edition is still there";
}

// On a terminal a run of many years shows how far it is on one line, rewritten in place
// and ended with the run; shorter runs, and runs whose errors go to a file, show nothing.
TEST_F(NativeProgram, ShowsProgressOnATerminalForManyYears) {
    Finished many = runPages({"-o", "many", "1..150"}, scratch.path(), true);
    EXPECT_EQ(many.status, 0);
    const std::string prefix = "\rmonthwright-pages: ";
    EXPECT_EQ(many.errors.rfind(prefix + "0%, 0 of 150 years written", 0), 0u) << many.errors;
    const std::string last = prefix + "100%, 150 of 150 years written\n";
    ASSERT_GE(many.errors.size(), last.size());
    EXPECT_EQ(many.errors.substr(many.errors.size() - last.size()), last);
    EXPECT_EQ(std::count(many.errors.begin(), many.errors.end(), '\n'), 1);
    EXPECT_EQ(std::count(many.errors.begin(), many.errors.end(), '\r'), 101) << "once a percent";
    EXPECT_EQ(namesIn(scratch / "many").size(), 150u);

    EXPECT_EQ(runPages({"-o", "few", "1..99"}, scratch.path(), true).errors, "");
    expectQuietSuccess(run({"-o", "piped", "1..150"}));
}

TEST_F(NativeProgram, ProgressLineEndsBeforeTheError) {
    ASSERT_EQ(mkdir((scratch / "years").c_str(), 0777), 0);
    ASSERT_TRUE(writeFile(scratch / "years/120", "a file where a folder goes"));
    Finished finished = runPages({"-o", "years", "101..250"}, scratch.path(), true);
    EXPECT_EQ(finished.status, 1);
    const std::string end = "\rmonthwright-pages: 12%, 19 of 150 years written\n" +
                            failure("cannot create folder years/120: Not a directory");
    ASSERT_GE(finished.errors.size(), end.size());
    EXPECT_EQ(finished.errors.substr(finished.errors.size() - end.size()), end);
}

} // namespace
