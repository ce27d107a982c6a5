// The page writer as the program runs it: real files, and real message boxes, which the
// test answers itself and reads back (text, icon, owner).
#include "ui/generate_year.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/calendar.h"
#include "tests/harness/expected.h"
#include "tests/harness/message_boxes.h"
#include "tests/harness/page_bytes.h"
#include "tests/harness/windows_helpers.h"

namespace {

struct Outcome {
    int result;
    std::vector<ShownMessage> messages;
};

class GenerateYearTest : public ::testing::Test {
protected:
    Outcome generate(std::int32_t year, int firstWeekday, const std::string& directory) {
        MessageBoxes boxes;
        int result = generateYear(owner.handle(), year, firstWeekday, wideOf(directory).c_str());
        return {result, boxes.shown()};
    }

    void expectOnlyError(const Outcome& outcome, const std::string& text) {
        EXPECT_EQ(outcome.result, -1);
        ASSERT_EQ(outcome.messages.size(), 1u);
        const ShownMessage& message = outcome.messages[0];
        EXPECT_EQ(message.text, text);
        EXPECT_EQ(message.caption, "Monthwright");
        EXPECT_EQ(message.icon, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(message.owner, owner.handle());
    }

    std::string page(int month) const { return pagePath(directory.path(), month); }

    void fillWithOldPages() {
        for (int month = 0; month < kMonthsPerYear; ++month)
            ASSERT_TRUE(writeFile(page(month), oldPage(month)));
    }

    // Pages before `month` are this generation's, the rest as fillWithOldPages left them.
    void expectNewPagesBefore(int month, const std::vector<std::string>& expected) {
        for (int earlier = 0; earlier < month; ++earlier)
            EXPECT_EQ(readFile(page(earlier)), expected[earlier]) << earlier;
        for (int later = month + 1; later < kMonthsPerYear; ++later)
            EXPECT_EQ(readFile(page(later)), oldPage(later)) << later;
    }

    ScratchFolder directory{"writer"};
    OwnerWindow owner;
};

TEST_F(GenerateYearTest, WritesTheTwelvePagesOfTheYear) {
    Outcome outcome = generate(2024, 1, directory.path());
    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.messages.empty());
    std::vector<std::string> expected = yearPages(2024, 1);
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(readFile(page(month)), expected[month]) << month;
    EXPECT_EQ(readFile(page(1)), kFebruary2024);
    EXPECT_EQ(filesIn(directory.path()).size(), 12u);
}

TEST_F(GenerateYearTest, FebruaryFollowsTheGregorianRule) {
    struct Case {
        std::int32_t year;
        int days;
    };
    const Case cases[] = {{2000, 29}, {2024, 29}, {0, 29},    {-4, 29}, {1900, 28},
                          {2100, 28}, {2023, 28}, {-100, 28}, {-1, 28}};
    for (const Case& c : cases) {
        ASSERT_EQ(generate(c.year, 1, directory.path()).result, 0);
        EXPECT_EQ(gDaysInMonth[kFebruary], c.days) << c.year;
        EXPECT_EQ(readFile(page(1)).size(), formulaPageSize(1, c.year, c.days)) << c.year;
    }
}

TEST_F(GenerateYearTest, March1900BeginsOnItsGregorianWeekday) {
    ASSERT_EQ(generate(1900, 1, directory.path()).result, 0);
    std::string march = readFile(page(2));
    EXPECT_NE(march.find("<tt>\r\n1 Thu  "), std::string::npos) << "1 March 1900 was a Thursday";
}

TEST_F(GenerateYearTest, RefusesAFirstWeekdayOutsideTheWeek) {
    ASSERT_EQ(generate(2023, 0, directory.path()).result, 0);
    fillWithOldPages();
    for (int firstWeekday : {7, -1, 100}) {
        Outcome outcome = generate(2024, firstWeekday, directory.path());
        expectOnlyError(outcome, "Invalid first day. Must be in the range 0..6");
        EXPECT_EQ(gDaysInMonth[kFebruary], 28) << "February of the last generation, 2023";
        expectNewPagesBefore(0, {});
        EXPECT_EQ(filesIn(directory.path()).size(), 12u);
    }
}

TEST_F(GenerateYearTest, MissingDirectoryIsReportedWithThePathOfTheFirstPage) {
    std::string missing = directory.file("missing\\");
    Outcome outcome = generate(2024, 1, missing);
    expectOnlyError(outcome, "Cannot write file " + missing + "0.htm");
    EXPECT_FALSE(fileExists(missing));
}

// A page another process holds open without sharing cannot be opened even by root.
TEST_F(GenerateYearTest, PageHeldOpenByAnotherProcessStopsTheGeneration) {
    fillWithOldPages();
    Outcome outcome;
    {
        FileHolder holder(page(5));
        ASSERT_TRUE(holder.holding());
        outcome = generate(2024, 1, directory.path());
    }
    expectOnlyError(outcome, "Cannot write file " + page(5));
    expectNewPagesBefore(5, yearPages(2024, 1));
    EXPECT_EQ(readFile(page(5)), oldPage(5));
}

// Refused as Windows refuses to replace a read-only file, whoever runs it: under Wine as
// root the system itself would let the page be opened for writing.
TEST_F(GenerateYearTest, ReadOnlyPageStopsTheGeneration) {
    fillWithOldPages();
    ASSERT_TRUE(SetFileAttributesA(page(5).c_str(), FILE_ATTRIBUTE_READONLY));
    Outcome outcome = generate(2024, 1, directory.path());
    SetFileAttributesA(page(5).c_str(), FILE_ATTRIBUTE_NORMAL);
    expectOnlyError(outcome, "Cannot write file " + page(5));
    expectNewPagesBefore(5, yearPages(2024, 1));
    EXPECT_EQ(readFile(page(5)), oldPage(5));
}

// Wine does not enforce MAX_PATH, but Linux refuses a file name of more than 255 bytes:
// here the directory text of 260 characters ends in a name of 257 without a backslash.
TEST_F(GenerateYearTest, PathTheFileSystemRefusesIsReportedInFull) {
    std::string directoryText = "C:\\" + std::string(257, 'n');
    Outcome outcome = generate(2024, 1, directoryText);
    expectOnlyError(outcome, "Cannot write file " + directoryText + "0.htm");
    EXPECT_FALSE(fileExists(directoryText + "0.htm"));
}

// Longer than any the dialog gives: refused before any file is opened, since a shortened
// path would name some other file.
TEST_F(GenerateYearTest, DirectoryTooLongForAPagePathIsRefused) {
    std::string directoryText = directory.path() + std::string(300, 'n') + "\\";
    Outcome outcome = generate(2024, 1, directoryText);
    EXPECT_EQ(outcome.result, -1);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].text.rfind("Cannot write file " + directory.path(), 0), 0u);
    EXPECT_TRUE(filesIn(directory.path()).empty());
}

