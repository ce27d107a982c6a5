// monthwright-pages.exe of this build run under Wine from outside, as a shell would run
// it: its arguments passed wide, its output and errors collected, its exit code taken.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

struct ConsoleRun {
    bool finished = false;
    DWORD exitCode = 0;
    std::string output; // the bytes written to standard output
    std::string errors; // and to standard error
};

// Runs the exe in `workingDirectory` (empty: the test's own), with standard output and
// standard error going to files.
ConsoleRun runConsole(const std::vector<std::wstring>& arguments,
                      const std::string& workingDirectory = "");

// The same with the command line after the exe's quoted path given as it is, for the rules
// that split it: `argumentsText` starts with the blank that ends the path.
ConsoleRun runConsoleLine(const std::wstring& argumentsText,
                          const std::string& workingDirectory = "");

// Starts the exe in `workingDirectory` without waiting, its output and errors going to the
// null device, in a process group of its own (for Ctrl+Break), in a console of its own
// unless it is to share the caller's. The process, or null.
HANDLE startConsole(const std::vector<std::wstring>& arguments, const std::string& workingDirectory,
                    bool shareConsole = false);

// Runs the exe from a Unix shell, the shell's `setup` (such as "ulimit -f 1") first.
ConsoleRun runConsoleAfter(const std::wstring& setup, const std::vector<std::wstring>& arguments);

// The same under a Unix locale such as "ja_JP.UTF-8", from which Wine takes the ANSI code
// page: a Unix shell starts Wine in that locale. Only the low 8 bits of the exit code
// come back.
ConsoleRun runConsoleInLocale(const std::string& unixLocale,
                              const std::vector<std::wstring>& arguments);

// Runs a Unix shell command line and waits for it; its exit status, or -1 when it did not
// finish in time.
int runUnixShell(const std::wstring& script);
// A text quoted for the Unix shell.
std::wstring shellQuoted(const std::wstring& text);

// The system's description of an error code, as FormatMessage gives it, in UTF-8 and
// without the line end: what the exe reports.
std::string systemText(DWORD error);
// Wide text as UTF-8, the bytes the exe writes.
std::string utf8Of(const std::wstring& text);
// The path of the exe of this build, as Windows names it.
std::wstring consoleExe();
