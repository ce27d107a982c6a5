// The window program's Output directory rule, in this process's own code page. The cases
// hold in every code page; the end-to-end tests run the program under several.
#include "ui/output_directory.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct Completed {
    DirectoryVerdict verdict;
    std::wstring directory;
};

// The buffer has room for the longest directory and its terminator.
Completed completed(const std::wstring& text) {
    wchar_t directory[kOutputDirectoryMax + 1];
    DirectoryVerdict verdict = outputDirectoryOf(text.c_str(), text.size(), directory);
    // The directory is read up to its terminator whatever the verdict, so the rule must leave a
    // terminated string even when it refuses.
    return {verdict, directory};
}

TEST(OutputDirectory, IsTheTextWithAFinalBackslash) {
    struct Case {
        std::wstring text;
        std::wstring directory;
    };
    // The longest text taken: 259 characters become 260 with the backslash added. With its own
    // final backslash the text is already 260, and nothing is added. A final forward slash does
    // not count as one, so C:/Pages/ still gains a backslash.
    const std::wstring longest(259, L'd');
    const Case cases[] = {
        {L"C:\\Pages", L"C:\\Pages\\"}, {L"C:\\Pages\\", L"C:\\Pages\\"},
        {L"C:/Pages/", L"C:/Pages/\\"}, {L"", L"\\"},
        {longest, longest + L"\\"},     {longest + L"\\", longest + L"\\"},
    };
    for (const Case& c : cases) {
        Completed result = completed(c.text);
        EXPECT_EQ(result.verdict, DirectoryVerdict::kUsable) << c.text.size();
        EXPECT_TRUE(result.directory == c.directory) << c.text.size();
    }
}

TEST(OutputDirectory, RefusesMoreThan259BytesAndWhatTheCodePageCannotHold) {
    struct Case {
        std::wstring text;
        DirectoryVerdict verdict;
    };
    // The final backslash does not count towards the limit: 259 letters and a backslash pass
    // above, 260 letters and a backslash are too long.
    const Case cases[] = {
        {std::wstring(260, L'd'), DirectoryVerdict::kTooLong},
        {std::wstring(260, L'd') + L"\\", DirectoryVerdict::kTooLong},
        {std::wstring(5000, L'd'), DirectoryVerdict::kTooLong},
        {L"C:\\\xD800Pages", DirectoryVerdict::kNotInCodePage}, // an unpaired surrogate
        {L"C:\\Pages\xDC00", DirectoryVerdict::kNotInCodePage},
    };
    for (const Case& c : cases) {
        Completed result = completed(c.text);
        EXPECT_EQ(result.verdict, c.verdict) << c.text.size();
        // A refusal hands back no partial path.
        EXPECT_TRUE(result.directory.empty());
    }
}

} // namespace
