// The window programs' entry point, in place of the C runtime's start-up
// (program_start.cpp), and what it runs: each program defines runProgram.
#pragma once

#include "frame/windows_services.h"

// The program itself, started with its module and the show command that whoever started
// it asked for; returns the process's exit code.
int runProgram(HINSTANCE instance, int showCommand);
