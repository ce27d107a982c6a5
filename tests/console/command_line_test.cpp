// A Windows command line split by CommandLineToArgvW's rules, from a table of the cases
// where backslashes, quotes and blanks meet; on Windows the table is checked against
// CommandLineToArgvW itself too.
#include "console/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/console/command_line_cases.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

void expectSplit(const std::wstring& line, const std::vector<std::wstring>& arguments) {
    EXPECT_EQ(splitCommandLine(line.c_str()), arguments) << narrow(line);
#ifdef _WIN32
    int count = 0;
    wchar_t** split = CommandLineToArgvW(line.c_str(), &count);
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(std::vector<std::wstring>(split + 1, split + count), arguments)
        << "CommandLineToArgvW: " << narrow(line);
    LocalFree(split);
#endif
}

TEST(SplitCommandLine, KeepsCommandLineToArgvWsRules) {
    for (const CommandLineCase& c : commandLineCases())
        expectSplit(L"x.exe" + c.line, c.arguments);
}

// The program's own name ends at the first blank, or at the quote that closes it.
TEST(SplitCommandLine, SkipsTheProgramsName) {
    const CommandLineCase cases[] = {
        {L"x.exe", {}},
        {L"\"C:\\Program Files\\x.exe\" 1", {L"1"}},
        {L"\"C:\\dir\\x.exe\"2", {L"2"}},
        {L"C:\\dir\\x.exe 1 \t 2", {L"1", L"2"}},
    };
    for (const CommandLineCase& c : cases)
        expectSplit(c.line, c.arguments);
}

} // namespace
