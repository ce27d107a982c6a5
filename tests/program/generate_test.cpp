// Generate: the pages it writes from the three fields, what it reports, and how it reads
// the Year and the Output directory.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_test.h"
#include "tests/pages/page_bytes.h"
#include "windows_helpers.h"

namespace {

constexpr int kMonths = 12;

std::string pageIn(const std::string& directory, int month) {
    return directory + std::to_string(month) + ".htm";
}

void expectPagesIn(const std::string& directory, std::int32_t year, int firstWeekday) {
    std::vector<std::string> expected = yearPages(year, firstWeekday);
    EXPECT_EQ(filesIn(directory).size(), static_cast<std::size_t>(kMonths)) << directory;
    for (int month = 0; month < kMonths; ++month)
        EXPECT_EQ(readFile(pageIn(directory, month)), expected[month])
            << directory << " month " << month;
}

// A file name of `length` characters. Linux allows 255 bytes in a name, so from 256 on the
// file system refuses it, although Wine allows long paths. Spaces let a message that quotes
// it wrap, so that the box fits on the screen and its icon can be seen.
std::string longName(std::size_t length) {
    std::string name;
    while (name.size() < length)
        name += name.size() % 10 == 9 ? ' ' : 'n';
    return name;
}

class GenerateTest : public ProgramTest {
protected:
    // A new empty directory in the scratch directory, with its final backslash.
    // Under Wine a name with a byte from 0x80 up needs a Unix locale that can spell it.
    std::string subdirectory(const std::string& name) {
        std::string path = directory.file(name);
        EXPECT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << "cannot make " << path;
        return path + "\\";
    }

    // Generate went wrong: its one message, and no "Finished!" after it.
    void expectOnlyError(const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(expectError(generate(), text));
        ASSERT_TRUE(program().respond());
        EXPECT_EQ(program().messageBox(), nullptr) << text;
    }

