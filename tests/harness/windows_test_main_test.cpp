// A Windows test program ends with its main thread alone, whatever gtest started: Wine 8
// at times crashes a process that ends while another of its threads waits.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

namespace {

// Counted here, apart from the test main's own check.
int threadsOfThisProcess() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int threads = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        threads += entry.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return threads;
}

void failUnlessAlone() {
    const int threads = threadsOfThisProcess();
    if (threads == 1) return;
    std::printf("%d threads at exit, where only the main one should be left\n", threads);
    std::fflush(stdout);
    _exit(1);
}

} // namespace

// The verdict comes after gtest's, from the process's exit handlers: the status is what
// CTest reads.
TEST(TestProgramExit, LeavesTheMainThreadAlone) {
    // A trace is one of gtest's thread-local values, so gtest's watcher thread is started.
    SCOPED_TRACE("gtest's thread-local values in use");
    EXPECT_EQ(std::atexit(failUnlessAlone), 0);
}
