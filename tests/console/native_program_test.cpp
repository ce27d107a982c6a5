// monthwright-pages as a shell runs it, natively: the real program of this build in a
// scratch folder, its pages, messages and exit status, under the sanitizers.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/uvernum.h>

#include "pages/calendar.h"
#include "planner/html_writer.h"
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

    // Status 2, the message and where to read more, and nothing written.
    struct UsageCase {
        std::vector<std::string> arguments;
        std::string message;
    };
    void expectUsageError(const UsageCase& c) {
        Finished finished = run(c.arguments);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(finished.status, 2);
        EXPECT_EQ(finished.output, "");
        EXPECT_EQ(finished.errors,
                  failure(c.message) + "Try 'monthwright-pages --help' for more.\n");
        EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{});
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
        std::string folder = scratch.file(std::string(c.year) + (c.day ? c.day : "-own"));
        std::vector<std::string> arguments = {"-o", folder, c.year};
        if (c.day) arguments.insert(arguments.end(), {"-d", c.day});
        SCOPED_TRACE(folder);
        expectQuietSuccess(run(arguments));
        expectYearIn(folder, c.value, c.weekday);
    }
    EXPECT_EQ(readFile(page(scratch.file("20241"), 1)), kFebruary2024);
}

TEST_F(NativeProgram, OneYearGoesIntoTheFolderAndMoreIntoAFolderForEach) {
    expectQuietSuccess(run({"2024"}));
    expectYearIn(scratch.path(), 2024, 1);

    expectQuietSuccess(run({"-o", "one", "1900"}));
    expectYearIn(scratch.file("one"), 1900, 1);

    expectQuietSuccess(run({"--output=several/", "2025", "2023", "2024", "2023"}));
    EXPECT_EQ(namesIn(scratch.file("several")), (std::vector<std::string>{"2023", "2024", "2025"}));
    for (std::int32_t year : {2023, 2024, 2025})
        expectYearIn(scratch.file("several/" + std::to_string(year)), year,
                     gregorianWeekdayOfNewYear(year));

    expectQuietSuccess(run({"-1..1", "-orange/of/years"}));
    EXPECT_EQ(namesIn(scratch.file("range/of/years")), (std::vector<std::string>{"-1", "0", "1"}));
    expectYearIn(scratch.file("range/of/years/-1"), -1, gregorianWeekdayOfNewYear(-1));

    expectQuietSuccess(run({"-o", "a range of one", "2024..2024"}));
    expectYearIn(scratch.file("a range of one/2024"), 2024, 1);

    expectQuietSuccess(run({"1999..2000"}));
    expectYearIn(scratch.file("1999"), 1999, gregorianWeekdayOfNewYear(1999));
    expectYearIn(scratch.file("2000"), 2000, 6);
}

// Natively a path is as long as the system takes: here 12 folders of 100 bytes.
TEST_F(NativeProgram, TakesFoldersFarLongerThanTheWindowProgram) {
    std::string folder = scratch.path() + std::string(100, 'd');
    for (int depth = 1; depth < 12; ++depth)
        folder += "/" + std::string(100, 'd');
    expectQuietSuccess(run({"-o", folder, "2024", "--first-day", "mon"}));
    expectYearIn(folder, 2024, 1);
}

const std::string notAWeekday =
    ": not a weekday; give its name or its first three letters or more (Sun, Tues, Thursday) "
    "in any case, or 0 to 6 from Sunday";
const std::string notAMonth =
    ": not a month; give its name or its first three letters or more (Sep, Sept, September) "
    "in any case, or 1 to 12";

TEST_F(NativeProgram, UsageErrorsNameTheArgumentAndWriteNothing) {
    const std::string notAYear =
        "' is not a year: a year is a whole number from -2147483648 to 2147483647, or a "
        "range FROM..TO";
    const UsageCase cases[] = {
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
        {{"-d", "Sonday", "2024"}, "-d 'Sonday'" + notAWeekday},
        {{"-d7", "2024"}, "-d '7'" + notAWeekday},
        {{"--first-day=Su", "2024"}, "--first-day 'Su'" + notAWeekday},
        {{"-o", "", "2024"}, "-o '': the output folder's name is empty"},
        {{"--output=", "2024"}, "--output '': the output folder's name is empty"},
        {{}, "no YEAR given"},
        {{"-o", "out"}, "no YEAR given"},
        {{"1..10001"}, "10001 years named; one run writes at most 10000"},
        {{"1..6000", "4001..10001"}, "10001 years named; one run writes at most 10000"},
        {{"-2147483648..2147483647"}, "4294967296 years named; one run writes at most 10000"},
        {{"-d", "mon", "2024", "2025"}, "-d goes only with one YEAR that is not a range"},
        {{"-dmon", "2024..2024"}, "-d goes only with one YEAR that is not a range"},
        {{"2025", "2026", "--first-day=mon"},
         "--first-day goes only with one YEAR that is not a range"},
        {{"--first-day", "mon", "1..2"}, "--first-day goes only with one YEAR that is not a range"},
        // An option's bad value is its error whatever follows it, the first in the order
        // of the arguments.
        {{"-d", "7", "2024x"}, "-d '7'" + notAWeekday},
        {{"2024x", "-d", "7"}, "'2024x" + notAYear},
        {{"-d", "7"}, "-d '7'" + notAWeekday},
        {{"-d", "mon", "--week-start", "x", "1..2"}, "--week-start 'x'" + notAWeekday},
    };
    for (const UsageCase& c : cases)
        expectUsageError(c);
}

