// idle_bench <seconds> <program.exe>...: how often each program wakes while its window is
// focused and nothing happens. The programs are all started; then, in turns of ten
// seconds whose order alternates, so that drift in the machine's load falls on all alike,
// one program's main window is made the foreground window and its Year field given the
// keyboard focus (WM_NEXTDLGCTL, the way a dialog moves its own focus) and it is left
// alone. Over each turn the context switches of every thread of the Unix process that runs
// it under Wine, and its CPU time, are read from /proc every second. Each program is
// watched for <seconds> in all. Wine only: Z: is the Unix root.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/wine_process.h"
#include "res/resource.h"
#include "tests/harness/program.h"
#include "tests/harness/windows_helpers.h"

namespace {

constexpr int kTurnSeconds = 10;
// The change of focus's own work (activation, painting, the first caret) is over well
// before this.
constexpr DWORD kSettleMs = 2000;
constexpr DWORD kSampleMs = 1000;

struct Watched {
    std::string name;
    std::unique_ptr<Program> program;
    std::string pid;
    bool focused = true; // kept the foreground and the Year field's focus in every turn
    std::size_t threads = 0;
    Switches total;
    unsigned long long cpuTicks = 0;
    std::vector<double> switchesPerSecond;
};

bool focusOnYear(const Program& program) {
    return GetForegroundWindow() == program.window() && program.focusedControl() == IDC_YEAR;
}

bool start(const std::string& path, int index, Watched& watched) {
    watched.name = path.substr(path.find_last_of("\\/") + 1);
    // The programs ignore their command line; this finds the process among the machine's.
    Launch launch = launchOf(path);
    launch.arguments =
        "idle-bench-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(index);
    std::set<std::string> before = unixProcesses();
    watched.program = std::make_unique<Program>(launch);
    if (!watched.program->started() || !watched.program->waitForMainWindow()) {
        std::fprintf(stderr, "idle_bench: %s showed no window \"Monthwright\"\n", path.c_str());
        return false;
    }
    watched.pid = unixProcessWith(launch.arguments, before);
    if (watched.pid.empty()) {
        std::fprintf(stderr, "idle_bench: no process in Z:\\proc runs %s (not under Wine?)\n",
                     path.c_str());
        return false;
    }
    return true;
}

bool watchTurn(Watched& watched, int seconds) {
    const Program& program = *watched.program;
    program.bringToFront();
    PostMessageA(program.window(), WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(program.control(IDC_YEAR)), TRUE);
    if (!waitFor([&] { return focusOnYear(program); })) {
        std::fprintf(stderr, "idle_bench: %s did not take the focus\n", watched.name.c_str());
        return false;
    }
    Sleep(kSettleMs);

    auto first = switchesOf(watched.pid), previous = first, current = first;
    unsigned long long firstTicks = cpuTicksOf(watched.pid);
    DWORD start = GetTickCount();
    for (int second = 1; second <= seconds; ++second) {
        DWORD due = start + static_cast<DWORD>(second) * kSampleMs;
        DWORD now = GetTickCount();
        if (static_cast<int>(due - now) > 0) Sleep(due - now);
        current = switchesOf(watched.pid);
        Switches grown = since(previous, current);
        watched.switchesPerSecond.push_back(
            static_cast<double>(grown.voluntary + grown.involuntary));
        previous = current;
    }
    Switches grown = since(first, current);
    watched.total.voluntary += grown.voluntary;
    watched.total.involuntary += grown.involuntary;
    watched.cpuTicks += cpuTicksOf(watched.pid) - firstTicks;
    watched.threads = std::max(watched.threads, current.size());
    watched.focused = watched.focused && focusOnYear(program);
    return true;
}

bool close(Watched& watched) {
    PostMessageA(watched.program->window(), WM_CLOSE, 0, 0);
    if (!watched.program->waitForExit() || watched.program->exitCode() != 2) {
        std::fprintf(stderr, "idle_bench: %s did not exit with 2 when closed\n",
                     watched.name.c_str());
        return false;
    }
    return true;
}

double allSwitches(const Watched& watched) {
    return static_cast<double>(watched.total.voluntary + watched.total.involuntary);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: idle_bench <seconds> <program.exe>...\n");
        return 2;
    }
    int seconds = std::max(1, std::atoi(argv[1]));
    std::vector<Watched> programs(static_cast<std::size_t>(argc - 2));
    for (std::size_t i = 0; i < programs.size(); ++i)
        if (!start(argv[i + 2], static_cast<int>(i), programs[i])) return 1;

    std::size_t count = programs.size();
    int round = 0;
    for (int watchedSeconds = 0; watchedSeconds < seconds; watchedSeconds += kTurnSeconds) {
        int turnSeconds = std::min(kTurnSeconds, seconds - watchedSeconds);
        for (std::size_t turn = 0; turn < count; ++turn) {
            // Forwards in even rounds, backwards in odd ones.
            Watched& watched = programs[round % 2 == 0 ? turn : count - 1 - turn];
            if (!watchTurn(watched, turnSeconds)) return 1;
        }
        ++round;
    }
    for (Watched& watched : programs)
        if (!close(watched)) return 1;

    std::printf("Idle: window in front, Year field focused, nothing happening; %d s each, in "
                "turns of at most %d s, the programs alternating\n",
                seconds, kTurnSeconds);
    std::printf("  %-18s %8s %9s %11s %9s   %s\n", "program", "threads", "voluntary", "involuntary",
                "CPU ticks", "switches a second: median (p10 to p90)");
    for (const Watched& p : programs) {
        Summary s = summarise(p.switchesPerSecond);
        std::printf("  %-18s %8u %9llu %11llu %9llu   %.0f (%.0f to %.0f)%s\n", p.name.c_str(),
                    static_cast<unsigned>(p.threads), p.total.voluntary, p.total.involuntary,
                    p.cpuTicks, s.median, s.p10, s.p90, p.focused ? "" : "  LOST THE FOCUS");
    }
    const Watched& last = programs.back();
    for (std::size_t i = 0; i + 1 < count; ++i)
        std::printf("  %s / %s: context switches %.2f\n", programs[i].name.c_str(),
                    last.name.c_str(),
                    allSwitches(last) > 0 ? allSwitches(programs[i]) / allSwitches(last) : 0.0);
    return 0;
}
