// The page set natively: what it writes, and what it returns when a page fails, on real
// files. (Under Wine the window program's tests run the same code through generateYear.)
#include "pages/page_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/calendar.h"
#include "tests/harness/expected.h"
#include "tests/harness/native_files.h"
#include "tests/harness/page_bytes.h"

namespace {

class PageWriter : public ::testing::Test {
protected:
    std::string page(int month) const { return pagePath(directory, month); }

    WriteResult write(std::int32_t year, int firstWeekday) {
        path.assign(directory.size() + 8, '\0');
        return writePageSet(year, firstWeekday, directory.c_str(), &path[0], path.size());
    }
    std::string failedPath() const { return path.c_str(); }

    void fillWithOldPages() {
        for (int month = 0; month < kMonthsPerYear; ++month)
            ASSERT_TRUE(writeFile(page(month), oldPage(month)));
    }

    void expectNewPagesBefore(int month) {
        std::vector<std::string> expected = yearPages(2024, 1);
        for (int earlier = 0; earlier < month; ++earlier)
            EXPECT_EQ(readFile(page(earlier)), expected[earlier]) << earlier;
        for (int later = month + 1; later < kMonthsPerYear; ++later)
            EXPECT_EQ(readFile(page(later)), oldPage(later)) << later;
    }

    ScratchFolder scratch{"page-set"};
    std::string directory = scratch.path() + "/";
    std::string path;
};

TEST_F(PageWriter, WritesTheTwelvePagesAndSetsFebruary) {
    WriteResult result = write(2024, 1);
    EXPECT_TRUE(result.written());
    EXPECT_EQ(result.month, -1);
    EXPECT_EQ(gDaysInMonth[kFebruary], 29);
    std::vector<std::string> expected = yearPages(2024, 1);
    for (int month = 0; month < kMonthsPerYear; ++month)
        EXPECT_EQ(readFile(page(month)), expected[month]) << month;
    EXPECT_EQ(namesIn(scratch.path()).size(), 12u);
}

TEST_F(PageWriter, SaysWhichPageFailedAndTheSystemsReason) {
    struct Case {
        int month;
        const char* fault;
        WriteFailure failure;
        int error;
    };
    const Case cases[] = {
        {5, "folder", WriteFailure::kNotOpened, EISDIR},
        {0, "folder", WriteFailure::kNotOpened, EISDIR},
        {3, "full", WriteFailure::kNotWritten, ENOSPC},
        {11, "full", WriteFailure::kNotWritten, ENOSPC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " " + c.fault);
        fillWithOldPages();
        ASSERT_EQ(unlink(page(c.month).c_str()), 0);
        if (std::string(c.fault) == "folder")
            ASSERT_EQ(mkdir(page(c.month).c_str(), 0777), 0);
        else
            ASSERT_EQ(symlink("/dev/full", page(c.month).c_str()), 0);

        WriteResult result = write(2024, 1);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(result.systemError, static_cast<unsigned long>(c.error));
        EXPECT_EQ(result.month, c.month);
        EXPECT_EQ(failedPath(), page(c.month));
        expectNewPagesBefore(c.month);
        struct stat entry;
        bool left = lstat(page(c.month).c_str(), &entry) == 0;
        EXPECT_EQ(left, c.failure == WriteFailure::kNotOpened) << "an unfinished page is removed";
        rmdir(page(c.month).c_str());
    }
}

TEST_F(PageWriter, MissingFolderFailsAtTheFirstPage) {
    directory = scratch / "missing/";
    WriteResult result = write(2024, 1);
    EXPECT_EQ(result.failure, WriteFailure::kNotOpened);
    EXPECT_EQ(result.systemError, static_cast<unsigned long>(ENOENT));
    EXPECT_EQ(result.month, 0);
    EXPECT_EQ(failedPath(), directory + "0.htm");
}

TEST_F(PageWriter, RefusesAWeekdayOutsideTheWeekBeforeAnything) {
    ASSERT_TRUE(write(2023, 0).written());
    fillWithOldPages();
    for (int firstWeekday : {-1, 7}) {
        gDaysInMonth[kFebruary] = 28;
        WriteResult result = write(2024, firstWeekday);
        EXPECT_EQ(result.failure, WriteFailure::kInvalidFirstDay);
        EXPECT_EQ(result.month, -1);
        EXPECT_EQ(gDaysInMonth[kFebruary], 28) << "February of 2023, the year written before";
        expectNewPagesBefore(0);
    }
}

// A path that does not fit the caller's buffer is not cut short into another file's name.
TEST_F(PageWriter, PathLongerThanTheBufferIsRefusedUnopened) {
    char small[16];
    WriteResult result = writePageSet(2024, 1, directory.c_str(), small, sizeof small);
    EXPECT_EQ(result.failure, WriteFailure::kPathTooLong);
    EXPECT_EQ(result.month, 0);
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{});
    EXPECT_EQ(std::string(small), directory.substr(0, sizeof small - 1));
}

} // namespace