// One year, named once or more, goes straight into the folder; a range into a folder of
// its own, even a range of one year.
TEST_F(NativeProgram, OneYearNamedTwiceGoesIntoTheFolder) {
    expectQuietSuccess(run({"-o", "twice", "2025", "2025"}));
    expectYearIn(scratch.file("twice"), 2025, 3);
    expectQuietSuccess(run({"-o", "first-day", "-d", "mon", "2025", "+2025"}));
    expectYearIn(scratch.file("first-day"), 2025, 1);
    expectQuietSuccess(run({"-o", "range", "2025..2025", "2025"}));
    EXPECT_EQ(namesIn(scratch.file("range")), std::vector<std::string>{"2025"});
    expectYearIn(scratch.file("range/2025"), 2025, 3);
}

// Month and weekday values as people type them.
TEST_F(NativeProgram, TakesNamesByTheirBeginningsAndNumbersWithZeros) {
    expectQuietSuccess(run({"-o", "tues", "-d", "tues", "2025"}));
    expectYearIn(scratch.file("tues"), 2025, 2);
    expectQuietSuccess(run({"-o", "zero", "--first-day=06", "2025"}));
    expectYearIn(scratch.file("zero"), 2025, 6);
    expectQuietSuccess(
        run({"-o", "sept", "--start-month", "sept", "--week-start", "THURS", "2025"}));
    expectQuietSuccess(run({"-o", "09", "--start-month=09", "--week-start=4", "2025"}));
    EXPECT_EQ(readFile(scratch.file("sept/print.htm")), readFile(scratch.file("09/print.htm")));
    EXPECT_NE(readFile(scratch.file("sept/print.htm")).find("<title>September 2025 - August 2026"),
              std::string::npos);
}

// --help or --version anywhere before "--" is all the run does, whatever else is there.
TEST_F(NativeProgram, HelpOrVersionWhateverElseIsOnTheLine) {
    std::string help = run({"--help"}).output;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-d", "7", "--help"},
          {"2024x", "-o", "", "-h"},
          {"--lang", "xx", "--paper", "a3", "2025", "--help"}}) {
        Finished finished = run(arguments);
        EXPECT_EQ(finished.status, 0);
        EXPECT_EQ(finished.errors, "");
        EXPECT_EQ(finished.output, help);
    }
    Finished version = run({"1..20000", "--version", "--", "-x"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "monthwright-pages 1.0.0.1\n" PROGRAM_COPYRIGHT "\n");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{});
}

