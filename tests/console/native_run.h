// The real monthwright-pages of the native build, run from outside as a shell runs it:
// in a folder of the test's, its output collected, its exit status taken.
#pragma once

#include <string>
#include <vector>

#include "tests/harness/native_files.h"

struct Finished {
    int status = -1; // the exit status; -1 when it did not exit normally
    std::string output;
    std::string errors;
};

// Runs the program in `folder` with `arguments`. With `errorsOnTerminal`, standard error
// is a terminal (a pseudo-terminal in raw mode, so that its bytes arrive unchanged).
Finished runPages(const std::vector<std::string>& arguments, const std::string& folder,
                  bool errorsOnTerminal = false);
