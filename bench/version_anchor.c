/* version_anchor --version: the yardstick for the start of monthwright-pages.exe. It does
   the least that the program's --version needs: it starts at wmain with the C runtime's
   wide arguments, as the program does, and writes the same two lines to standard output
   in one WriteFile. Built with ANCHOR_COMMAND_LINE_TO_ARGV it splits the command line with
   CommandLineToArgvW instead, loading shell32, as the program used to. Status 2 for any
   other command line. */
#include <wchar.h>

#include <windows.h>

#ifdef ANCHOR_COMMAND_LINE_TO_ARGV
#include <shellapi.h>
#endif

#include "res/version.h"

static const char kVersion[] =
    "monthwright-pages " VERSION_FULL_TEXT "\r\n" PROGRAM_COPYRIGHT "\r\n";

int wmain(int argc, wchar_t** argv) {
    DWORD written;
#ifdef ANCHOR_COMMAND_LINE_TO_ARGV
    argv = CommandLineToArgvW(GetCommandLineW(), &argc);
#endif
    if (argc != 2 || wcscmp(argv[1], L"--version") != 0) return 2;
    return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), kVersion, sizeof kVersion - 1, &written, NULL)
               ? 0
               : 1;
}
