// The pages of monthwright-pages, as the Windows exe and as the native program, against
// those that Monthwright.exe itself writes for the same year and weekday, byte for byte.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/calendar.h"
#include "tests/console/windows_run.h"
#include "tests/harness/windows_helpers.h"
#include "tests/program/program_test.h"

namespace {

struct Case {
    const char* yearField; // as typed into the window: 4294967295 is the year -1
    const wchar_t* year;   // as given to monthwright-pages
    int weekday;
};

const Case kCases[] = {
    {"2024", L"2024", 1},
    {"2023", L"2023", 0},
    {"1900", L"1900", 1},
    {"2000", L"2000", 6},
    {"0", L"0", 6},
    {"7", L"7", 3},
    {"4294967295", L"-1", 5},
    {"4294967196", L"-100", 2},
    {"2147483647", L"2147483647", 0},
    {"2147483648", L"-2147483648", 4},
};

class SamePages : public ProgramTest {
protected:
    // The window program's pages of each case, each in a folder of its own.
    void generateInTheWindow() {
        ASSERT_TRUE(start());
        for (const Case& c : kCases) {
            std::string folder = windowFolder(c);
            ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
            fillIn(c.yearField, c.weekday, folder);
            ASSERT_NO_FATAL_FAILURE(expectMessage(generate(), "Finished!", MB_ICONINFORMATION));
            ASSERT_EQ(filesIn(folder).size(), 12u) << folder;
        }
    }

    std::string windowFolder(const Case& c) const {
        return directory.file(std::string("window ") + c.yearField + "-" +
                              std::to_string(c.weekday) + "\\");
    }

    void expectSamePages(const Case& c, const std::string& folder) {
        EXPECT_EQ(filesIn(folder).size(), 12u) << folder;
        for (int month = 0; month < kMonthsPerYear; ++month) {
            std::string name = std::to_string(month) + ".htm";
            EXPECT_EQ(readFile(folder + name), readFile(windowFolder(c) + name)) << folder << name;
        }
    }

    ScratchFolder directory{"same-pages"};
};

TEST_F(SamePages, WindowsExeWritesWhatMonthwrightExeWrites) {
    ASSERT_NO_FATAL_FAILURE(generateInTheWindow());
    for (const Case& c : kCases) {
        std::string folder =
            directory.file("exe " + std::to_string(c.weekday) + " " + utf8Of(c.year) + "\\");
        ConsoleRun run =
            runConsole({L"-d", std::to_wstring(c.weekday), L"-o", wideOf(folder), c.year});
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        expectSamePages(c, folder);
    }
}

// The native program, built from these sources before this test (its fixture), started
// from here as Wine starts any Unix program.
TEST_F(SamePages, NativeProgramWritesWhatMonthwrightExeWrites) {
    const std::string native = MONTHWRIGHT_NATIVE_PAGES;
    ASSERT_TRUE(fileExists(windowsPathOf(native.c_str())))
        << native << " is missing: its build, native_monthwright_pages_is_built, failed";
    ASSERT_NO_FATAL_FAILURE(generateInTheWindow());
    for (const Case& c : kCases) {
        std::string folder =
            directory.file("native " + std::to_string(c.weekday) + " " + utf8Of(c.year) + "\\");
        std::wstring script = shellQuoted(wideOf(native)) + L" -d " + std::to_wstring(c.weekday) +
                              L" -o " + shellQuoted(wideOf(unixPathOf(folder))) + L" -- " + c.year;
        EXPECT_EQ(runUnixShell(script), 0) << utf8Of(script);
        expectSamePages(c, folder);
    }
}

// The planner's print edition, from the same code in both, byte for byte: the Windows
// exe's and the native program's for the same options (English: each platform has its
// own names for other languages).
TEST(SamePrintEdition, WindowsExeAndNativeProgramWriteTheSamePlanner) {
    const std::string native = MONTHWRIGHT_NATIVE_PAGES;
    ASSERT_TRUE(fileExists(windowsPathOf(native.c_str()))) << native << " is missing";
    ScratchFolder directory{"same-planner"};
    const std::vector<std::wstring> optionSets[] = {
        {L"--paper", L"a5", L"--week-numbers", L"--start-month", L"9", L"2025"},
        {L"--paper", L"legal", L"--week-start", L"sat", L"-d", L"2", L"-2147483648"},
        {L"--week-numbers", L"--start-month", L"dec", L"2147483646"},
    };
    int index = 0;
    for (const std::vector<std::wstring>& options : optionSets) {
        std::string exeFolder = directory.file("exe " + std::to_string(index) + "\\");
        std::string nativeFolder = directory.file("native " + std::to_string(index++) + "\\");
        std::vector<std::wstring> arguments = {L"--print-edition", L"-o", wideOf(exeFolder)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        ConsoleRun run = runConsole(arguments);
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        std::wstring script = shellQuoted(wideOf(native)) + L" --print-edition -o " +
                              shellQuoted(wideOf(unixPathOf(nativeFolder)));
        for (const std::wstring& option : options)
            script += L" " + shellQuoted(option);
        EXPECT_EQ(runUnixShell(script), 0) << utf8Of(script);
        std::string written = readFile(exeFolder + "print.htm");
        EXPECT_FALSE(written.empty()) << exeFolder;
        EXPECT_EQ(written, readFile(nativeFolder + "print.htm")) << utf8Of(options.back());
    }
}

} // namespace
