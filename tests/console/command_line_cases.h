// Windows command lines where backslashes, quotes and blanks meet, and the arguments that
// CommandLineToArgvW's rules make of them: one table for the splitter's own test
// (command_line_test.cpp) and for the exe's (windows_program_test.cpp), each of which
// checks CommandLineToArgvW itself against it too.
#pragma once

#include <string>
#include <vector>

struct CommandLineCase {
    std::wstring line; // after the program's name: a blank or a tab first
    std::vector<std::wstring> arguments;
};

// A quote after an even number of backslashes opens or closes a quoted part, and half of
// them stay; after an odd number it is a quote of the text; other backslashes are kept; a
// quote doubled inside a quoted part is a quote of the text and ends the part (where
// Wine's C runtime parts ways); nothing is expanded.
inline const std::vector<CommandLineCase>& commandLineCases() {
    static const std::vector<CommandLineCase> cases = {
        {L" 1 \t 2", {L"1", L"2"}},
        {L"   \t ", {}},
        {L" a\\\"b", {L"a\"b"}},
        {L" \"a\\\"b\"", {L"a\"b"}},
        {L" a\\\\\"b c\"", {L"a\\b c"}},
        {L" a\\\\\\\"b", {L"a\\\"b"}},
        {L" a\\\\\\\\\"b\"", {L"a\\\\b"}},
        {L" a\\b\\\\c\\", {L"a\\b\\\\c\\"}},
        {L" \"C:\\dir\\\\\" 1", {L"C:\\dir\\", L"1"}},
        {L" 1 \"C:\\dir\\\\\"", {L"1", L"C:\\dir\\"}},
        {L" \"C:\\dir\\\" 2024", {L"C:\\dir\" 2024"}},
        {L" 1 \"\"", {L"1", L""}},
        {L" 1\t\t\"\"  ", {L"1", L""}},
        {L" \"\" \"\"", {L"", L""}},
        {L" a\"\"", {L"a"}},
        {L" 1 a\"\"", {L"1", L"a"}},
        {L" a\"\"\"b", {L"a\"b"}},
        {L" 1\"2 3\"4", {L"12 34"}},
        {L" a\"b\"c", {L"abc"}},
        {L" \"\"\"\"", {L"\""}},
        {L" \"a\"\"b c\"", {L"a\"b", L"c"}},
        {L" 1 \"a\"\"b c\"", {L"1", L"a\"b", L"c"}},
        {L" \"a\"\"\"b\"", {L"a\"b"}},
        {L" 1 \"a\"\"\"b\"", {L"1", L"a\"b"}},
        {L" \"x\"\"\" 1", {L"x\" 1"}},
        {L" \"open to the end", {L"open to the end"}},
        {L" * ?.htm", {L"*", L"?.htm"}},
    };
    return cases;
}