TEST_F(NativeProgram, SaysItsHelpAndVersionOnStandardOutput) {
    Finished help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    EXPECT_EQ(help.output.rfind("Usage: monthwright-pages [options] YEAR...\n", 0), 0u);
    for (const char* part :
         {"-o, --output DIR", "DIR/YEAR/", "-d, --first-day DAY", "--version",
          "  0  every page written\n", "  1  a page or a folder could not",
          "  2  a usage error, a language the system has no names for, or a calendar\n",
          "--paper NAME", "--week-numbers", "--week-start DAY", "--start-month M", "--lang TAG",
          "--events FILE", "--holidays FILE", "--time-zone ZONE", "years 1 to 2582"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part;
    EXPECT_EQ(run({"-h", "2024x"}).output, help.output);
    // Every line fits a terminal of 80 columns.
    for (std::size_t start = 0, end; start < help.output.size(); start = end + 1) {
        end = help.output.find('\n', start);
        EXPECT_LE(end - start, 79u) << help.output.substr(start, end - start);
    }

    Finished version = run({"--version", "2024"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "monthwright-pages 1.0.0.1\n" PROGRAM_COPYRIGHT "\n");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{});
}

// The message names the part of the path that is in the way, and why.
TEST_F(NativeProgram, FolderThatCannotBeMadeStopsTheRun) {
    ASSERT_TRUE(writeFile(scratch.file("held"), "not a folder"));
    ASSERT_EQ(symlink("nowhere", (scratch.file("gone")).c_str()), 0);
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string held = "held is a file, not a folder";
    const std::string gone = "gone is a symbolic link to nothing that exists";
    const Case cases[] = {
        {{"-o", "held", "2024"}, "cannot create folder held: " + held},
        {{"-o", "held/", "2024"}, "cannot create folder held/: " + held},
        {{"-o", "held/sub", "2024"}, "cannot create folder held/sub: " + held},
        {{"-o", "held//sub/more", "2024"}, "cannot create folder held//sub/more: " + held},
        {{"-o", "held", "2024", "2025"}, "cannot create folder held/2024: " + held},
        {{"-o", "gone", "2024"}, "cannot create folder gone: " + gone},
        {{"-o", "gone/sub", "2024"}, "cannot create folder gone/sub: " + gone},
        {{"-o", "/proc/no such folder", "2024"},
         "cannot create folder /proc/no such folder: No such file or directory"},
    };
    for (const Case& c : cases) {
        Finished finished = run(c.arguments);
        EXPECT_EQ(finished.status, 1) << c.message;
        EXPECT_EQ(finished.errors, failure(c.message));
        EXPECT_EQ(readFile(scratch.file("held")), "not a folder");
        EXPECT_EQ(namesIn(scratch.path()), (std::vector<std::string>{"gone", "held"}));
    }
}

// A folder where the page should be: even root cannot open it for writing.
TEST_F(NativeProgram, PageThatCannotBeOpenedStopsTheRunAtThatPage) {
    std::string folder = scratch.file("pages");
    fillWithOldPages(folder);
    ASSERT_EQ(unlink(page(folder, 5).c_str()), 0);
    ASSERT_EQ(mkdir(page(folder, 5).c_str(), 0777), 0);
    Finished finished = run({"-o", "pages", "2024"});
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.errors, failure("cannot write pages/5.htm: Is a directory"));
    expectNewPagesBefore(folder, 5, 2024);
}

// Writes beyond `kib` KiB fail as on a full disk (EFBIG, "File too large"), for the run.
RunSetting withFileSizeLimit(int kib) {
    RunSetting setting;
    setting.wrapper = {"/bin/sh", "-c",
                       "trap '' XFSZ; ulimit -f " + std::to_string(kib) + "; exec \"$0\" \"$@\""};
    return setting;
}

bool hasTemporaryFile(const std::string& folder) {
    for (const std::string& name : namesIn(folder))
        if (name.rfind(".monthwright-", 0) == 0) return true;
    return false;
}

// Every page is longer than 1 KiB: the first one cannot be finished. It stays the old page
// whole, and no temporary file is left.
TEST_F(NativeProgram, FullDiskStopsTheRunAndLeavesThePageAsItWas) {
    std::string folder = scratch.file("pages");
    fillWithOldPages(folder);
    Finished finished = runPages({"-o", folder, "2024"}, scratch.path(), withFileSizeLimit(1));
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.errors, failure("cannot write " + page(folder, 0) + ": File too large"));
    expectNewPagesBefore(folder, 0, 2024);
    EXPECT_EQ(readFile(page(folder, 0)), oldPage(0));
    EXPECT_FALSE(hasTemporaryFile(folder));
}

// Refused as writing it in place is refused: checked as a user who is not root, since
// root may write a read-only file. The old page stays; the pages before it are new.
TEST_F(NativeProgram, ReadOnlyPageIsStillRefused) {
    // As root, run as nobody; any other user is refused already.
    RunSetting unprivileged;
    if (getuid() == 0) {
        if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv is not installed";
        unprivileged.wrapper = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                "--"};
    }
    std::string folder = scratch.file("pages");
    fillWithOldPages(folder);
    ASSERT_EQ(chmod(page(folder, 4).c_str(), 0444), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    ASSERT_EQ(chmod(scratch.path().c_str(), 0777), 0);
    for (int month = 0; month < kMonthsPerYear; ++month)
        if (month != 4) {
            ASSERT_EQ(chmod(page(folder, month).c_str(), 0666), 0);
        }
    Finished finished = runPages({"-o", folder, "2024"}, scratch.path(), unprivileged);
    EXPECT_EQ(finished.status, 1) << finished.errors;
    EXPECT_EQ(finished.errors, failure("cannot write " + page(folder, 4) + ": Permission denied"));
    expectNewPagesBefore(folder, 4, 2024);
    EXPECT_EQ(readFile(page(folder, 4)), oldPage(4));
    EXPECT_FALSE(hasTemporaryFile(folder));

    // A folder that the user cannot create files in: its pages could be written in place,
    // but not replaced, so the first is refused and every page stays as it was.
    std::string closed = scratch.file("closed");
    fillWithOldPages(closed);
    for (int month = 0; month < kMonthsPerYear; ++month)
        ASSERT_EQ(chmod(page(closed, month).c_str(), 0666), 0);
    ASSERT_EQ(chmod(closed.c_str(), 0555), 0);
    finished = runPages({"-o", closed, "2024"}, scratch.path(), unprivileged);
    EXPECT_EQ(finished.status, 1) << finished.errors;
    EXPECT_EQ(finished.errors, failure("cannot write " + page(closed, 0) + ": Permission denied"));
    expectNewPagesBefore(closed, 0, 2024);
    EXPECT_EQ(readFile(page(closed, 0)), oldPage(0));
    chmod(closed.c_str(), 0755);
}

