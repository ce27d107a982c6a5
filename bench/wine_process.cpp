/*
 * Finds the Unix process behind a program under Wine and reads counters from its /proc files,
 * keeping no state between calls. A caller takes unixProcesses() before the launch and gives that
 * set to unixProcessWith() after it; the pid found is the key to the counters. Two results of
 * switchesOf(), taken at different times, go to since() for the difference. Text that cannot be
 * read counts as zero or is left out.
 */
#include "bench/wine_process.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/harness/windows_helpers.h"

namespace {

// A /proc file as text; empty when it cannot be read (the process or thread is gone).
std::string procFile(const std::string& path) { return readFile("Z:\\proc\\" + path); }

bool isNumber(const std::string& name) {
    // The search finds nothing wrong in an empty name, so that one is refused first.
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

// The names passed in start with a newline, or "voluntary_ctxt_switches:" could match inside
// "nonvoluntary_ctxt_switches:".
unsigned long long fieldOf(const std::string& status, const char* name) {
    std::size_t at = status.find(name);
    if (at == std::string::npos) return 0;
    return std::strtoull(status.c_str() + at + std::strlen(name), nullptr, 10);
}

std::vector<std::string> threadsOf(const std::string& pid) {
    return filesIn("Z:\\proc\\" + pid + "\\task\\");
}

} // namespace

std::set<std::string> unixProcesses() {
    std::set<std::string> pids;
    for (const std::string& entry : filesIn("Z:\\proc\\"))
        if (isNumber(entry)) pids.insert(entry);
    return pids;
}

std::string unixProcessWith(const std::string& tag, const std::set<std::string>& before) {
    for (const std::string& pid : unixProcesses()) {
        if (before.count(pid)) continue;
        std::string commandLine = procFile(pid + "\\cmdline");
        std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
        if (commandLine.find(tag) != std::string::npos) return pid;
    }
    return {};
}

std::map<std::string, Switches> switchesOf(const std::string& pid) {
    std::map<std::string, Switches> threads;
    for (const std::string& thread : threadsOf(pid)) {
        std::string status = procFile(pid + "\\task\\" + thread + "\\status");
        // The thread ended after the listing: left out, not entered with zeros.
        if (status.empty()) continue;
        threads[thread] = {fieldOf(status, "\nvoluntary_ctxt_switches:"),
                           fieldOf(status, "\nnonvoluntary_ctxt_switches:")};
    }
    return threads;
}

Switches since(const std::map<std::string, Switches>& before,
               const std::map<std::string, Switches>& after) {
    Switches grown;
    for (const auto& [thread, now] : after) {
        auto earlier = before.find(thread);
        Switches start = earlier == before.end() ? Switches{} : earlier->second;
        // The counts are unsigned, so min() keeps a lower count from wrapping: 9 before and 5 now
        // gives 5 - 5 = 0.
        grown.voluntary += now.voluntary - std::min(now.voluntary, start.voluntary);
        grown.involuntary += now.involuntary - std::min(now.involuntary, start.involuntary);
    }
    return grown;
}

// Fields 14 and 15 of the stat line, counted after the name (field 2), which may hold
// blanks but ends at the last ')'.
unsigned long long cpuTicksOf(const std::string& pid) {
    std::string stat = procFile(pid + "\\stat");
    std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    std::vector<unsigned long long> fields; // from field 3 on; the state (a letter) reads as 0
    // `at` is the blank before each field.
    for (const char* at = stat.c_str() + nameEnd + 1; at && fields.size() < 13;
         at = std::strchr(at + 1, ' '))
        fields.push_back(std::strtoull(at + 1, nullptr, 10));
    // fields[0] is field 3, so fields 14 and 15 are at 11 and 12, and 13 entries are needed to
    // reach both.
    return fields.size() < 13 ? 0 : fields[14 - 3] + fields[15 - 3];
}

// The first number of schedstat is the time on a CPU. A thread that ends takes its share with it,
// so the total can fall between two calls.
unsigned long long cpuNanosecondsOf(const std::string& pid) {
    unsigned long long total = 0;
    for (const std::string& thread : threadsOf(pid))
        total +=
            std::strtoull(procFile(pid + "\\task\\" + thread + "\\schedstat").c_str(), nullptr, 10);
    return total;
}
