// The Output directory as the page writer gets it, in this process's own code page. The
// cases hold in every code page; the end-to-end tests run the program under several.
#include "pages/folder_rules.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct Converted {
    DirectoryVerdict verdict;
    std::string directory;
};

Converted converted(const std::wstring& text) {
    char directory[kDirectoryMax + 1];
    DirectoryVerdict verdict = writerDirectoryOf(text.c_str(), text.size(), directory);
    return {verdict, directory};
}

TEST(WriterDirectory, IsTheTextWithAFinalBackslash) {
    struct Case {
        std::wstring text;
        std::string directory;
    };
    const std::string longest(kDirectoryMax - 1, 'd');
    const Case cases[] = {
        {L"C:\\Pages", "C:\\Pages\\"},
        {L"C:\\Pages\\", "C:\\Pages\\"},
        {L"C:/Pages/", "C:/Pages/\\"},
        {L"", "\\"},
        {std::wstring(longest.begin(), longest.end()), longest + "\\"},
        {std::wstring(longest.begin(), longest.end()) + L"\\", longest + "\\"},
    };
    for (const Case& c : cases) {
        Converted result = converted(c.text);
        EXPECT_EQ(result.verdict, DirectoryVerdict::kUsable) << c.directory;
        EXPECT_EQ(result.directory, c.directory);
    }
}

TEST(WriterDirectory, RefusesWhatTheWriterCannotTakeAsItStands) {
    struct Case {
        std::wstring text;
        DirectoryVerdict verdict;
    };
    const Case cases[] = {
        {std::wstring(kDirectoryMax, L'd'), DirectoryVerdict::kTooLong},
        {std::wstring(kDirectoryMax, L'd') + L"\\", DirectoryVerdict::kTooLong},
        {std::wstring(5000, L'd'), DirectoryVerdict::kTooLong},
        {L"C:\\\xD800Pages", DirectoryVerdict::kNotInCodePage}, // an unpaired surrogate
        {L"C:\\Pages\xDC00", DirectoryVerdict::kNotInCodePage},
    };
    for (const Case& c : cases) {
        Converted result = converted(c.text);
        EXPECT_EQ(result.verdict, c.verdict) << c.text.size();
        EXPECT_EQ(result.directory, "");
    }
}

} // namespace
