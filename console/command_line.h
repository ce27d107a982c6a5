// A Windows command line split into its arguments by the rules of CommandLineToArgvW,
// which every Windows program's C runtime follows too, but for one case (see
// programArguments in system_windows.cpp). Plain code, tested in both builds.
#pragma once

#include <string>
#include <vector>

// The arguments after the program's name. The name ends at its closing quote, or at the
// first blank when it is not quoted. Blanks (spaces and tabs) outside quotes separate the
// arguments. A quote after 2n backslashes opens or closes a quoted part and leaves n
// backslashes; after 2n + 1 it is a quote of the text, after n backslashes. Backslashes
// before anything else are kept. Inside a quoted part a doubled quote is a quote of the
// text and ends the part.
std::vector<std::wstring> splitCommandLine(const wchar_t* line);
