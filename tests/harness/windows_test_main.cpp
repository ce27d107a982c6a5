// The main of every Windows test program: gtest's own, run on a thread of its own, so that
// the process ends with one thread.
//
// On Windows gtest starts a thread that waits for the thread that runs the tests to end.
// When a process ends while another thread of it still waits, Wine 8 ends that thread with
// a signal, and now and then (a run in 80, under load) the process dies of SIGSEGV in that
// signal's handler after every test has passed. Here gtest's thread sees the tests' thread
// end and returns before the process ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

namespace {

struct TestRun {
    int argc;
    char** argv;
    int status;
};

DWORD WINAPI runTests(void* parameter) {
    auto* run = static_cast<TestRun*>(parameter);
    testing::InitGoogleTest(&run->argc, run->argv);
    run->status = RUN_ALL_TESTS();
    return 0;
}

bool otherThreadsRun() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Thread32First(snapshot, &entry); more && !found;
         more = Thread32Next(snapshot, &entry)) {
        found = entry.th32OwnerProcessID == GetCurrentProcessId() &&
                entry.th32ThreadID != GetCurrentThreadId();
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    TestRun run{argc, argv, 1};
    HANDLE tests = CreateThread(nullptr, 0, runTests, &run, 0, nullptr);
    if (tests == nullptr) {
        runTests(&run);
        return run.status;
    }
    WaitForSingleObject(tests, INFINITE);
    CloseHandle(tests);
    // gtest's thread returns within milliseconds; a thread a test left running is not
    // waited for long.
    for (int waited = 0; otherThreadsRun() && waited < 5000; waited += 5)
        Sleep(5);
    return run.status;
}