TEST_F(NativeProgram, LaterYearsAreNotAttemptedAfterAFailure) {
    std::string folder = scratch.file("years/2022");
    ASSERT_EQ(mkdir((scratch.file("years")).c_str(), 0777), 0);
    fillWithOldPages(folder);
    ASSERT_EQ(unlink(page(folder, 5).c_str()), 0);
    ASSERT_EQ(mkdir(page(folder, 5).c_str(), 0777), 0);
    Finished finished = run({"-o", "years", "2020..2025"});
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.errors, failure("cannot write years/2022/5.htm: Is a directory"));
    expectYearIn(scratch.file("years/2020"), 2020, gregorianWeekdayOfNewYear(2020));
    expectYearIn(scratch.file("years/2021"), 2021, gregorianWeekdayOfNewYear(2021));
    expectNewPagesBefore(folder, 5, 2022);
    EXPECT_EQ(namesIn(scratch.file("years")), (std::vector<std::string>{"2020", "2021", "2022"}));
}

std::string printEdition(std::int32_t year, int firstWeekday,
                         const PlannerOptions& options = PlannerOptions{}) {
    SheetPlan plan;
    EXPECT_EQ(planSheets(year, firstWeekday, options, plan), PlanRefusal::kNone);
    MemoryPage file;
    EXPECT_TRUE(writePlannerHtml(file, plan));
    return file.bytes;
}

// Beside each year's twelve pages, for the same year and weekday; only when asked for.
TEST_F(NativeProgram, PrintEditionGoesBesideEachYearsPages) {
    expectQuietSuccess(run({"--print-edition", "-o", "one", "-d", "monday", "2025"}));
    expectQuietSuccess(run({"-o", "many", "2024", "2025", "--print-edition"}));
    expectQuietSuccess(run({"-o", "plain", "2025"}));

    EXPECT_EQ(readFile(scratch.file("one/print.htm")), printEdition(2025, 1));
    for (std::int32_t year : {2024, 2025}) {
        std::string folder = scratch.file("many/" + std::to_string(year));
        EXPECT_EQ(readFile(folder + "/print.htm"),
                  printEdition(year, gregorianWeekdayOfNewYear(year)));
        EXPECT_EQ(namesIn(folder).size(), 13u);
    }
    EXPECT_EQ(namesIn(scratch.file("plain")), pageNames());
}

// The options reach the edition, and only the edition: the twelve pages stay as they are.
TEST_F(NativeProgram, PrintEditionTakesThePlannersOptions) {
    expectQuietSuccess(run({"--print-edition", "-o", "a5", "--paper=A5", "--week-numbers",
                            "--start-month", "Sep", "2025"}));
    expectQuietSuccess(run({"-o", "many", "--week-start", "sun", "--print-edition", "--paper",
                            "legal", "2024..2025", "--paper", "half-letter"}));
    PlannerOptions a5;
    a5.paper = Paper::kA5;
    a5.weekNumbers = true;
    a5.weekStart = 1;
    a5.startMonth = 8;
    EXPECT_EQ(readFile(scratch.file("a5/print.htm")), printEdition(2025, 3, a5));
    std::vector<std::string> pages = yearPages(2025, 3);
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(readFile(page(scratch.file("a5"), month)), pages[month]) << month;
    PlannerOptions halfLetter;
    halfLetter.paper = Paper::kHalfLetter;
    halfLetter.weekStart = 0;
    for (std::int32_t year : {2024, 2025}) {
        std::string folder = scratch.file("many/" + std::to_string(year));
        EXPECT_EQ(readFile(folder + "/print.htm"),
                  printEdition(year, gregorianWeekdayOfNewYear(year), halfLetter));
    }
}

// Any of the print edition's own options makes it without --print-edition.
TEST_F(NativeProgram, PlannersOptionsMakeThePrintEdition) {
    expectQuietSuccess(run({"-o", "a5", "--paper", "a5", "2025"}));
    PlannerOptions a5;
    a5.paper = Paper::kA5;
    EXPECT_EQ(readFile(scratch.file("a5/print.htm")), printEdition(2025, 3, a5));
    std::vector<std::string> pages = yearPages(2025, 3);
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(readFile(page(scratch.file("a5"), month)), pages[month]) << month;
    std::vector<std::string> withPrint = pageNames();
    withPrint.push_back("print.htm");
    std::sort(withPrint.begin(), withPrint.end());
    EXPECT_EQ(namesIn(scratch.file("a5")), withPrint);
    for (const char* option :
         {"--week-numbers", "--week-start=sun", "--start-month=9", "--lang=de"}) {
        std::string folder = std::string("by") + option;
        expectQuietSuccess(run({"-o", folder, option, "2025"}));
        EXPECT_EQ(namesIn(scratch.file(folder)), withPrint) << option;
    }
}

