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
#include <utility>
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
    std::string directory = scratch.path();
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

// The new page takes the name: a link in its place is replaced, never followed, so that
// neither its target nor what the target is (a read-only file, a pipe that nobody reads)
// matters; another hard link keeps the old page. The old page's permission bits stay, those
// that the creation mask would take away too.
TEST_F(PageWriter, ReplacesThePageAndNotWhatItLinksTo) {
    fillWithOldPages();
    std::string target = scratch.file("target.htm"), other = scratch.file("other.htm");
    std::string readOnly = scratch.file("read-only.htm"), pipe = scratch.file("pipe");
    ASSERT_TRUE(writeFile(target, "the link's target"));
    ASSERT_TRUE(writeFile(readOnly, "read only"));
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    const std::pair<int, std::string> links[] = {
        {3, target}, {4, "no such target"}, {8, readOnly}, {9, pipe}};
    for (const auto& [month, to] : links) {
        ASSERT_EQ(unlink(page(month).c_str()), 0);
        ASSERT_EQ(symlink(to.c_str(), page(month).c_str()), 0);
    }
    ASSERT_EQ(link(page(5).c_str(), other.c_str()), 0);
    ASSERT_EQ(chmod(page(6).c_str(), 0640), 0);
    ASSERT_EQ(chmod(page(7).c_str(), 0666), 0);
    mode_t mask = umask(022);

    WriteResult result = write(2024, 1);
    umask(mask);
    ASSERT_TRUE(result.written()) << result.month << " " << result.systemError;
    std::vector<std::string> expected = yearPages(2024, 1);
    for (int month = 0; month < kMonthsPerYear; ++month) {
        struct stat entry;
        ASSERT_EQ(lstat(page(month).c_str(), &entry), 0) << month;
        EXPECT_TRUE(S_ISREG(entry.st_mode)) << month;
        EXPECT_EQ(entry.st_nlink, 1u) << month;
        EXPECT_EQ(readFile(page(month)), expected[month]) << month;
    }
    EXPECT_EQ(readFile(target), "the link's target");
    EXPECT_EQ(readFile(readOnly), "read only");
    EXPECT_EQ(readFile(other), oldPage(5));
    for (const auto& [month, bits] : {std::pair<int, unsigned>{6, 0640}, {7, 0666}}) {
        struct stat kept;
        ASSERT_EQ(stat(page(month).c_str(), &kept), 0);
        EXPECT_EQ(kept.st_mode & 07777, bits) << month;
    }
}

// Another run writing into the folder, as a lock on it, in this process through a
// descriptor of its own.
class OtherRun {
public:
    explicit OtherRun(const std::string& folder)
        : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        if (descriptor >= 0) flock(descriptor, LOCK_SH);
    }
    ~OtherRun() {
        if (descriptor >= 0) close(descriptor);
    }
    OtherRun(const OtherRun&) = delete;
    OtherRun& operator=(const OtherRun&) = delete;

private:
    int descriptor;
};

// What killed runs left is removed by the next run into the folder, unless another run
// is writing there, whose files could not be told apart; anything of the name that is
// not a plain file, and other names, are left alone.
TEST_F(PageWriter, RemovesWhatEndedRunsLeftWhenNoOtherRunWrites) {
    std::string ended = scratch.file(".monthwright-999999.tmp");
    std::string second = scratch.file(".monthwright-999998-1.tmp");
    std::string linked = scratch.file(".monthwright-999997.tmp");
    std::string folder = scratch.file(".monthwright-999996.tmp");
    std::string mine = scratch.file(".monthwright-notes.tmp");
    ASSERT_TRUE(writeFile(ended, "cut"));
    ASSERT_TRUE(writeFile(second, "cut too"));
    ASSERT_TRUE(writeFile(mine, "a user's file"));
    ASSERT_EQ(symlink(mine.c_str(), linked.c_str()), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
    {
        OtherRun other(scratch.path());
        ASSERT_TRUE(write(2024, 1).written());
        EXPECT_EQ(namesIn(scratch.path()).size(), 12u + 5u) << "nothing removed";
    }
    ASSERT_TRUE(write(2024, 1).written());
    std::vector<std::string> names = namesIn(scratch.path());
    EXPECT_EQ(std::count(names.begin(), names.end(), ".monthwright-999999.tmp"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), ".monthwright-999998-1.tmp"), 0);
    EXPECT_EQ(readFile(mine), "a user's file");
    struct stat entry;
    EXPECT_EQ(lstat(linked.c_str(), &entry), 0);
    EXPECT_EQ(lstat(folder.c_str(), &entry), 0);
    EXPECT_EQ(names.size(), 12u + 3u);
}

// A run's temporary file is safe while it writes, from a run that starts into the folder
// meanwhile. So is another run's file of the name it would take (process ids repeat
// across containers): it takes another name.
TEST_F(PageWriter, ARunsTemporaryFileIsSafeWhileItWrites) {
    std::string own = scratch.file(".monthwright-" + std::to_string(getpid()) + ".tmp");
    OtherRun other(scratch.path());
    ASSERT_TRUE(writeFile(own, "the other run's"));
    PageFolder folder(directory.c_str(), false);
    ASSERT_TRUE(folder.open());
    PageReplacement first;
    ASSERT_TRUE(first.open(folder, page(0).c_str())) << first.error();
    ASSERT_TRUE(first.write("the first run's page\r\n", 22));
    std::vector<std::string> during = namesIn(scratch.path());
    std::sort(during.begin(), during.end());
    std::string name = ".monthwright-" + std::to_string(getpid());
    EXPECT_EQ(during, (std::vector<std::string>{name + "-1.tmp", name + ".tmp"}));

    ASSERT_TRUE(write(2024, 1).written()) << "the run that starts meanwhile";
    EXPECT_EQ(namesIn(scratch.path()).size(), 12u + 2u) << "both runs' files kept";
    ASSERT_TRUE(first.commit()) << first.error();
    EXPECT_EQ(readFile(page(0)), "the first run's page\r\n");
    EXPECT_EQ(readFile(own), "the other run's");
    EXPECT_EQ(namesIn(scratch.path()).size(), 12u + 1u);
}

TEST_F(PageWriter, MissingFolderFailsAtTheFirstPage) {
    directory = scratch.file("missing/");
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
