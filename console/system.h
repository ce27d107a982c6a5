// What monthwright-pages takes from the system, with one implementation for each
// platform (system_posix.cpp, system_windows.cpp): its arguments, the folders that get
// pages, the system's words for an error, and its output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/page_file.h"

// Windows gives the command line and takes names wide; elsewhere they are bytes.
using ArgumentChar = PathChar;
using ArgumentText = std::basic_string<ArgumentChar>;

// The arguments after the program's name, from main's (on Windows wmain's) argv.
std::vector<ArgumentText> programArguments(int argc, ArgumentChar** argv);

// Text of the system's as UTF-8, for a message.
std::string shownText(const ArgumentText& text);

// The folder as -o gave it, by the platform's rules for a folder's name (on Windows the
// trailing blanks are cut off, as the window program cuts them and Windows itself drops
// them from a name, and a bare drive "X:" is that drive's current folder, as everywhere in
// a console). Empty: the current folder.
ArgumentText folderOf(const ArgumentText& given);
// The folder for the pages of `year` inside `folder`.
ArgumentText yearFolderOf(const ArgumentText& folder, std::int32_t year);

// The folder as the page writer takes it, to put before the page names: "" for the
// current folder, else ending with the separator. False when the folder's longest path
// (with print.htm, 11.htm or the temporary file's name, pages/page_file.h) goes beyond
// what the system takes: PATH_MAX, or on Windows its \\?\ form's 32,767 characters.
bool pageDirectoryOf(const ArgumentText& folder, ArgumentText& directory);

// Why a folder could not be made.
struct FolderFailure {
    enum Kind {
        kSystemError,  // `error` is the system's code
        kFileInTheWay, // `inTheWay`, part of the folder's path, is a file, not a folder
        kDanglingLink, // `inTheWay` is a symbolic link to nothing
    };
    Kind kind = kSystemError;
    ArgumentText folder;   // the folder that could not be made
    ArgumentText inTheWay; // for kFileInTheWay and kDanglingLink
    unsigned long error = 0;
};

// Makes the folder and the missing folders above it; an existing folder is fine. `made`
// says whether this call made the folder itself.
bool makeFolders(const ArgumentText& folder, FolderFailure& failure, bool& made);

// The system's own description of an error code (strerror; on Windows FormatMessage).
std::string systemErrorText(unsigned long error);

bool errorOutputIsTerminal();
// The width of the terminal that standard error goes to, in columns; 0 when unknown.
int errorTerminalWidth();
// UTF-8 text, "\n" ending lines, to standard output or standard error. Standard output
// is told whether it all got there, and if not, the system's code for why.
bool writeOutput(const std::string& text, unsigned long& error);
void writeError(const std::string& text);

// Before anything else: a standard stream that was closed gets the null device, so that no
// page the run opens takes its place (standard output still reports the failure).
void guardStandardStreams();

// Ctrl+C, SIGTERM and SIGHUP, or on Windows Ctrl+C, Ctrl+Break and the console closing,
// no longer end the program at once: they are noted, and the run stops once the year it is
// writing has its twelve pages (no file is left half replaced), ends its progress line and
// then ends as it was asked to by endAsInterrupted(). A write to a closed pipe fails
// instead of ending the program.
void watchForInterruption();
bool interrupted();
// Ends the program as the interruption would have ended it: by the same signal, so that
// the shell sees 128 + its number; on Windows with STATUS_CONTROL_C_EXIT.
[[noreturn]] void endAsInterrupted();
