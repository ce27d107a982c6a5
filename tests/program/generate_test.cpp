// Generate: the pages it writes from the three fields, what it reports, and how it reads
// the Year and the Output directory.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/calendar.h"
#include "program_test.h"
#include "tests/harness/expected.h"
#include "tests/harness/page_bytes.h"
#include "tests/harness/windows_helpers.h"

namespace {

void expectPagesIn(const std::string& directory, std::int32_t year, int firstWeekday) {
    std::vector<std::string> expected = yearPages(year, firstWeekday);
    EXPECT_EQ(filesIn(directory).size(), static_cast<std::size_t>(kMonthsPerYear)) << directory;
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(readFile(pagePath(directory, month)), expected[month])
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

// A text typed into the Output directory field, and where it leads: the folder that gets
// the pages, or the page that a message names.
struct DirectoryCase {
    const char* what;
    std::string directoryText;
    std::string where;
};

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

    ScratchFolder directory{"generate"};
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
    EXPECT_EQ(readFile(pagePath(directory.file("2024\\"), 1)), kFebruary2024);
}

TEST_F(Generate, ReplacesPagesThatAreThereWhole) {
    ASSERT_TRUE(start());
    for (int month = 0; month < kMonthsPerYear; ++month)
        ASSERT_TRUE(writeFile(pagePath(directory.path(), month), std::string(5000, 'x')));
    fillIn("2024", 1, directory.path());
    expectMessage(generate(), "Finished!", MB_ICONINFORMATION);
    expectPagesIn(directory.path(), 2024, 1);
}

// The page writer's own message names the page it could not open; nothing is written.
TEST_F(Generate, ReportsAPagePathThatCannotBeOpened) {
    ASSERT_TRUE(start());
    std::string refusedName = "C:\\" + longName(256);
    const DirectoryCase cases[] = {
        {"a missing directory", directory.file("missing\\"), directory.file("missing\\0.htm")},
        {"a name the file system refuses", refusedName, refusedName + "\\0.htm"},
    };
    for (const DirectoryCase& c : cases) {
        fillIn("2024", 1, c.directoryText);
        ASSERT_NO_FATAL_FAILURE(expectOnlyError("Cannot write file " + c.where));
        EXPECT_TRUE(filesIn(directory.path()).empty()) << c.what;
    }
    EXPECT_FALSE(fileExists(refusedName));
}

// Also when the other program lets others write too: two writers at once would mix
// their bytes in one page.
TEST_F(Generate, StopsAtAPageThatAnotherProcessHoldsOpen) {
    ASSERT_TRUE(start());
    for (FileHolder::Sharing sharing : {FileHolder::kShareNothing, FileHolder::kShareReadWrite}) {
        SCOPED_TRACE(sharing == FileHolder::kShareNothing ? "sharing nothing" : "sharing writes");
        for (int month = 0; month < kMonthsPerYear; ++month)
            ASSERT_TRUE(writeFile(pagePath(directory.path(), month), oldPage(month)));
        FileHolder holder(pagePath(directory.path(), 5), sharing);
        ASSERT_TRUE(holder.holding());

        fillIn("2024", 1, directory.path());
        ASSERT_NO_FATAL_FAILURE(
            expectOnlyError("Cannot write file " + pagePath(directory.path(), 5)));
        std::vector<std::string> expected = yearPages(2024, 1);
        for (int month = 0; month < 5; ++month)
            EXPECT_EQ(readFile(pagePath(directory.path(), month)), expected[month]) << month;
        // The held page can be read only when its holder lets others in.
        if (sharing == FileHolder::kShareReadWrite) {
            EXPECT_EQ(readFile(wideOf(pagePath(directory.path(), 5))), oldPage(5));
        }
        for (int month = 6; month < kMonthsPerYear; ++month)
            EXPECT_EQ(readFile(pagePath(directory.path(), month)), oldPage(month)) << month;
    }
}

// Ended by another program while it writes, at points from before the first page to after
// the last: every page is the old one whole or the new one whole. At most one temporary
// file is left, which the next Generate into the folder removes.
TEST_F(Generate, KilledWhileWritingLeavesEveryPageWhole) {
    const std::vector<std::string> pages[] = {yearPages(2024, 1), yearPages(1, 1)};
    for (int month = 0; month < kMonthsPerYear; ++month)
        ASSERT_TRUE(writeFile(pagePath(directory.path(), month), pages[1][month]));
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(start());
        fillIn(round % 2 == 0 ? "2024" : "1", 1, directory.path());
        program().press(IDC_GENERATE);
        Sleep(static_cast<DWORD>(round));
        stop();
        int temporary = 0;
        for (const std::string& name : filesIn(directory.path())) {
            if (name.rfind(".monthwright-", 0) == 0) {
                ++temporary;
                continue;
            }
            int month = std::atoi(name.c_str());
            ASSERT_EQ(name, std::to_string(month) + ".htm");
            std::string page = readFile(pagePath(directory.path(), month));
            EXPECT_TRUE(page == pages[0][month] || page == pages[1][month])
                << "month " << month << " is not whole: " << page.size() << " bytes";
        }
        EXPECT_LE(temporary, 1);
    }
    ASSERT_TRUE(start());
    fillIn("2024", 1, directory.path());
    EXPECT_EQ(generate().text, "Finished!");
    expectPagesIn(directory.path(), 2024, 1);
}