// --print-only writes print.htm and no month pages, and leaves pages already there alone.
TEST_F(NativeProgram, PrintOnlyWritesThePrintEditionAlone) {
    expectQuietSuccess(run({"--print-only", "-o", "only", "-d", "1", "2025"}));
    EXPECT_EQ(namesIn(scratch.file("only")), std::vector<std::string>{"print.htm"});
    EXPECT_EQ(readFile(scratch.file("only/print.htm")), printEdition(2025, 1));
    std::string folder = scratch.file("old");
    fillWithOldPages(folder);
    expectQuietSuccess(run({"-o", "old", "2024..2025", "--print-only", "--week-numbers"}));
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(readFile(page(folder, month)), oldPage(month)) << month;
    EXPECT_EQ(namesIn(folder + "/2024"), std::vector<std::string>{"print.htm"});
    EXPECT_EQ(namesIn(folder + "/2025"), std::vector<std::string>{"print.htm"});
}

// Week numbers with weeks from Sunday: week 1 holds 1 January, the December days of its
// week too.
TEST_F(NativeProgram, WeekNumbersFromSunday) {
    expectQuietSuccess(run({"-o", "sun", "--week-numbers", "--week-start", "sun", "2025"}));
    std::string file = readFile(scratch.file("sun/print.htm"));
    for (const char* row : {"<td class=\"week\">W01</td><td class=\"day\">1</td>",
                            "<td class=\"week\">W02</td><td class=\"day\">5</td>",
                            "<td class=\"week\">W52</td><td class=\"day\">21</td>",
                            "<td class=\"week\">W01</td><td class=\"day\">28</td>"})
        EXPECT_NE(file.find(row), std::string::npos) << row;
    PlannerOptions sunday;
    sunday.weekNumbers = true;
    sunday.weekStart = 0;
    EXPECT_EQ(file, printEdition(2025, 3, sunday));
}

// Names from ICU, as character references in an ASCII file that names its language.
TEST_F(NativeProgram, PrintEditionInAnotherLanguage) {
    expectQuietSuccess(run({"--print-edition", "-o", "pl", "--lang", "PL", "-d", "3", "2025"}));
    std::string file = readFile(scratch.file("pl/print.htm"));
    EXPECT_NE(file.find("<html lang=\"pl\">"), std::string::npos);
    EXPECT_NE(file.find("<h1>Stycze&#324; 2025</h1>"), std::string::npos);
    EXPECT_NE(file.find("<td class=\"weekday\">&#347;r.</td>"), std::string::npos);
    EXPECT_NE(file.find("<title>Stycze&#324; 2025 - Grudzie&#324; 2025</title>"),
              std::string::npos);
    // English is the edition without the option.
    for (const char* english : {"en", "EN-us"}) {
        expectQuietSuccess(
            run({"--print-edition", "-o", english, "--lang", english, "-d", "3", "2025"}));
        EXPECT_EQ(readFile(scratch.file(std::string(english) + "/print.htm")),
                  printEdition(2025, 3))
            << english;
    }
}

// A regional tag takes that very locale's data: Austrian German names January "Jänner",
// and zh-TW and zh-Hant are Traditional Chinese.
TEST_F(NativeProgram, PrintEditionInARegionalLanguage) {
    expectQuietSuccess(run({"-o", "at", "--lang", "de-AT", "2025"}));
    std::string austrian = readFile(scratch.file("at/print.htm"));
    EXPECT_NE(austrian.find("<html lang=\"de-AT\">"), std::string::npos);
    EXPECT_NE(austrian.find("<h1>J&#228;nner 2025</h1>"), std::string::npos);
    for (const char* tag : {"zh-TW", "zh-hant"}) {
        expectQuietSuccess(run({"-o", tag, "--lang", tag, "2025"}));
        std::string file = readFile(scratch.file(std::string(tag) + "/print.htm"));
        EXPECT_NE(file.find("<html lang=\"zh-TW\">"), std::string::npos) << tag;
        // 2025年1月, and 週三 for Wednesday.
        EXPECT_NE(file.find("<h1>2025&#24180;1&#26376;</h1>"), std::string::npos) << tag;
        EXPECT_NE(file.find("<td class=\"weekday\">&#36913;&#19977;</td>"), std::string::npos)
            << tag;
    }
    EXPECT_EQ(readFile(scratch.file("zh-TW/print.htm")),
              readFile(scratch.file("zh-hant/print.htm")));
}

