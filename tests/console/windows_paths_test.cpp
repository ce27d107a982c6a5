// The file calls of the page writer and of monthwright-pages's folders on Windows, made
// through a double of kernel32's that holds each to the limits Windows documents
// (tests/harness/windows_file_limits.h), which Wine itself does not: folders and pages
// far beyond MAX_PATH, full or relative, the exact path each call receives, and the
// longest folder there is.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "console/system.h"
#include "pages/page_writer.h"
#include "tests/harness/page_bytes.h"
#include "tests/harness/windows_file_limits.h"
#include "tests/harness/windows_helpers.h"

namespace {

constexpr wchar_t kPrefix[] = L"\\\\?\\";

std::string shown(const std::wstring& text) {
    std::string ascii;
    for (wchar_t character : text)
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii.size() > 100 ? ascii.substr(0, 50) + "..." + ascii.substr(ascii.size() - 50) +
                                    " (" + std::to_string(text.size()) + ")"
                              : ascii;
}

// Any file's content: a few bytes.
class Note final : public FileContent {
public:
    bool writeTo(PageOutput& file) override { return file.write("note\r\n", 6); }
};

// A new empty file at a path in the \\?\ form.
bool makeEmptyFile(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

class WindowsPaths : public ::testing::Test {
protected:
    void SetUp() override {
        GetCurrentDirectoryW(MAX_PATH, before);
        ASSERT_TRUE(SetCurrentDirectoryW(wideOf(scratch.path()).c_str()));
    }
    void TearDown() override { SetCurrentDirectoryW(before); }

    // The scratch folder, in which the tests run, in the \\?\ form with a final backslash.
    std::wstring extendedScratch() const { return kPrefix + wideOf(scratch.path()); }

    // Makes the folder and writes a year's pages and a note beside them, as
    // monthwright-pages does for -o <folder> --print-edition.
    void writeYearInto(const std::wstring& folder) {
        FolderFailure failure;
        bool made;
        ASSERT_TRUE(makeFolders(folder, failure, made)) << failure.error << " " << shown(folder);
        std::wstring directory;
        ASSERT_TRUE(pageDirectoryOf(folder, directory)) << shown(folder);
        PageFolder pages(directory.c_str(), made);
        std::vector<wchar_t> path(directory.size() + 16);
        WriteResult written = writePageSet(pages, 2024, 1, path.data(), path.size());
        ASSERT_TRUE(written.written()) << written.systemError << " " << shown(path.data());
        Note note;
        WriteResult noted = writeWholeFile(pages, (directory + L"print.htm").c_str(), note);
        ASSERT_TRUE(noted.written()) << noted.systemError;
    }

    ScratchFolder scratch{"paths"};
    wchar_t before[MAX_PATH] = {};
};

// The double refuses what Windows refuses, so that a test through it fails where Windows
// would; it takes what Windows takes. Each case is made directly here.
TEST_F(WindowsPaths, TheDoubleHoldsEachCallToWindowsLimits) {
    std::wstring base = wideOf(scratch.path());
    auto folderOf = [&](std::size_t length, wchar_t fill = L'f') {
        return base + std::wstring(length - base.size(), fill);
    };
    struct Case {
        std::wstring path;
        DWORD error; // ERROR_SUCCESS: taken
    };
    const Case folders[] = {
        {folderOf(247), ERROR_SUCCESS},
        {folderOf(248), ERROR_FILENAME_EXCED_RANGE},
        {folderOf(259), ERROR_FILENAME_EXCED_RANGE},
        {kPrefix + folderOf(259), ERROR_SUCCESS},
        {kPrefix + base + L"a/b", ERROR_INVALID_NAME},
        {kPrefix + base + L".\\c", ERROR_INVALID_NAME},
        {kPrefix + base + L"..\\d", ERROR_INVALID_NAME},
        {kPrefix + std::wstring(L"relative"), ERROR_INVALID_NAME},
        {std::wstring(L"relative\\") + std::wstring(260 - base.size(), L'r'),
         ERROR_FILENAME_EXCED_RANGE},
    };
    for (const Case& c : folders) {
        SetLastError(ERROR_SUCCESS);
        BOOL made = CreateDirectoryW(c.path.c_str(), nullptr);
        DWORD error = made ? ERROR_SUCCESS : GetLastError();
        EXPECT_EQ(error, c.error) << shown(c.path);
    }
    // A file of 259 characters, and one of 260, made in the \\?\ form.
    for (std::size_t length : {259u, 260u}) {
        std::wstring file = folderOf(length, L'g');
        ASSERT_TRUE(makeEmptyFile(kPrefix + file));
        DWORD attributes = GetFileAttributesW(file.c_str());
        DWORD error = GetLastError();
        EXPECT_EQ(attributes != INVALID_FILE_ATTRIBUTES, length == 259) << length;
        if (length == 260) {
            EXPECT_EQ(error, static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
        }
        EXPECT_NE(GetFileAttributesW((kPrefix + file).c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(DeleteFileW(file.c_str()) != 0, length == 259) << length;
        DeleteFileW((kPrefix + file).c_str());
    }
}

// Around each limit of plain paths and far beyond it, full and relative, in any script:
// the folders are made, the pages and the note written, and every call takes the full
// path in the extended form (a rename, in the system's own form of it).
TEST_F(WindowsPaths, FoldersAndPagesOfAnyLengthWindowsAllows) {
    std::wstring base = wideOf(scratch.path());
    const std::wstring part(200, L'p');
    auto full = [&](std::size_t length, wchar_t fill) {
        return base + std::wstring(length - base.size(), fill);
    };
    const std::wstring folders[] = {
        full(230, L'a'),
        full(247, L'b'),
        full(248, L'c'),
        full(259, L'd'),
        full(260, L'e'),
        base + part + L"\\" + part + L"\\" + part,
        L"relative\\" + part + L"/" + part,
        L"\x0397\x03BC\x03AD\x03C1\x03B5\x03C2\\\x8868\\" + part,
        L"fore/../back/./" + part,
    };
    for (const std::wstring& folder : folders) {
        SCOPED_TRACE(shown(folder));
        clearFileCalls();
        ASSERT_NO_FATAL_FAILURE(writeYearInto(folder));
        for (const FileCall& call : fileCalls()) {
            const wchar_t* form =
                call.function == "SetFileInformationByHandle" ? L"\\??\\" : kPrefix;
            EXPECT_EQ(call.path.compare(0, 4, form), 0) << call.function << " " << shown(call.path);
        }
        std::wstring written = folder;
        std::replace(written.begin(), written.end(), L'/', L'\\');
        if (written[1] != L':') written = base + written;
        wchar_t resolved[2048];
        DWORD length = GetFullPathNameW(written.c_str(), 2048, resolved, nullptr);
        ASSERT_GT(length, 0u);
        std::wstring extended = kPrefix + std::wstring(resolved, length) + L"\\";
        std::vector<std::string> expected = yearPages(2024, 1);
        for (int month = 0; month < 12; ++month)
            EXPECT_EQ(readFile(extended + std::to_wstring(month) + L".htm"), expected[month])
                << month;
        EXPECT_EQ(readFile(extended + L"print.htm"), "note\r\n");
        EXPECT_EQ(filesIn(extended).size(), 13u);
    }
}

// Each call's path, by function: one relative folder whose parts are missing, then over
// the tree it holds. The temporary file's name holds this process's id; a page takes its
// name by the temporary file's handle, in the system's own form of the path.
TEST_F(WindowsPaths, EachCallTakesTheFullPathInTheExtendedForm) {
    using Calls = std::map<std::string, std::set<std::wstring>>;
    std::wstring base = extendedScratch();
    std::wstring year = base + L"rel\\a\\2024\\";
    std::wstring temporary =
        year + L".monthwright-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    std::set<std::wstring> files, renamed;
    for (int month = 0; month < 12; ++month)
        files.insert(year + std::to_wstring(month) + L".htm");
    files.insert(year + L"print.htm");
    for (const std::wstring& file : files)
        renamed.insert(L"\\??\\" + file.substr(4));
    std::set<std::wstring> created = {temporary};
    created.insert(files.begin(), files.end());
    std::set<std::wstring> checked = files;
    checked.insert(base + L"rel\\a\\2024");
    const Calls made = {
        {"CreateDirectoryW", {base + L"rel\\a\\2024", base + L"rel\\a", base + L"rel"}},
        {"GetFileAttributesW", {base + L"rel\\a\\2024", base + L"rel\\a"}},
        {"CreateFileW", {temporary}},
        {"SetFileInformationByHandle", renamed},
    };
    const Calls over = {
        {"CreateDirectoryW", {base + L"rel\\a\\2024"}},
        {"GetFileAttributesW", checked},
        {"FindFirstFileW", {year + L".monthwright-*.tmp"}},
        {"CreateFileW", created},
        {"SetFileInformationByHandle", renamed},
    };
    for (const Calls* expected : {&made, &over}) {
        SCOPED_TRACE(expected == &made ? "the folder made" : "over the tree");
        clearFileCalls();
        ASSERT_NO_FATAL_FAILURE(writeYearInto(yearFolderOf(L"rel/a", 2024)));
        Calls calls;
        for (const FileCall& call : fileCalls())
            calls[call.function].insert(call.path);
        for (const auto& [function, paths] : *expected) {
            std::set<std::wstring> got = calls[function];
            for (const std::wstring& path : paths)
                EXPECT_EQ(got.count(path), 1u) << function << " missed " << shown(path);
            for (const std::wstring& path : got)
                EXPECT_EQ(paths.count(path), 1u) << function << " took " << shown(path);
            calls.erase(function);
        }
        for (const auto& [function, paths] : calls)
            ADD_FAILURE() << function << " was not expected, with " << shown(*paths.begin());
    }
}

// A leftover of an ended run beyond MAX_PATH is found and removed.
TEST_F(WindowsPaths, LeftoversBeyondMaxPathAreRemoved) {
    std::wstring folder =
        wideOf(scratch.path()) + std::wstring(240, L'l') + L"\\" + std::wstring(100, L'm') + L"\\";
    FolderFailure failure;
    bool made;
    ASSERT_TRUE(makeFolders(folder, failure, made));
    std::wstring leftover = kPrefix + folder + L".monthwright-4000000000.tmp";
    ASSERT_TRUE(makeEmptyFile(leftover));
    PageFolder pages(folder.c_str(), false);
    ASSERT_TRUE(pages.open());
    EXPECT_TRUE(filesIn(kPrefix + folder).empty());
}

// A running writer's temporary file resists another run's clean-up, whatever process id
// it names, and takes the page's name afterwards; an ended run's is removed.
TEST_F(WindowsPaths, OnlyEndedRunsTemporaryFilesAreRemoved) {
    std::wstring folder = wideOf(scratch.path());
    std::wstring ended = kPrefix + folder + L".monthwright-1.tmp";
    ASSERT_TRUE(makeEmptyFile(ended));
    PageFolder first(folder.c_str(), false);
    ASSERT_TRUE(first.open());
    EXPECT_EQ(filesIn(kPrefix + folder).size(), 0u);
    PageReplacement writing;
    ASSERT_TRUE(writing.open(first, (folder + L"0.htm").c_str())) << writing.error();
    ASSERT_TRUE(writing.write("the first run's page\r\n", 22));

    std::vector<wchar_t> path(folder.size() + 16);
    ASSERT_TRUE(writePageSet(2024, 1, folder.c_str(), path.data(), path.size()).written());
    EXPECT_EQ(filesIn(kPrefix + folder).size(), 13u) << "the first run's file kept";
    ASSERT_TRUE(writing.commit()) << writing.error();
    EXPECT_EQ(readFile(kPrefix + folder + L"0.htm"), "the first run's page\r\n");
    EXPECT_EQ(filesIn(kPrefix + folder).size(), 12u);
}

// The longest folder is the one whose \\?\ form, with the longest temporary file's name
// after it, has 32,767 characters; a file beyond that is refused, as Windows refuses it.
TEST_F(WindowsPaths, TheLongestFolderIsWhatWindowsTakes) {
    std::wstring base = wideOf(scratch.path());
    std::size_t temporaryName = sizeof ".monthwright-4294967295-9.tmp" - 1;
    std::size_t longest = 32767 - temporaryName - 4 - 1; // the prefix, the final backslash
    std::wstring directory;
    std::wstring fits = base + std::wstring(longest - base.size(), L'x');
    EXPECT_TRUE(pageDirectoryOf(fits, directory));
    EXPECT_TRUE(directory == fits + L"\\");
    EXPECT_FALSE(pageDirectoryOf(fits + L"x", directory));
    EXPECT_FALSE(pageDirectoryOf(L"relative\\" + std::wstring(longest, L'x'), directory));

    Note note;
    PageFolder folder(base.c_str(), false);
    WriteResult refused = writeWholeFile(folder, (base + std::wstring(32767, L'y')).c_str(), note);
    EXPECT_EQ(refused.failure, WriteFailure::kNotOpened);
    EXPECT_EQ(refused.systemError, static_cast<unsigned long>(ERROR_FILENAME_EXCED_RANGE));
}

// A file in a folder's place far beyond MAX_PATH is named as it was given.
TEST_F(WindowsPaths, AFileInTheWayIsNamedAsGiven) {
    std::wstring parent = L"deep\\" + std::wstring(250, L'q');
    FolderFailure failure;
    bool made;
    ASSERT_TRUE(makeFolders(parent, failure, made));
    std::wstring file = parent + L"\\file";
    ASSERT_TRUE(makeEmptyFile(extendedScratch() + file));
    EXPECT_FALSE(makeFolders(file + L"\\pages\\2024", failure, made));
    EXPECT_EQ(failure.kind, FolderFailure::kFileInTheWay);
    EXPECT_TRUE(failure.inTheWay == file) << shown(failure.inTheWay);
}

} // namespace
