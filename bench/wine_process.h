// What the benchmarks read from /proc about the Unix process that runs a program under
// Wine (Z: is the Unix root there): which process it is, how often its threads switched
// out and how much CPU time they took. Elsewhere nothing is found.
#pragma once

#include <map>
#include <set>
#include <string>

// The numeric entries of /proc: the processes running now.
std::set<std::string> unixProcesses();

// The process, not among `before`, whose command line (which Wine sets to the Windows one)
// holds `tag`; empty when there is none.
std::string unixProcessWith(const std::string& tag, const std::set<std::string>& before = {});

struct Switches {
    unsigned long long voluntary = 0;   // it waited for something, such as its next message
    unsigned long long involuntary = 0; // it was preempted or yielded
};

// The context switches of each thread of a process, by thread id.
std::map<std::string, Switches> switchesOf(const std::string& pid);

// Each thread's switches since `before`; a thread that is new counts from zero.
Switches since(const std::map<std::string, Switches>& before,
               const std::map<std::string, Switches>& after);

// utime + stime of the whole process, in clock ticks (/proc/<pid>/stat).
unsigned long long cpuTicksOf(const std::string& pid);

// The time its threads now running have spent on a CPU, in nanoseconds (schedstat).
unsigned long long cpuNanosecondsOf(const std::string& pid);
