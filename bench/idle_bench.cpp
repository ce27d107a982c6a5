// idle_bench <seconds> <program.exe>...: how often each program wakes while its window is
// focused and nothing happens. Each program in turn is started, its main window made the
// foreground window and the Year field given the keyboard focus (WM_NEXTDLGCTL, the way
// a dialog moves its own focus), then left alone. Over <seconds> the context switches
// (voluntary: the process waited for something, such as its next message; involuntary:
// it was preempted) of every thread of the Unix process that runs it under Wine, and its
// CPU time, are read from /proc every second. Wine only: Z: is the Unix root.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/wine_process.h"
#include "res/resource.h"
#include "tests/harness/program_driver.h"
#include "tests/harness/windows_helpers.h"

namespace {

// Start-up's own work (painting, the first caret, the desktop's bookkeeping) is over well
// before this.
constexpr DWORD kSettleMs = 2000;
constexpr DWORD kSampleMs = 1000;

struct Observed {
    std::string name;
    bool focused = false; // kept the foreground and the Year field's focus
    std::size_t threads = 0;
    Switches total;
    unsigned long long cpuTicks = 0;
    std::vector<double> wakesPerSecond; // context switches of each second
};

bool focusOnYear(const Program& program) {
    return GetForegroundWindow() == program.window() && program.focusedControl() == IDC_YEAR;
}

bool observe(const std::string& path, int seconds, int index, Observed& observed) {
    observed.name = path.substr(path.find_last_of("\\/") + 1);
    // The programs ignore their command line; this finds the process among the machine's.
    std::string tag =
        "idle-bench-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(index);
    Launch launch = launchOf(path);
    launch.arguments = tag;
    std::set<std::string> before = unixProcesses();
    Program program(launch);
    if (!program.started() || !program.waitForMainWindow()) {
        std::fprintf(stderr, "idle_bench: %s showed no window \"Monthwright\"\n", path.c_str());
        return false;
    }
    program.bringToFront();
    PostMessageA(program.window(), WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(program.control(IDC_YEAR)), TRUE);
    if (!waitFor([&] { return focusOnYear(program); })) {
        std::fprintf(stderr, "idle_bench: %s did not take the focus\n", path.c_str());
        return false;
    }
    Sleep(kSettleMs);
    std::string pid = unixProcessWith(tag, before);
    if (pid.empty()) {
        std::fprintf(stderr, "idle_bench: no process in Z:\\proc runs %s (not under Wine?)\n",
                     path.c_str());
        return false;
    }

    std::map<std::string, Switches> first = switchesOf(pid), previous = first, current;
    unsigned long long firstTicks = cpuTicksOf(pid);
    DWORD start = GetTickCount();
    for (int second = 1; second <= seconds; ++second) {
        DWORD due = start + static_cast<DWORD>(second) * kSampleMs;
        DWORD now = GetTickCount();
        if (static_cast<int>(due - now) > 0) Sleep(due - now);
        current = switchesOf(pid);
        Switches grown = since(previous, current);
        observed.wakesPerSecond.push_back(static_cast<double>(grown.voluntary + grown.involuntary));
        previous = current;
    }
    observed.total = since(first, current);
    observed.cpuTicks = cpuTicksOf(pid) - firstTicks;
    observed.threads = current.size();
    observed.focused = focusOnYear(program);

    PostMessageA(program.window(), WM_CLOSE, 0, 0);
    if (!program.waitForExit() || program.exitCode() != 2) {
        std::fprintf(stderr, "idle_bench: %s did not exit with 2 when closed\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: idle_bench <seconds> <program.exe>...\n");
        return 2;
    }
    int seconds = std::max(1, std::atoi(argv[1]));
    std::vector<Observed> programs;
    for (int i = 2; i < argc; ++i) {
        Observed observed;
        if (!observe(argv[i], seconds, i, observed)) return 1;
        programs.push_back(observed);
    }

    std::printf("Idle: window in front, Year field focused, nothing happening, %d s each, one "
                "after another\n",
                seconds);
    std::printf("  %-18s %8s %9s %11s %9s   %s\n", "program", "threads", "voluntary", "involuntary",
                "CPU ticks", "switches a second: median (p10 to p90)");
    for (const Observed& p : programs) {
        Summary s = summarise(p.wakesPerSecond);
        std::printf("  %-18s %8u %9llu %11llu %9llu   %.0f (%.0f to %.0f)%s\n", p.name.c_str(),
                    static_cast<unsigned>(p.threads), p.total.voluntary, p.total.involuntary,
                    p.cpuTicks, s.median, s.p10, s.p90, p.focused ? "" : "  LOST THE FOCUS");
    }
    if (programs.size() >= 2) {
        const Observed& last = programs.back();
        auto all = [](const Observed& p) {
            return static_cast<double>(p.total.voluntary + p.total.involuntary);
        };
        for (std::size_t i = 0; i + 1 < programs.size(); ++i)
            std::printf("  %s / %s: context switches %.2f\n", programs[i].name.c_str(),
                        last.name.c_str(), all(last) > 0 ? all(programs[i]) / all(last) : 0.0);
    }
    return 0;
}
