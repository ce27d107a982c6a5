// monthwright-pages [options] YEAR...: the month pages of the window program, from a shell.
#include "console/arguments.h"
#include "console/run.h"
#include "console/system.h"

namespace {

int run(int argc, ArgumentChar** argv) {
    guardStandardStreams();
    watchForInterruption();
    return runCommand(readCommand(programArguments(argc, argv)));
}

} // namespace

#ifdef _WIN32
// Windows: the C runtime's wide arguments (-municode), which keep every character of the
// command line.
int wmain(int argc, wchar_t** argv) { return run(argc, argv); }
#else
int main(int argc, char** argv) { return run(argc, argv); }
#endif