// Two copies generating into one folder at the same moment: whichever writes a page, it
// is one whole page, and a copy that finds a page in use says so. Every page of the year
// 1 is shorter than that of 2024, so a page written over while it was being written
// shows the other's tail.
TEST_F(Generate, TwoCopiesAtOnceLeaveEveryPageWhole) {
    ASSERT_TRUE(start());
    Program other;
    ASSERT_TRUE(other.started() && other.waitForMainWindow());
    fillIn("2024", 1, directory.path());
    other.setText(IDC_YEAR, "1");
    other.selectDay(1);
    other.setText(IDC_OUTPUT_DIR, directory.path());
    std::vector<std::string> pages2024 = yearPages(2024, 1);
    std::vector<std::string> pages1 = yearPages(1, 1);
    // By its text alone: the two boxes may cover each other's icons.
    auto answer = [](const Program& copy) {
        HWND box = copy.waitForMessageBox();
        std::string text = box ? messageTextOf(box) : "";
        if (box) pressOkAndWait(box);
        return text;
    };
    auto expectFinishedOrInUse = [](const std::string& text) {
        EXPECT_TRUE(text == "Finished!" || text.rfind("Cannot write file ", 0) == 0) << text;
    };
    for (int round = 0; round < 60; ++round) {
        program().press(IDC_GENERATE);
        other.press(IDC_GENERATE);
        std::string first = answer(program());
        std::string second = answer(other);
        ASSERT_FALSE(first.empty() || second.empty()) << "round " << round;
        expectFinishedOrInUse(first);
        expectFinishedOrInUse(second);
        for (int month = 0; month < kMonthsPerYear; ++month) {
            std::string page = readFile(pagePath(directory.path(), month));
            ASSERT_TRUE(page == pages2024[month] || page == pages1[month])
                << "round " << round << ", month " << month << ":\n"
                << page;
        }
    }
}

// The Year is converted whole, as an unsigned number handed on bit for bit.
TEST_F(Generate, ConvertsTheWholeYearText) {
    ASSERT_TRUE(start());
    struct Case {
        const char* yearText;
        std::int32_t year;
    };
    const Case cases[] = {
        {"4294967295", -1},        {"20240000", 20240000}, {"0", 0},
        {"2147483648", INT32_MIN}, {" \t2024 \t", 2024},   {"0002024", 2024},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& c = cases[index];
        std::string output = subdirectory(std::to_string(index));
        fillIn(c.yearText, 1, output);
        SCOPED_TRACE(std::string("Year \"") + c.yearText + "\"");
        ASSERT_NO_FATAL_FAILURE(expectMessage(generate(), "Finished!", MB_ICONINFORMATION));
        expectPagesIn(output, c.year, 1);
    }
    std::string january = readFile(directory.file("0\\0.htm"));
    EXPECT_NE(january.find("<title>January -1</title>"), std::string::npos);
    EXPECT_NE(january.find("<h2>January -1</h2>"), std::string::npos);
}

// A Year that is not a whole number of 32 bits is refused, not read as some other year.
TEST_F(Generate, RefusesAYearThatIsNotAWholeNumber) {
    ASSERT_TRUE(start());
    for (const char* yearText : {"abc", "", "  ", "2O24", "1e3", "2,024", "20 24", "2024x", "-1",
                                 "+2024", "4294967296", "99999999999", "0x7E8"}) {
        SCOPED_TRACE(std::string("Year \"") + yearText + "\"");
        fillIn(yearText, 1, directory.path());
        ASSERT_NO_FATAL_FAILURE(
            expectOnlyError("Year must be a whole number from 0 to 4294967295"));
        EXPECT_TRUE(filesIn(directory.path()).empty());
    }
}

