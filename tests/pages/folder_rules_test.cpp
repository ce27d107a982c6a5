#include "pages/folder_rules.h"

#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string trimmed(std::string text) {
    trimTrailingSpace(&text[0], text.size());
    return text.c_str();
}

TEST(TrimTrailingSpace, CutsTheSixWhiteSpaceCharactersOnly) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {"C:\\Pages  ", "C:\\Pages"},
        {"C:\\Pages\t \r\n\v\f", "C:\\Pages"},
        {"   \t", ""},
        {"", ""},
        {"C:\\My Pages", "C:\\My Pages"},
        {" C:\\Pages", " C:\\Pages"},
        {"C:\\Pages\xA0", "C:\\Pages\xA0"}, // no-break space in code page 1252 is text
        {"C:\\\xE9t\xE9 \xFF  ", "C:\\\xE9t\xE9 \xFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trimmed(c.text), c.expected) << '"' << c.text << '"';
}

// Only the given length is looked at: nothing before the first character is read.
TEST(TrimTrailingSpace, WalksBackFromTheGivenLength) {
    char text[] = "ab  cd";
    trimTrailingSpace(text, 4);
    EXPECT_STREQ(text, "ab");
    char empty[] = "x";
    trimTrailingSpace(empty, 0);
    EXPECT_STREQ(empty, "");
}

// The window program trims the field's wide text: a character whose low byte would be
// white space is text.
TEST(TrimTrailingSpace, WideTextLikewise) {
    struct Case {
        std::wstring text, expected;
    };
    const Case cases[] = {
        {L"C:\\Pages \t\r\n\v\f", L"C:\\Pages"},
        {L"C:\\\u8868  ", L"C:\\\u8868"},
        {L"C:\\Pages\u3000", L"C:\\Pages\u3000"}, // ideographic space
        {L"C:\\Pages\u0120", L"C:\\Pages\u0120"}, // low byte 0x20
        {L"\t", L""},
    };
    for (const Case& c : cases) {
        std::wstring text = c.text;
        std::size_t length = trimTrailingSpace(&text[0], text.size());
        EXPECT_EQ(std::wstring(text.c_str()), c.expected);
        EXPECT_EQ(length, c.expected.size());
    }
}

TEST(AppendFinalBackslash, CompletesTheDirectory) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {"C:\\Pages", "C:\\Pages\\"},         {"C:\\Pages\\", "C:\\Pages\\"},
        {"C:/Pages/", "C:/Pages/\\"},         {"", "\\"},
        {"C:\\\xE9t\xE9", "C:\\\xE9t\xE9\\"},
    };
    for (const Case& c : cases) {
        char buffer[261];
        std::strcpy(buffer, c.text.c_str());
        appendFinalBackslash(buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.expected) << '"' << c.text << '"';
    }
}

// Decided on the character: U+8868 ends in the byte 0x5C in code page 932, U+015C in its
// low byte.
TEST(AppendFinalBackslash, WideTextLikewise) {
    struct Case {
        std::wstring text, expected;
    };
    const Case cases[] = {
        {L"C:\\\u8868", L"C:\\\u8868\\"},
        {L"C:\\\u015C", L"C:\\\u015C\\"},
        {L"C:\\\u8868\\", L"C:\\\u8868\\"},
        {L"", L"\\"},
    };
    for (const Case& c : cases) {
        wchar_t buffer[16];
        std::wcscpy(buffer, c.text.c_str());
        appendFinalBackslash(buffer, std::size(buffer));
        EXPECT_EQ(std::wstring(buffer), c.expected);
    }
}

TEST(AppendFinalBackslash, TheLongestFieldTextGrowsTo260) {
    char buffer[261];
    std::string longest(259, 'd');
    std::strcpy(buffer, longest.c_str());
    appendFinalBackslash(buffer, sizeof buffer);
    EXPECT_EQ(std::strlen(buffer), 260u);
    EXPECT_EQ(buffer[259], '\\');
}

TEST(AppendFinalBackslash, NeverWritesPastTheBuffer) {
    char buffer[6] = "abcde";
    appendFinalBackslash(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "abcde");
}

} // namespace
