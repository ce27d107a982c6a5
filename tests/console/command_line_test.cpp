// A Windows command line split by CommandLineToArgvW's rules, from a table of the cases
// where backslashes, quotes and blanks meet; on Windows the table is checked against
// CommandLineToArgvW itself too.
#include "console/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(SplitCommandLine, KeepsCommandLineToArgvWsRules) {
    struct Case {
        const wchar_t* line;
        std::vector<std::wstring> arguments;
    };
    const Case cases[] = {
        {L"x.exe", {}},
        {L"x.exe   \t ", {}},
        {L"\"C:\\Program Files\\x.exe\" 1", {L"1"}},
        {L"\"C:\\dir\\x.exe\"2", {L"2"}},
        {L"C:\\dir\\x.exe 1 \t 2", {L"1", L"2"}},
        {L"x.exe a\\\"b", {L"a\"b"}},
        {L"x.exe \"a\\\"b\"", {L"a\"b"}},
        {L"x.exe a\\\\\"b c\"", {L"a\\b c"}},
        {L"x.exe a\\\\\\\"b", {L"a\\\"b"}},
        {L"x.exe a\\\\\\\\\"b\"", {L"a\\\\b"}},
        {L"x.exe a\\b\\\\c\\", {L"a\\b\\\\c\\"}},
        {L"x.exe \"C:\\dir\\\\\" 1", {L"C:\\dir\\", L"1"}},
        {L"x.exe \"C:\\dir\\\" 1", {L"C:\\dir\" 1"}},
        {L"x.exe 1 \"\"", {L"1", L""}},
        {L"x.exe \"\" \"\"", {L"", L""}},
        {L"x.exe a\"\"", {L"a"}},
        {L"x.exe a\"\"\"b", {L"a\"b"}},
        {L"x.exe 1\"2 3\"4", {L"12 34"}},
        {L"x.exe \"\"\"\"", {L"\""}},
        {L"x.exe \"a\"\"b c\"", {L"a\"b", L"c"}},
        {L"x.exe \"a\"\"\"b\"", {L"a\"b"}},
        {L"x.exe \"x\"\"\" 1", {L"x\" 1"}},
        {L"x.exe \"open to the end", {L"open to the end"}},
        {L"x.exe * ?.htm", {L"*", L"?.htm"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitCommandLine(c.line), c.arguments) << narrow(c.line);
#ifdef _WIN32
        int count = 0;
        wchar_t** split = CommandLineToArgvW(c.line, &count);
        ASSERT_NE(split, nullptr);
        EXPECT_EQ(std::vector<std::wstring>(split + 1, split + count), c.arguments)
            << "CommandLineToArgvW: " << narrow(c.line);
        LocalFree(split);
#endif
    }
}

} // namespace
