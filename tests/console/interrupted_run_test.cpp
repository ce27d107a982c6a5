// monthwright-pages stopped part of the way, natively: by Ctrl+C's SIGINT, SIGTERM, SIGHUP
// and SIGKILL at many points of a run, by a second run writing the same folder at the same
// time, and by its folder removed under it. Whatever ends it, every page is one whole page.
// The whole pages are those that an uninterrupted run of the same program wrote into a
// folder of their own.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/console/native_run.h"

namespace {

constexpr int kFirstYear = 1, kLastYear = 250;

std::vector<std::string> fileNames(bool printEdition) {
    std::vector<std::string> names;
    for (int month = 0; month < 12; ++month)
        names.push_back(std::to_string(month) + ".htm");
    if (printEdition) names.push_back("print.htm");
    return names;
}

bool isTemporaryName(const std::string& name) { return name.rfind(".monthwright-", 0) == 0; }

// Read at once: tens of megabytes are compared after each run.
std::string bytesOf(const std::string& path) {
    std::string bytes;
    int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return bytes;
    char buffer[65536];
    ssize_t count;
    while ((count = read(file, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(count));
    close(file);
    return bytes;
}

void sleepFor(int milliseconds) {
    timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

// The files of each year as a run that was left alone writes them.
class WholePages {
public:
    WholePages(const ScratchFolder& scratch, const std::vector<std::string>& arguments,
               const std::vector<std::string>& folders)
        : reference(scratch.file("reference")) {
        std::vector<std::string> all = {"-o", reference};
        all.insert(all.end(), arguments.begin(), arguments.end());
        Finished clean = runPages(all, scratch.path());
        EXPECT_EQ(clean.status, 0) << clean.errors;
        for (const std::string& folder : folders)
            for (const std::string& name : fileNames(true)) {
                std::string bytes = bytesOf(reference + "/" + folder + "/" + name);
                if (!bytes.empty()) files[folder + "/" + name] = bytes;
            }
    }

    // Every file in `folder`'s year folders is a whole file of that year, with no name but
    // theirs; temporary files are counted.
    int expectWholeIn(const std::string& folder) const {
        int temporary = 0;
        for (const std::string& year : namesIn(folder)) {
            for (const std::string& name : namesIn(folder + "/" + year)) {
                if (isTemporaryName(name)) {
                    ++temporary;
                    continue;
                }
                auto whole = files.find(year + "/" + name);
                if (whole == files.end()) {
                    ADD_FAILURE() << "a file no run writes: " << year << "/" << name;
                    continue;
                }
                std::string bytes = bytesOf(folder + "/" + year + "/" + name);
                EXPECT_TRUE(bytes == whole->second)
                    << year << "/" << name << " is not whole: " << bytes.size() << " bytes of "
                    << whole->second.size();
            }
        }
        return temporary;
    }

    std::size_t count() const { return files.size(); }

private:
    std::string reference;
    std::map<std::string, std::string> files;
};

std::vector<std::string> yearFolders() {
    std::vector<std::string> folders;
    for (int year = kFirstYear; year <= kLastYear; ++year)
        folders.push_back(std::to_string(year));
    return folders;
}

// Each signal at points from the start to past the end of a run of about a third of a second,
// with and without the print edition; each run goes over what the runs before it wrote, so
// that complete pages are replaced too. SIGINT, SIGTERM and SIGHUP end the run between two
// files, with no temporary file left, and by that signal; SIGKILL cannot be waited for and
// leaves at most one temporary file, which the next run into that folder removes.
TEST(InterruptedRun, EveryPageIsWholeWhereverTheRunIsStopped) {
    ScratchFolder scratch("interrupted");
    const std::string range = std::to_string(kFirstYear) + ".." + std::to_string(kLastYear);
    WholePages whole(scratch, {range, "--print-edition"}, yearFolders());
    ASSERT_EQ(whole.count(), 13u * (kLastYear - kFirstYear + 1));

    struct Signal {
        int number;
        const char* name;
    };
    const Signal signals[] = {
        {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGKILL, "SIGKILL"}};
    const int delays[] = {2, 10, 25, 50, 90, 140, 200, 280};
    for (const Signal& signal : signals) {
        std::string folder = scratch.file(signal.name);
        int interrupted = 0, leftovers = 0;
        for (int delay : delays) {
            SCOPED_TRACE(std::string(signal.name) + " after " + std::to_string(delay) + " ms");
            bool printEdition = delay % 2 == 0;
            std::vector<std::string> arguments = {"-o", folder, range};
            if (printEdition) arguments.push_back("--print-edition");
            int process = startPages(arguments, scratch.path(), scratch.file("streams"));
            ASSERT_GT(process, 0);
            sleepFor(delay);
            kill(process, signal.number);
            int status = waitForPages(process);
            if (WIFSIGNALED(status)) {
                EXPECT_EQ(WTERMSIG(status), signal.number);
                ++interrupted;
            } else {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            }
            int temporary = whole.expectWholeIn(folder);
            if (signal.number == SIGKILL) {
                EXPECT_LE(temporary, leftovers + 1);
                leftovers = temporary;
            } else {
                EXPECT_EQ(temporary, 0);
            }
        }
        EXPECT_GE(interrupted, 1) << signal.name << ": every run ended before its signal";
        Finished last = runPages({"-o", folder, range, "--print-edition"}, scratch.path());
        EXPECT_EQ(last.status, 0) << last.errors;
        EXPECT_EQ(whole.expectWholeIn(folder), 0) << "a later run removes what a kill left";
    }
    EXPECT_EQ(readFile(scratch.file("streams")), "") << "nothing said, not even on a signal";
}

// Two runs writing one folder at once: the folder may end up with pages of both years, but
// each page is one whole page of one of them, and both runs succeed.
TEST(InterruptedRun, TwoRunsIntoOneFolderLeaveEveryPageWhole) {
    ScratchFolder scratch("two-runs");
    WholePages whole(scratch, {"999", "2024"}, {"999", "2024"});
    const std::string folder = scratch.file("both/pages");
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int first = startPages({"-o", folder, "999"}, scratch.path(), scratch.file("streams"));
        int second = startPages({"-o", folder, "2024"}, scratch.path(), scratch.file("streams"));
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        int firstStatus = waitForPages(first), secondStatus = waitForPages(second);
        EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0);
        EXPECT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0);
        for (int month = 0; month < 12; ++month) {
            std::string name = std::to_string(month) + ".htm";
            std::string bytes = readFile(folder + "/" + name);
            EXPECT_TRUE(bytes == readFile(scratch.file("reference/999/" + name)) ||
                        bytes == readFile(scratch.file("reference/2024/" + name)))
                << name << " is neither year's: " << bytes.size() << " bytes";
        }
        EXPECT_EQ(namesIn(folder).size(), 12u) << "no temporary file left";
    }
    EXPECT_EQ(readFile(scratch.file("streams")), "");
}

// The folder removed again and again while a run writes into it: the run either goes on
// into the folder made again or stops at the first file it cannot put in place, naming it,
// with the system's reason. Nothing it leaves is cut or temporary.
TEST(InterruptedRun, FolderRemovedWhileTheRunWritesIsReported) {
    ScratchFolder scratch("removed");
    const std::string range = std::to_string(kFirstYear) + ".." + std::to_string(kLastYear);
    WholePages whole(scratch, {range, "--print-edition"}, yearFolders());
    const std::string folder = scratch.file("removed");
    int stopped = 0;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string streams = scratch.file("streams-" + std::to_string(round));
        int process = startPages({"-o", folder, range, "--print-edition"}, scratch.path(), streams);
        ASSERT_GT(process, 0);
        int status = 0;
        while (waitpid(process, &status, WNOHANG) == 0) {
            std::error_code ignored; // files the run makes while they go: taken next time
            std::filesystem::remove_all(folder, ignored);
            sleepFor(1);
        }
        ASSERT_TRUE(WIFEXITED(status)) << status;
        std::string said = readFile(streams);
        if (WEXITSTATUS(status) == 1) {
            ++stopped;
            EXPECT_EQ(said.rfind("monthwright-pages: cannot ", 0), 0u) << said;
            EXPECT_NE(said.find(folder + "/"), std::string::npos) << said;
            EXPECT_NE(said.find(": No such file or directory\n"), std::string::npos) << said;
            EXPECT_EQ(said.find(".monthwright-"), std::string::npos) << said;
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(said, "");
        }
        if (std::filesystem::exists(folder)) {
            EXPECT_EQ(whole.expectWholeIn(folder), 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    EXPECT_GE(stopped, 1) << "every run went on past each removal of its folder";
}

} // namespace