// Without ICU's library (here hidden, in a mount namespace of the run's own, behind an empty
// file) no language loads: a clear error, and nothing written. English needs no ICU.
TEST_F(NativeProgram, PrintEditionInAnotherLanguageWithoutIcu) {
    const std::string hideIcu =
        "for library in"
        " $(ldconfig -p | sed -n 's/^[[:space:]]*libicui18n[.]so[.][0-9]* .* => //p'); do"
        " mount --bind /dev/null \"$library\" || exit 77; done; exec \"$0\" \"$@\"";
    RunSetting withoutIcu;
    withoutIcu.wrapper = {"unshare", "--mount", "--", "/bin/sh", "-c", hideIcu};
    Finished finished = runPages({"--print-edition", "-o", "de", "--lang", "de", "2025"},
                                 scratch.path(), withoutIcu);
    if (finished.status == 77 || finished.errors.find("unshare:") != std::string::npos)
        GTEST_SKIP() << "no mount namespace of its own here: " << finished.errors;
    EXPECT_EQ(finished.status, 2);
    const std::string major = std::to_string(U_ICU_VERSION_MAJOR_NUM);
    EXPECT_EQ(finished.errors,
              failure("--lang 'de': this language needs ICU's library libicui18n.so." + major +
                      ", which cannot be opened; Debian's package libicu" + major + " brings it"));
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{});
    // A tag that is none of the table's is refused as such.
    finished = runPages({"--lang", "de-LU", "2025"}, scratch.path(), withoutIcu);
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.errors,
              failure("--lang 'de-LU': not a language this program has names for; the nearest "
                      "it has is de") +
                  "Try 'monthwright-pages --help' for more.\n");

    finished =
        runPages({"--print-edition", "-o", "en", "-d", "3", "2025"}, scratch.path(), withoutIcu);
    EXPECT_EQ(finished.status, 0) << finished.errors;
    EXPECT_EQ(readFile(scratch.file("en/print.htm")), printEdition(2025, 3));
}

TEST_F(NativeProgram, PlannerUsageErrorsNameTheOptionAndWriteNothing) {
    const std::string notListed = "not a language this program has names for; ";
    const std::string every =
        "af, am, az, be, bg, bn, bs, ca, cs, cy, da, de, de-AT, de-CH, el, en-US, en-GB, es, "
        "es-MX, et, eu, fi, fil, fr, fr-CA, ga, gl, gu, hi, hr, hu, hy, id, is, it, ja, kk, km, "
        "kn, ko, ky, lo, lt, lv, mk, ml, mn, mr, ms, my, nb, ne, nl, nn, no, pa, pl, pt-BR, pt-PT, "
        "ro, ru, si, sk, sl, sq, sr-Cyrl, sr-Latn, sv, sw, ta, te, tr, uk, uz, vi, zh-CN, zh-TW, "
        "zu";
    const UsageCase cases[] = {
        {{"--print-edition", "--paper", "a3", "2025"},
         "--paper 'a3': not a paper; give a4, letter, a5, half-letter or legal"},
        {{"--paper=", "2025"},
         "--paper '': not a paper; give a4, letter, a5, half-letter or legal"},
        {{"--week-start=Sonntag", "2025"}, "--week-start 'Sonntag'" + notAWeekday},
        {{"--start-month", "13", "2025"}, "--start-month '13'" + notAMonth},
        {{"--start-month", "Septembre", "2025"}, "--start-month 'Septembre'" + notAMonth},
        {{"--start-month", "2", "2147483647"},
         "--start-month: twelve months from a month after January run past the year "
         "2147483647"},
        {{"--lang", "xx", "-o", "out", "2025"},
         "--lang 'xx': " + notListed + "give one of " + every},
        // The nearest tag taken, where there is one.
        {{"--lang=de_DE", "2025"}, "--lang 'de_DE': " + notListed + "the nearest it has is de"},
        {{"--lang", "de-LU", "2025"}, "--lang 'de-LU': " + notListed + "the nearest it has is de"},
        {{"--lang", "zh-HK", "2025"},
         "--lang 'zh-HK': " + notListed + "the nearest it has is zh-TW"},
        {{"--lang", "ar", "2025"},
         "--lang 'ar': this language is written from right to left, which the print edition "
         "does not lay out yet"},
        // --lang's tag is the error in its place among the arguments.
        {{"--lang", "xx"}, "--lang 'xx': " + notListed + "give one of " + every},
        {{"--lang", "de_AT", "2025x"},
         "--lang 'de_AT': " + notListed + "the nearest it has is de-AT"},
        {{"2025x", "--lang", "de_AT"},
         "'2025x' is not a year: a year is a whole number from "
         "-2147483648 to 2147483647, or a range FROM..TO"},
        {{"--lang", "de", "--lang", "xx", "--paper", "a3"},
         "--lang 'xx': " + notListed + "give one of " + every},
        {{"--lang", "xx", "--lang", "de", "--paper", "a3"},
         "--paper 'a3': not a paper; give a4, letter, a5, half-letter or legal"},
    };
    for (const UsageCase& c : cases)
        expectUsageError(c);
}

// Written after the pages, so a page that fails leaves it out, as it was.
TEST_F(NativeProgram, PrintEditionIsNotWrittenWhenAPageFails) {
    std::string folder = scratch.file("pages");
    fillWithOldPages(folder);
    ASSERT_TRUE(writeFile(folder + "/print.htm", "old print edition"));
    ASSERT_EQ(unlink(page(folder, 11).c_str()), 0);
    ASSERT_EQ(mkdir(page(folder, 11).c_str(), 0777), 0);
    Finished finished = run({"--print-edition", "-o", "pages", "2024"});
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.errors, failure("cannot write pages/11.htm: Is a directory"));
    EXPECT_EQ(readFile(folder + "/print.htm"), "old print edition");
}

