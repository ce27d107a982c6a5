// The real monthwright-pages of the native build, run from outside as a shell runs it:
// in a folder of the test's, its output collected, its exit status taken.
#pragma once

#include <string>
#include <vector>

#include "tests/harness/native_files.h"

struct Finished {
    int status = -1; // the exit status; -1 when it did not exit normally
    int signal = 0;  // the signal that ended it, if one did
    std::string output;
    std::string errors;
};

// How the program is started.
struct RunSetting {
    // Standard error a terminal (a pseudo-terminal in raw mode, so that its bytes arrive
    // unchanged), `columns` wide.
    bool errorsOnTerminal = false;
    int columns = 80;
    // A command that runs the program: its words, then the program and its arguments,
    // e.g. {"setpriv", "--reuid=65534", "--"} or {"/bin/sh", "-c", "... exec \"$0\" \"$@\""}.
    std::vector<std::string> wrapper;
    // Standard error a pipe whose reading end is closed: writing to it raises SIGPIPE.
    bool errorsToClosedPipe = false;
    // Sent to the program this long after its start, unless it has ended.
    int signal = 0;
    int signalAfterMs = 0;
};

// Runs the program in `folder` with `arguments`. With `errorsOnTerminal`, standard error
// is a terminal (a pseudo-terminal in raw mode, so that its bytes arrive unchanged).
Finished runPages(const std::vector<std::string>& arguments, const std::string& folder,
                  bool errorsOnTerminal = false);
Finished runPages(const std::vector<std::string>& arguments, const std::string& folder,
                  const RunSetting& setting);

// Starts the program in `folder` without waiting: standard output and standard error go to
// the file `streams`. Its process id, or -1.
int startPages(const std::vector<std::string>& arguments, const std::string& folder,
               const std::string& streams);
// Waits for a started program: its wait status as waitpid gives it.
int waitForPages(int process);