using OutputDirectory = GenerateTest;

// What reaches the page writer, read from the path in its message: each directory here is
// missing.
TEST_F(OutputDirectory, IsTrimmedAndCompletedWithABackslash) {
    ASSERT_TRUE(start());
    std::string missing = directory.file("missing");
    std::string tooLong = "C:\\" + longName(300);
    const DirectoryCase cases[] = {
        {"trailing spaces and tabs", missing + "  \t \t", missing + "\\0.htm"},
        {"final backslash", missing + "\\", missing + "\\0.htm"},
        {"final slash", missing + "/", missing + "/\\0.htm"},
        {"final byte 0xE9", missing + "\xE9", missing + "\xE9\\0.htm"},
        {"final byte 0xA0", missing + "\xA0", missing + "\xA0\\0.htm"},
        {"leading space", " " + missing, " " + missing + "\\0.htm"},
        {"259 characters", tooLong.substr(0, 259), tooLong.substr(0, 259) + "\\0.htm"},
        {"259 characters and blanks", tooLong.substr(0, 259) + std::string(40, ' '),
         tooLong.substr(0, 259) + "\\0.htm"},
        {"260 characters, the last a backslash", tooLong.substr(0, 259) + "\\",
         tooLong.substr(0, 259) + "\\0.htm"},
    };
    for (const DirectoryCase& c : cases) {
        fillIn("2024", 1, c.directoryText);
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(expectOnlyError("Cannot write file " + c.where));
        EXPECT_EQ(program().text(IDC_OUTPUT_DIR), c.directoryText)
            << "the field keeps what was typed";
    }
}

// A directory longer than the page writer takes is refused, rather than cut to one that
// the user did not name.
TEST_F(OutputDirectory, LongerThanTheWriterTakesIsRefused) {
    ASSERT_TRUE(start());
    std::string tooLong = "C:\\" + longName(300);
    for (const std::string& text :
         {tooLong.substr(0, 260), tooLong.substr(0, 261), tooLong, tooLong.substr(0, 260) + "\\"}) {
        SCOPED_TRACE(std::to_string(text.size()) + " characters");
        fillIn("2024", 1, text);
        ASSERT_NO_FATAL_FAILURE(expectOnlyError("Output directory is too long"));
    }
}

// The cut would have named the parent folder: its own pages would have been overwritten.
TEST_F(OutputDirectory, TooLongDoesNotWriteIntoItsParent) {
    ASSERT_TRUE(start());
    std::string parent = directory.path() + longName(259 - directory.path().size());
    ASSERT_EQ(parent.size(), 259u);
    std::string child = parent + "\\abc";
    ASSERT_EQ(child.size(), 263u);
    // The wide calls with "\\?\" make folders of paths longer than MAX_PATH.
    for (const std::string& folder : {parent, child})
        ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + wideOf(folder)).c_str(), nullptr)) << folder;
    for (int month = 0; month < kMonthsPerYear; ++month)
        ASSERT_TRUE(writeFile(pagePath(parent + "\\", month), oldPage(month)));

    fillIn("2024", 1, child);
    ASSERT_NO_FATAL_FAILURE(expectOnlyError("Output directory is too long"));
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(readFile(pagePath(parent + "\\", month)), oldPage(month));
    EXPECT_TRUE(filesIn(wideOf(child + "\\")).empty());
}

TEST_F(OutputDirectory, PagesGoWhereTheTrimmedTextPoints) {
    ASSERT_TRUE(start());
    std::string spaced = subdirectory("spaced");
    std::string slashed = subdirectory("slashed");
    std::string accented = subdirectory("caf\xE9");
    const DirectoryCase cases[] = {
        {"trailing spaces and tabs", directory.file("spaced") + " \t\t ", spaced},
        {"final slash", directory.file("slashed") + "/", slashed},
        {"final byte 0xE9", directory.file("caf\xE9"), accented},
    };
    for (const DirectoryCase& c : cases) {
        fillIn("2024", 1, c.directoryText);
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(expectMessage(generate(), "Finished!", MB_ICONINFORMATION));
        expectPagesIn(c.where, 2024, 1);
    }
}