// It fails the run as a page does, and one that could not be finished leaves the old one
// (the pages are shorter than 8 KiB, the print edition longer); the twelve pages before it
// are complete.
TEST_F(NativeProgram, PrintEditionThatCannotBeWrittenFailsTheRun) {
    ASSERT_EQ(mkdir((scratch.file("full")).c_str(), 0777), 0);
    ASSERT_TRUE(writeFile(scratch.file("full/print.htm"), "old print edition"));
    ASSERT_EQ(mkdir((scratch.file("taken")).c_str(), 0777), 0);
    ASSERT_EQ(mkdir((scratch.file("taken/print.htm")).c_str(), 0777), 0);
    struct Case {
        const char* folder;
        const char* reason;
    };
    for (const Case& c : {Case{"full", "File too large"}, Case{"taken", "Is a directory"}}) {
        Finished finished = runPages({"--print-edition", "-d", "1", "-o", c.folder, "2024"},
                                     scratch.path(), withFileSizeLimit(8));
        EXPECT_EQ(finished.status, 1) << c.folder;
        EXPECT_EQ(finished.errors,
                  failure(std::string("cannot write ") + c.folder + "/print.htm: " + c.reason));
        std::vector<std::string> expected = yearPages(2024, 1);
        for (int month = 0; month < kMonthsPerYear; ++month)
            EXPECT_EQ(readFile(page(scratch.file(c.folder), month)), expected[month]) << month;
    }
    EXPECT_EQ(readFile(scratch.file("full/print.htm")), "old print edition");
    EXPECT_FALSE(hasTemporaryFile(scratch.file("full")));
}

// On a terminal a run of many years shows how far it is on one line, rewritten in place
// and erased when the run went well: nothing is left on screen. Shorter runs, and runs
// whose errors go to a file, show nothing.
TEST_F(NativeProgram, ShowsProgressOnATerminalForManyYears) {
    Finished many = runPages({"-o", "many", "1..150"}, scratch.path(), true);
    EXPECT_EQ(many.status, 0);
    const std::string prefix = "\rmonthwright-pages: ";
    EXPECT_EQ(many.errors.rfind(prefix + "0%, 0 of 150 years written", 0), 0u) << many.errors;
    const std::string last = prefix + "100%, 150 of 150 years written";
    const std::string erased = "\r" + std::string(last.size() - 1, ' ') + "\r";
    ASSERT_GE(many.errors.size(), last.size() + erased.size());
    EXPECT_EQ(many.errors.substr(many.errors.size() - last.size() - erased.size()), last + erased);
    EXPECT_EQ(std::count(many.errors.begin(), many.errors.end(), '\n'), 0);
    EXPECT_EQ(std::count(many.errors.begin(), many.errors.end(), '\r'), 101 + 2)
        << "once a percent, and the erasing";
    EXPECT_EQ(namesIn(scratch.file("many")).size(), 150u);

    EXPECT_EQ(runPages({"-o", "few", "1..99"}, scratch.path(), true).errors, "");
    expectQuietSuccess(run({"-o", "piped", "1..150"}));
}

