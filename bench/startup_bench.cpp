// startup_bench <runs> <program.exe>...: the size of each program, the time from
// CreateProcess to its main window "Monthwright" being visible, and the CPU time its
// process took to get there and settle (the window painted and nothing more to do), which
// a busy machine disturbs far less than the time. The programs take turns,
// in an order that alternates from run to run, so that drift in the machine's speed falls
// on all of them alike. Each window is closed again and its program must exit. The first
// program is compared with each of the others: the ratio of the medians, and the spread
// of the ratios within each run, where the two started moments apart.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/wine_process.h"
#include "tests/harness/program.h"

namespace {

constexpr int kWarmUpRuns = 3;

struct Measured {
    std::string path;
    unsigned long long size;
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
};

unsigned long long fileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The CPU time of the process once it has settled: once it has taken less than this in
// one step of the polling.
constexpr DWORD kSettlePollMs = 20;
constexpr unsigned long long kSettledNanoseconds = 100000;
constexpr int kSettlePollsMax = 150;

double settledCpuMilliseconds(const std::string& pid) {
    unsigned long long previous = cpuNanosecondsOf(pid), now = previous;
    for (int poll = 0; poll < kSettlePollsMax; ++poll) {
        Sleep(kSettlePollMs);
        now = cpuNanosecondsOf(pid);
        if (now - previous < kSettledNanoseconds) break;
        previous = now;
    }
    return static_cast<double>(now) / 1e6;
}

struct StartUp {
    double milliseconds = -1; // negative when it failed
    double cpuMilliseconds = 0;
};

StartUp timeStartUp(const std::string& path, int run) {
    StartUp measured;
    // The programs ignore their command line; this finds the process among the machine's.
    Launch launch = launchOf(path);
    launch.arguments =
        "startup-bench-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(run);
    std::set<std::string> before = unixProcesses();
    double start = nowMicroseconds();
    Program program(launch);
    HWND window = program.started() ? program.waitForMainWindow() : nullptr;
    double elapsed = (nowMicroseconds() - start) / 1000.0;
    if (!window) {
        std::fprintf(stderr, "startup_bench: %s showed no window \"Monthwright\"\n", path.c_str());
        return measured;
    }
    std::string pid = unixProcessWith(launch.arguments, before);
    if (pid.empty()) {
        std::fprintf(stderr, "startup_bench: no process in Z:\\proc runs %s (not under Wine?)\n",
                     path.c_str());
        return measured;
    }
    measured.cpuMilliseconds = settledCpuMilliseconds(pid);
    PostMessageA(window, WM_CLOSE, 0, 0);
    if (!program.waitForExit() || program.exitCode() != 2) {
        std::fprintf(stderr, "startup_bench: %s did not exit with 2 when closed (code %lu)\n",
                     path.c_str(), program.exitCode());
        return measured;
    }
    measured.milliseconds = elapsed;
    return measured;
}

std::string fileName(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

// One table of figures, and the first program against each of the others: the ratio of
// the medians, and the spread of the ratios within each run.
void printFigures(const char* what, const std::vector<Measured>& programs,
                  std::vector<double> Measured::* figures) {
    std::printf("  %s, milliseconds:\n", what);
    std::printf("  %-18s %10s   %8s %8s %8s %8s %8s\n", "program", "bytes", "median", "p10", "p90",
                "min", "max");
    for (const Measured& program : programs) {
        Summary s = summarise(program.*figures);
        std::printf("  %-18s %10llu   %8.1f %8.1f %8.1f %8.1f %8.1f\n",
                    fileName(program.path).c_str(), program.size, s.median, s.p10, s.p90, s.min,
                    s.max);
    }
    const Measured& first = programs[0];
    for (std::size_t other = 1; other < programs.size(); ++other) {
        const Measured& anchor = programs[other];
        std::vector<double> ratios;
        for (std::size_t run = 0; run < (first.*figures).size(); ++run)
            ratios.push_back((first.*figures)[run] / (anchor.*figures)[run]);
        Summary paired = summarise(ratios);
        std::printf("  %s / %s: %.3f (medians); each run's ratio: median %.3f, p10 %.3f, p90 "
                    "%.3f\n",
                    fileName(first.path).c_str(), fileName(anchor.path).c_str(),
                    summarise(first.*figures).median / summarise(anchor.*figures).median,
                    paired.median, paired.p10, paired.p90);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench <runs> <program.exe>...\n");
        return 2;
    }
    int runs = std::atoi(argv[1]);
    if (runs < 1) runs = 1;
    std::vector<Measured> programs;
    for (int i = 2; i < argc; ++i)
        programs.push_back({argv[i], fileSize(argv[i]), {}, {}});

    std::size_t count = programs.size();
    for (int run = -kWarmUpRuns; run < runs; ++run) {
        for (std::size_t turn = 0; turn < count; ++turn) {
            // Forwards on even runs, backwards on odd ones.
            Measured& program = programs[(run % 2 == 0) ? turn : count - 1 - turn];
            StartUp measured =
                timeStartUp(program.path, (run + kWarmUpRuns) * 10 + static_cast<int>(turn));
            if (measured.milliseconds < 0) return 1;
            if (run < 0) continue;
            program.milliseconds.push_back(measured.milliseconds);
            program.cpuMilliseconds.push_back(measured.cpuMilliseconds);
        }
    }

    std::printf("Start-up: %d runs each after %d warm-up runs, taking turns\n", runs, kWarmUpRuns);
    printFigures("CreateProcess until the window \"Monthwright\" is visible", programs,
                 &Measured::milliseconds);
    printFigures("CPU time of the process until it has settled", programs,
                 &Measured::cpuMilliseconds);
    return 0;
}
