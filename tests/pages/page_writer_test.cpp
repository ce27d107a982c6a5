// The page set natively: what it writes, and what it returns when a page fails, on real
// files. (Under Wine the window program's tests run the same code through generateYear.)
#include "pages/page_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/calendar.h"
#include "pages/page_file.h"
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

// Writes beyond `bytes` fail in this process (EFBIG, as a full disk fails them) while it
// lives: a real file that cannot be finished.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        ignored = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, ignored);
    }

private:
    rlimit before;
    void (*ignored)(int);
};

bool hasTemporaryFile(const std::string& folder) {
    for (const std::string& name : namesIn(folder))
        if (name.rfind(".monthwright-", 0) == 0) return true;
    return false;
}

// A page that fails is left as it was, and so are the later ones; its temporary file is
// gone.
TEST_F(PageWriter, SaysWhichPageFailedAndTheSystemsReason) {
    struct Case {
        int month;
        const char* fault;
        WriteFailure failure;
        int error;
    };
    // Every page is longer than the file size limit, so "full" fails at January.
    const Case cases[] = {
        {5, "folder", WriteFailure::kNotOpened, EISDIR},
        {0, "folder", WriteFailure::kNotOpened, EISDIR},
        {0, "full", WriteFailure::kNotWritten, EFBIG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " " + c.fault);
        fillWithOldPages();
        bool folder = std::string(c.fault) == "folder";
        if (folder) {
            ASSERT_EQ(unlink(page(c.month).c_str()), 0);
            ASSERT_EQ(mkdir(page(c.month).c_str(), 0777), 0);
        }
        WriteResult result;
        if (folder) {
            result = write(2024, 1);
        } else {
            FileSizeLimit limit(1024);
            result = write(2024, 1);
        }
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(result.systemError, static_cast<unsigned long>(c.error));
        EXPECT_EQ(result.month, c.month);
        EXPECT_EQ(failedPath(), page(c.month));
        expectNewPagesBefore(c.month);
        if (!folder) {
            EXPECT_EQ(readFile(page(c.month)), oldPage(c.month)) << "the old page whole";
        }
        EXPECT_FALSE(hasTemporaryFile(scratch.path()));
        rmdir(page(c.month).c_str());
    }
}

// The new page takes the name: a link in its place is replaced, its target left as it
// was; another hard link keeps the old page. The old page's permission bits stay.
TEST_F(PageWriter, ReplacesThePageAndNotWhatItLinksTo) {
    fillWithOldPages();
    std::string target = scratch / "target.htm", other = scratch / "other.htm";
    ASSERT_TRUE(writeFile(target, "the link's target"));
    ASSERT_EQ(unlink(page(3).c_str()), 0);
    ASSERT_EQ(symlink(target.c_str(), page(3).c_str()), 0);
    ASSERT_EQ(unlink(page(4).c_str()), 0);
    ASSERT_EQ(symlink("no such target", page(4).c_str()), 0);
    ASSERT_EQ(link(page(5).c_str(), other.c_str()), 0);
    ASSERT_EQ(chmod(page(6).c_str(), 0640), 0);

    ASSERT_TRUE(write(2024, 1).written());
    std::vector<std::string> expected = yearPages(2024, 1);
    for (int month = 0; month < kMonthsPerYear; ++month) {
        struct stat entry;
        ASSERT_EQ(lstat(page(month).c_str(), &entry), 0) << month;
        EXPECT_TRUE(S_ISREG(entry.st_mode)) << month;
        EXPECT_EQ(entry.st_nlink, 1u) << month;
        EXPECT_EQ(readFile(page(month)), expected[month]) << month;
    }
    EXPECT_EQ(readFile(target), "the link's target");
    EXPECT_EQ(readFile(other), oldPage(5));
    struct stat kept;
    ASSERT_EQ(stat(page(6).c_str(), &kept), 0);
    EXPECT_EQ(kept.st_mode & 07777, 0640u);
}

// What a killed run leaves is removed by the next run into the folder; a live run's file,
// locked, and anything of the name that is not a plain file, are left alone.
TEST_F(PageWriter, RemovesOnlyWhatEndedRunsLeft) {
    std::string ended = scratch / ".monthwright-999999.tmp";
    std::string live = scratch / ".monthwright-999998.tmp";
    std::string linked = scratch / ".monthwright-999997.tmp";
    std::string mine = scratch / ".monthwright-notes.tmp";
    ASSERT_TRUE(writeFile(ended, "cut"));
    ASSERT_TRUE(writeFile(live, "being written"));
    ASSERT_TRUE(writeFile(mine, "a user's file"));
    ASSERT_EQ(symlink(mine.c_str(), linked.c_str()), 0);
    int held = open(live.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    ASSERT_TRUE(write(2024, 1).written());
    std::vector<std::string> names = namesIn(scratch.path());
    EXPECT_EQ(std::count(names.begin(), names.end(), ".monthwright-999999.tmp"), 0);
    EXPECT_EQ(readFile(live), "being written");
    EXPECT_EQ(readFile(mine), "a user's file");
    struct stat entry;
    EXPECT_EQ(lstat(linked.c_str(), &entry), 0);
    EXPECT_EQ(names.size(), 12u + 3u);
    close(held);
}

// Another run's clean-up may take a temporary file between its creation and its lock, a
// moment too short to hit from outside; here it is removed by hand, as the clean-up would
// remove it. With all its bytes still kept, the page is made again and written whole;
// a file larger than what is kept cannot be made again and fails, the page left as it was.
TEST_F(PageWriter, TemporaryFileTakenBeforeItsLockIsMadeAgain) {
    std::string temporary = scratch / (".monthwright-" + std::to_string(getpid()) + ".tmp");
    PageReplacement small;
    ASSERT_TRUE(small.open(page(0).c_str()));
    ASSERT_TRUE(small.write("a whole page\r\n", 14));
    ASSERT_EQ(unlink(temporary.c_str()), 0);
    ASSERT_TRUE(small.commit()) << small.error();
    EXPECT_EQ(readFile(page(0)), "a whole page\r\n");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"0.htm"});

    std::string large(kReplacementBufferSize + 1, 'x');
    PageReplacement big;
    ASSERT_TRUE(big.open(page(0).c_str()));
    ASSERT_EQ(unlink(temporary.c_str()), 0);
    EXPECT_FALSE(big.write(large.data(), large.size()));
    EXPECT_EQ(big.error(), static_cast<unsigned long>(ENOENT));
    big.abandon();
    EXPECT_EQ(readFile(page(0)), "a whole page\r\n");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"0.htm"});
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
