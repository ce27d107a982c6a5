// startup_bench <runs> <program.exe>...: the size of each program and the time from
// CreateProcess to its main window "Monthwright" being visible. The programs take turns,
// in an order that alternates from run to run, so that drift in the machine's speed falls
// on all of them alike. Each window is closed again and its program must exit. The first
// program is compared with each of the others: the ratio of the medians, and the spread
// of the ratios within each run, where the two started moments apart.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "tests/harness/program_driver.h"

namespace {

constexpr int kWarmUpRuns = 3;

struct Measured {
    std::string path;
    unsigned long long size;
    std::vector<double> milliseconds;
};

unsigned long long fileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Milliseconds until the main window is visible, or a negative value when it failed.
double timeStartUp(const std::string& path) {
    double start = nowMicroseconds();
    Program program(launchOf(path));
    HWND window = program.started() ? program.waitForMainWindow() : nullptr;
    double elapsed = (nowMicroseconds() - start) / 1000.0;
    if (!window) {
        std::fprintf(stderr, "startup_bench: %s showed no window \"Monthwright\"\n", path.c_str());
        return -1;
    }
    PostMessageA(window, WM_CLOSE, 0, 0);
    if (!program.waitForExit() || program.exitCode() != 2) {
        std::fprintf(stderr, "startup_bench: %s did not exit with 2 when closed (code %lu)\n",
                     path.c_str(), program.exitCode());
        return -1;
    }
    return elapsed;
}

std::string fileName(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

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
        programs.push_back({argv[i], fileSize(argv[i]), {}});

    std::size_t count = programs.size();
    for (int run = -kWarmUpRuns; run < runs; ++run) {
        for (std::size_t turn = 0; turn < count; ++turn) {
            // Forwards on even runs, backwards on odd ones.
            Measured& program = programs[(run % 2 == 0) ? turn : count - 1 - turn];
            double elapsed = timeStartUp(program.path);
            if (elapsed < 0) return 1;
            if (run >= 0) program.milliseconds.push_back(elapsed);
        }
    }

    std::printf("Start-up: CreateProcess until the visible window \"Monthwright\", %d runs each "
                "after %d warm-up runs, taking turns\n",
                runs, kWarmUpRuns);
    std::printf("  %-18s %10s   %8s %8s %8s %8s %8s  (milliseconds)\n", "program", "bytes",
                "median", "p10", "p90", "min", "max");
    for (const Measured& program : programs) {
        Summary s = summarise(program.milliseconds);
        std::printf("  %-18s %10llu   %8.1f %8.1f %8.1f %8.1f %8.1f\n",
                    fileName(program.path).c_str(), program.size, s.median, s.p10, s.p90, s.min,
                    s.max);
    }
    const Measured& first = programs[0];
    for (std::size_t other = 1; other < count; ++other) {
        const Measured& anchor = programs[other];
        std::vector<double> ratios;
        for (std::size_t run = 0; run < first.milliseconds.size(); ++run)
            ratios.push_back(first.milliseconds[run] / anchor.milliseconds[run]);
        Summary paired = summarise(ratios);
        std::printf("  %s / %s: size %.2f, start-up %.3f (medians); each run's ratio: median "
                    "%.3f, p10 %.3f, p90 %.3f\n",
                    fileName(first.path).c_str(), fileName(anchor.path).c_str(),
                    static_cast<double>(first.size) / static_cast<double>(anchor.size),
                    summarise(first.milliseconds).median / summarise(anchor.milliseconds).median,
                    paired.median, paired.p10, paired.p90);
    }
    return 0;
}