// The field is read as the system holds it. A character that the ANSI code page has only
// as a look-alike is refused: the look-alike names another folder (a full-width P becomes
// P). In a double-byte code page a character may end in the backslash's byte, 0x5C: the
// pages still go into the folder, not beside it.
TEST_F(OutputDirectory, CharactersTheCodePageCannotHoldAreRefused) {
    struct Case {
        const char* locale;
        UINT codePage;
        const wchar_t* name;
        const wchar_t* lookAlike; // a folder the name could be mistaken for, or null
        bool usable;
    };
    // U+FF30 is a full-width P; U+8868 a CJK character, 0x95 0x5C in code page 932;
    // U+30BD, a katakana, 0x83 0x5C; U+0416 the Cyrillic Zhe.
    const wchar_t kFullWidth[] = L"\uFF30ages";
    const wchar_t kCjk[] = L"\u8868";
    const wchar_t kKatakana[] = L"\u30BD\u30D5\u30C8";
    const wchar_t kCyrillic[] = L"\u0416urnal";
    const wchar_t kAccented[] = L"caf\u00E9";
    const Case cases[] = {
        {"en_US.UTF-8", 1252, kFullWidth, L"Pages", false},
        {"en_US.UTF-8", 1252, kCjk, nullptr, false},
        {"en_US.UTF-8", 1252, kCyrillic, L"Zhurnal", false},
        {"en_US.UTF-8", 1252, kAccented, nullptr, true},
        {"ja_JP.UTF-8", 932, kAccented, L"cafe", false},
        {"ja_JP.UTF-8", 932, kCjk, nullptr, true},
        {"ja_JP.UTF-8", 932, kKatakana, nullptr, true},
        {"ja_JP.UTF-8", 932, kFullWidth, nullptr, true},
    };
    std::wstring scratch = wideOf(directory.path());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(std::string(c.locale) + ", case " + std::to_string(index));
        Launch launch = inLocale(c.locale);
        ASSERT_EQ(localeSeenBy(launch).codePage, c.codePage)
            << "0: no answer; another: the locale is not generated";
        ASSERT_TRUE(start(launch));

        std::wstring parent = scratch + std::to_wstring(index) + L"\\";
        ASSERT_TRUE(CreateDirectoryW(parent.c_str(), nullptr));
        std::wstring folder = parent + c.name;
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        std::wstring lookAlike = c.lookAlike ? parent + c.lookAlike : L"";
        if (c.lookAlike) {
            ASSERT_TRUE(CreateDirectoryW(lookAlike.c_str(), nullptr));
        }

        program().setText(IDC_YEAR, std::string("2024"));
        program().selectDay(1);
        program().setText(IDC_OUTPUT_DIR, folder);
        if (c.usable) {
            ASSERT_NO_FATAL_FAILURE(expectMessage(generate(), "Finished!", MB_ICONINFORMATION));
            std::vector<std::string> expected = yearPages(2024, 1);
            for (int month = 0; month < kMonthsPerYear; ++month)
                EXPECT_EQ(readFile(folder + L"\\" + std::to_wstring(month) + L".htm"),
                          expected[month])
                    << month;
        } else {
            ASSERT_NO_FATAL_FAILURE(
                expectOnlyError("Output directory has characters this program cannot use"));
            EXPECT_TRUE(filesIn(folder + L"\\").empty());
        }
        EXPECT_EQ(filesIn(parent).size(), c.lookAlike ? 2u : 1u) << "nothing beside the folder";
        if (c.lookAlike) {
            EXPECT_TRUE(filesIn(lookAlike + L"\\").empty()) << "nothing in the look-alike";
        }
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
        for (int month = 0; month < kMonthsPerYear; ++month)
            DeleteFileA(pagePath(root, month).c_str());
    }

private:
    bool noneThere() const {
        for (int month = 0; month < kMonthsPerYear; ++month)
            if (fileExists(pagePath(root, month))) return false;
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
        for (int month = 0; month < kMonthsPerYear; ++month)
            EXPECT_EQ(readFile(pagePath(root, month)), expected[month])
                << '"' << text << "\" month " << month;
        EXPECT_TRUE(filesIn(directory.path()).empty());
        pages.remove();
    }
}

} // namespace