// 3.htm is a link to /dev/full: it opens, and the write fails as on a full disk. (Wine
// cannot delete a link to a device, so whether the writer removes the unfinished page is
// shown by page_writer_limit_test, on a regular file.)
TEST_F(GenerateYearTest, FullDiskStopsTheGenerationAtThatPage) {
    fillWithOldPages();
    DeleteFileA(page(3).c_str());
    std::string link = unixPathOf(page(3));
    ASSERT_FALSE(link.empty()) << "not running under Wine";
    ASSERT_TRUE(
        runUnixCommand("/bin/ln -s /dev/full " + link, [&] { return fileExists(page(3)); }));

    Outcome outcome = generate(2024, 1, directory.path());
    runUnixCommand("/bin/rm -f " + link, [&] { return !fileExists(page(3)); });
    expectOnlyError(outcome, "Cannot write file " + page(3));
    expectNewPagesBefore(3, yearPages(2024, 1));
}

TEST_F(GenerateYearTest, ReplacesLongerOldPagesWhole) {
    ASSERT_TRUE(writeFile(page(0), std::string(10000, 'x')));
    ASSERT_EQ(generate(2024, 1, directory.path()).result, 0);
    EXPECT_EQ(readFile(page(0)), yearPages(2024, 1)[0]);
}

TEST_F(GenerateYearTest, DirectoryWithoutFinalBackslashPrefixesTheNames) {
    ASSERT_EQ(generate(2024, 1, directory.path() + "Pages").result, 0);
    EXPECT_TRUE(fileExists(directory.file("Pages0.htm")));
    EXPECT_TRUE(fileExists(directory.file("Pages11.htm")));
    EXPECT_FALSE(fileExists(page(0)));
}

// The longest directory the dialog hands on gives page paths of 265 and 266 characters.
TEST_F(GenerateYearTest, LongestDirectoryGivesPathsBeyondMaxPath) {
    std::string deep = directory.path();
    while (deep.size() < 260) {
        std::size_t part = std::min<std::size_t>(100, 260 - deep.size() - 1);
        deep += std::string(part, 'd') + "\\";
        ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr)) << deep;
    }
    ASSERT_EQ(deep.size(), 260u);
    ASSERT_EQ(generate(2024, 1, deep).result, 0);
    EXPECT_EQ(readFile(deep + "0.htm"), yearPages(2024, 1)[0]);
    EXPECT_EQ((deep + "11.htm").size(), 266u);
    EXPECT_EQ(readFile(deep + "11.htm"), yearPages(2024, 1)[11]);
}

} // namespace
