// monthwright-pages [options] YEAR...: the month pages of the window program, from a shell.
#include "console/arguments.h"
#include "console/run.h"
#include "console/system.h"

#ifdef _WIN32
// Windows: the C runtime's wide arguments (-municode), which keep every character of the
// command line.
int wmain(int argc, wchar_t** argv) {
    return runCommand(readCommand(programArguments(argc, argv)));
}
#else
int main(int argc, char** argv) { return runCommand(readCommand(programArguments(argc, argv))); }
#endif