// A line that wrapped would put each rewriting on a row of its own: it is cut one column
// short of the terminal's width.
TEST_F(NativeProgram, ProgressLineFitsANarrowTerminal) {
    RunSetting narrow;
    narrow.errorsOnTerminal = true;
    narrow.columns = 40;
    Finished finished = runPages({"-o", "many", "1..150"}, scratch.path(), narrow);
    EXPECT_EQ(finished.status, 0);
    std::size_t start = 0, lines = 0;
    while ((start = finished.errors.find('\r', start)) != std::string::npos) {
        std::size_t end = finished.errors.find('\r', start + 1);
        std::string line = finished.errors.substr(
            start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        EXPECT_LE(line.size(), 39u) << line;
        ++lines;
        start += 1;
    }
    EXPECT_EQ(lines, 103u);
    EXPECT_NE(finished.errors.find("\rmonthwright-pages: 50%, 75 of 150 years\r"),
              std::string::npos)
        << finished.errors;
    // Cut after its last whole word, blanks after it where a longer line was.
    EXPECT_EQ(finished.errors.rfind("\rmonthwright-pages: 0%, 0 of 150 years\r", 0), 0u)
        << finished.errors;
    EXPECT_NE(finished.errors.find("\rmonthwright-pages: 67%, 101 of 150     \r"),
              std::string::npos)
        << finished.errors;
}

TEST_F(NativeProgram, ProgressLineEndsBeforeTheError) {
    ASSERT_EQ(mkdir((scratch.file("years")).c_str(), 0777), 0);
    ASSERT_TRUE(writeFile(scratch.file("years/120"), "a file where a folder goes"));
    Finished finished = runPages({"-o", "years", "101..250"}, scratch.path(), true);
    EXPECT_EQ(finished.status, 1);
    const std::string end =
        "\rmonthwright-pages: 12%, 19 of 150 years written\n" +
        failure("cannot create folder years/120: years/120 is a file, not a folder");
    ASSERT_GE(finished.errors.size(), end.size());
    EXPECT_EQ(finished.errors.substr(finished.errors.size() - end.size()), end);
}

// Ctrl+C (SIGINT), the terminal closing (SIGHUP) and SIGTERM during a long run: it stops
// after the year it is writing, ends the progress line with the years written, and ends by
// that signal, so that the shell sees 128 + its number.
TEST_F(NativeProgram, InterruptedRunEndsItsProgressLineAndTheSignalEndsIt) {
    for (int signal : {SIGINT, SIGHUP, SIGTERM}) {
        SCOPED_TRACE(signal);
        RunSetting setting;
        setting.errorsOnTerminal = true;
        setting.signal = signal;
        setting.signalAfterMs = 400;
        std::string folder = "many" + std::to_string(signal);
        Finished finished = runPages({"-o", folder, "1..5000"}, scratch.path(), setting);
        EXPECT_EQ(finished.signal, signal);
        EXPECT_EQ(finished.status, -1);
        std::size_t years = namesIn(scratch.file(folder)).size();
        EXPECT_GT(years, 0u);
        EXPECT_LT(years, 5000u) << "the signal came after the end";
        const std::string last = "\rmonthwright-pages: " + std::to_string(years * 100 / 5000) +
                                 "%, " + std::to_string(years) + " of 5000 years written\n";
        ASSERT_GE(finished.errors.size(), last.size()) << finished.errors;
        EXPECT_EQ(finished.errors.substr(finished.errors.size() - last.size()), last);
        EXPECT_EQ(std::count(finished.errors.begin(), finished.errors.end(), '\n'), 1);
        for (std::size_t year = 1; year <= years; ++year)
            EXPECT_EQ(namesIn(scratch.file(folder + "/" + std::to_string(year))), pageNames())
                << year;
    }
}

// Standard error closed at its reading end: the message cannot be read, but the program
// still ends with its status rather than by SIGPIPE.
TEST_F(NativeProgram, ClosedPipeOnStandardErrorDoesNotEndIt) {
    ASSERT_TRUE(writeFile(scratch.file("held"), "not a folder"));
    RunSetting setting;
    setting.errorsToClosedPipe = true;
    Finished failed = runPages({"-o", "held/sub", "2024"}, scratch.path(), setting);
    EXPECT_EQ(failed.signal, 0);
    EXPECT_EQ(failed.status, 1);
    Finished usage = runPages({"2024x"}, scratch.path(), setting);
    EXPECT_EQ(usage.signal, 0);
    EXPECT_EQ(usage.status, 2);
}

// The help and the version are all such a run is for: not written is a failure, said on
// standard error.
TEST_F(NativeProgram, HelpOrVersionThatCannotBeWrittenFails) {
    struct Case {
        const char* redirection;
        const char* reason;
    };
    for (const Case& c :
         {Case{">/dev/full", "No space left on device"}, Case{">&-", "Bad file descriptor"}}) {
        for (const char* option : {"--help", "--version"}) {
            RunSetting setting;
            setting.wrapper = {"/bin/sh", "-c", std::string("exec \"$0\" \"$@\" ") + c.redirection};
            Finished finished = runPages({option}, scratch.path(), setting);
            SCOPED_TRACE(std::string(option) + c.redirection);
            EXPECT_EQ(finished.status, 1);
            EXPECT_EQ(finished.errors,
                      failure(std::string("cannot write to standard output: ") + c.reason));
        }
    }
}

// Checked for every year before anything is made: a folder whose files' paths would be
// longer than the system takes is a usage error that names it, not a failure at the
// tenth page.
TEST_F(NativeProgram, FolderTooLongForItsPathsIsRefusedBeforeAnything) {
    std::string tooLong;
    while (tooLong.size() < 4070)
        tooLong += std::string(200, 'd') + "/";
    const std::vector<std::string> cases[] = {
        {"-o", tooLong, "2024"},
        {"-o", tooLong.substr(0, 4066), "1..3"},
        {"-o", "fine", "2024", "-o", tooLong},
    };
    for (const std::vector<std::string>& arguments : cases) {
        Finished finished = run(arguments);
        EXPECT_EQ(finished.status, 2);
        EXPECT_NE(finished.errors.find("is too long: the paths of its files would go beyond"),
                  std::string::npos)
            << finished.errors;
        EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{});
    }
    std::string fits = scratch.path() + std::string(100, 'f');
    while (fits.size() + 1 + 100 + 1 + 29 < 4095)
        fits += "/" + std::string(100, 'f');
    expectQuietSuccess(run({"-o", fits, "2024"}));
    expectYearIn(fits, 2024, 1);
}

} // namespace
