// monthwright-pages [options] YEAR...: the month pages of the window program, from a shell.
#include "console/arguments.h"
#include "console/run.h"
#include "console/system.h"

int main(int argc, char** argv) {
    guardStandardStreams();
    watchForInterruption();
    return runCommand(readCommand(programArguments(argc, argv)));
}
