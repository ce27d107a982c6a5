// startup_bench <runs> <program.exe>...: the size of each program and the time from
// CreateProcess to its main window "Monthwright" being visible. The programs take turns,
// in an order that alternates from run to run, so that drift in the machine's speed falls
// on all of them alike. Each window is closed again and its program must exit.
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
    if (count >= 2) {
        double first = summarise(programs[0].milliseconds).median;
        double second = summarise(programs[1].milliseconds).median;
        std::printf("  %s / %s: size %.2f, start-up %.2f (medians)\n",
                    fileName(programs[0].path).c_str(), fileName(programs[1].path).c_str(),
                    static_cast<double>(programs[0].size) / static_cast<double>(programs[1].size),
                    first / second);
    }
    return 0;
}