    ScratchDirectory directory{"generate"};
};

using Generate = GenerateTest;

// The Start day is the user's: the pages follow it, whatever the calendar says.
TEST_F(Generate, WritesTheTwelvePagesOfTheYearAndSaysFinished) {
    ASSERT_TRUE(start());
    struct Case {
        const char* yearText;
        std::int32_t year;
        int weekday;
    };
    const Case cases[] = {
        {"2024", 2024, 1}, {"2023", 2023, 0}, {"1900", 1900, 1}, {"2025", 2025, 5}};
    for (const Case& c : cases) {
        std::string output = subdirectory(c.yearText);
        fillIn(c.yearText, c.weekday, output);
        ASSERT_NO_FATAL_FAILURE(expectMessage(generate(), "Finished!", MB_ICONINFORMATION));
        expectPagesIn(output, c.year, c.weekday);
    }
    EXPECT_EQ(readFile(pageIn(directory.file("2024\\"), 1)), kFebruary2024);
}

TEST_F(Generate, ReplacesPagesThatAreThereWhole) {
    ASSERT_TRUE(start());
    for (int month = 0; month < kMonths; ++month)
        ASSERT_TRUE(writeFile(pageIn(directory.path(), month), std::string(5000, 'x')));
    fillIn("2024", 1, directory.path());
    expectMessage(generate(), "Finished!", MB_ICONINFORMATION);
    expectPagesIn(directory.path(), 2024, 1);
}

// The page writer's own message names the page it could not open; nothing is written.
TEST_F(Generate, ReportsAPagePathThatCannotBeOpened) {
    ASSERT_TRUE(start());
    std::string refusedName = "C:\\" + longName(256);
    struct Case {
        const char* what;
        std::string directoryText;
        std::string path;
    };
    const Case cases[] = {
        {"a missing directory", directory.file("missing\\"), directory.file("missing\\0.htm")},
        {"a name the file system refuses", refusedName, refusedName + "\\0.htm"},
    };
    for (const Case& c : cases) {
        fillIn("2024", 1, c.directoryText);
        ASSERT_NO_FATAL_FAILURE(expectOnlyError("Cannot write file " + c.path));
        EXPECT_TRUE(filesIn(directory.path()).empty()) << c.what;
    }
    EXPECT_FALSE(fileExists(refusedName));
}

TEST_F(Generate, StopsAtAPageThatAnotherProcessHoldsOpen) {
    ASSERT_TRUE(start());
    for (int month = 0; month < kMonths; ++month)
        ASSERT_TRUE(
            writeFile(pageIn(directory.path(), month), "old page " + std::to_string(month)));
    FileHolder holder(pageIn(directory.path(), 5));
    ASSERT_TRUE(holder.holding());

    fillIn("2024", 1, directory.path());
    expectOnlyError("Cannot write file " + pageIn(directory.path(), 5));
    std::vector<std::string> expected = yearPages(2024, 1);
    for (int month = 0; month < 5; ++month)
        EXPECT_EQ(readFile(pageIn(directory.path(), month)), expected[month]) << month;
    for (int month = 6; month < kMonths; ++month)
        EXPECT_EQ(readFile(pageIn(directory.path(), month)), "old page " + std::to_string(month))
            << month;
}

// The Year is converted whole, as an unsigned number handed on bit for bit.
TEST_F(Generate, ConvertsTheWholeYearText) {
    ASSERT_TRUE(start());
    struct Case {
        const char* yearText;
        std::int32_t year;
    };
    const Case cases[] = {
        {"4294967295", -1},     {"4294967296", 0}, {"99999999999", 0},        {"abc", 0},
        {"20240000", 20240000}, {"0", 0},          {"2147483648", INT32_MIN},
    };
    for (const Case& c : cases) {
        std::string output = subdirectory(c.yearText);
        fillIn(c.yearText, 1, output);
        ASSERT_NO_FATAL_FAILURE(expectMessage(generate(), "Finished!", MB_ICONINFORMATION));
        expectPagesIn(output, c.year, 1);
    }
    std::string january = readFile(directory.file("4294967295\\0.htm"));
    EXPECT_NE(january.find("<title>January -1</title>"), std::string::npos);
    EXPECT_NE(january.find("<h2>January -1</h2>"), std::string::npos);
}

using OutputDirectory = GenerateTest;

// What reaches the page writer, read from the path in its message: each directory here is
// missing.
TEST_F(OutputDirectory, IsTrimmedAndCompletedWithABackslash) {
    ASSERT_TRUE(start());
    std::string missing = directory.file("missing");
    std::string tooLong = "C:\\" + longName(300);
    struct Case {
        const char* what;
        std::string directoryText;
        std::string pagePath;
    };
    const Case cases[] = {
        {"trailing spaces and tabs", missing + "  \t \t", missing + "\\0.htm"},
        {"final backslash", missing + "\\", missing + "\\0.htm"},
        {"final slash", missing + "/", missing + "/\\0.htm"},
        {"final byte 0xE9", missing + "\xE9", missing + "\xE9\\0.htm"},
        {"final byte 0xA0", missing + "\xA0", missing + "\xA0\\0.htm"},
        {"leading space", " " + missing, " " + missing + "\\0.htm"},
        {"259 characters", tooLong.substr(0, 259), tooLong.substr(0, 259) + "\\0.htm"},
        {"more than 259 characters", tooLong, tooLong.substr(0, 259) + "\\0.htm"},
    };
    for (const Case& c : cases) {
        fillIn("2024", 1, c.directoryText);
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(expectOnlyError("Cannot write file " + c.pagePath));
        EXPECT_EQ(program().text(IDC_OUTPUT_DIR), c.directoryText)
            << "the field keeps what was typed";
    }
}

TEST_F(OutputDirectory, PagesGoWhereTheTrimmedTextPoints) {
    ASSERT_TRUE(start());
    std::string spaced = subdirectory("spaced");
    std::string slashed = subdirectory("slashed");
    std::string accented = subdirectory("caf\xE9");
    struct Case {
        const char* what;
        std::string directoryText;
        std::string pages;
    };
    const Case cases[] = {
        {"trailing spaces and tabs", directory.file("spaced") + " \t\t ", spaced},
        {"final slash", directory.file("slashed") + "/", slashed},
        {"final byte 0xE9", directory.file("caf\xE9"), accented},
    };
    for (const Case& c : cases) {
        fillIn("2024", 1, c.directoryText);
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(expectMessage(generate(), "Finished!", MB_ICONINFORMATION));
        expectPagesIn(c.pages, 2024, 1);
    }
}

// The pages that a test writes into a root directory, removed again when it is over. It
// takes them on only when there are none yet, so as to remove nobody else's.
class RootPages {
public:
    explicit RootPages(const std::string& root) : root(root), ours(noneThere()) {}
    ~RootPages() {
        if (ours) remove();
    }
    bool takenOn() const { return ours; }
    void remove() const {
        for (int month = 0; month < kMonths; ++month)
            DeleteFileA(pageIn(root, month).c_str());
    }

private:
    bool noneThere() const {
        for (int month = 0; month < kMonths; ++month)
            if (fileExists(pageIn(root, month))) return false;
        return true;
    }

    std::string root;
    bool ours;
};

// A single backslash: the root of the drive of the program's current directory.
TEST_F(OutputDirectory, EmptyOrBlankWritesToTheRootOfTheCurrentDrive) {
    Launch launch;
    launch.workingDirectory = directory.path();
    std::string root = directory.path().substr(0, 3);
    ASSERT_EQ(root.substr(1), ":\\");
    RootPages pages(root);
    ASSERT_TRUE(pages.takenOn()) << "there are pages in " << root << " already";
    ASSERT_TRUE(start(launch));
    for (const char* text : {"", "  \t "}) {
        fillIn("2024", 1, text);
        ASSERT_NO_FATAL_FAILURE(expectMessage(generate(), "Finished!", MB_ICONINFORMATION));
        std::vector<std::string> expected = yearPages(2024, 1);
        for (int month = 0; month < kMonths; ++month)
            EXPECT_EQ(readFile(pageIn(root, month)), expected[month])
                << '"' << text << "\" month " << month;
        EXPECT_TRUE(filesIn(directory.path()).empty());
        pages.remove();
    }
}

} // namespace
