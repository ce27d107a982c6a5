// What monthwright-pages takes from the system, with one implementation for each
// platform (system_posix.cpp, system_windows.cpp): its arguments, the folders that get
// pages, the system's words for an error, and its output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/folder_rules.h"

// Windows gives the command line wide; elsewhere arguments are bytes.
#ifdef _WIN32
using ArgumentChar = wchar_t;
#else
using ArgumentChar = char;
#endif
using ArgumentText = std::basic_string<ArgumentChar>;

// The arguments after the program's name.
std::vector<ArgumentText> programArguments(int argc, char** argv);

// Text of the system's as UTF-8, for a message.
std::string shownText(const ArgumentText& text);
// A path that the page writer was given, for a message.
std::string shownPath(const std::string& writerPath);

// The folder as -o gave it, by the platform's rules for a folder's name (on Windows the
// trailing blanks are cut off, as the window program cuts them and Windows itself drops
// them from a name). Empty: the current folder.
ArgumentText folderOf(const ArgumentText& given);
// The folder for the pages of `year` inside `folder`.
ArgumentText yearFolderOf(const ArgumentText& folder, std::int32_t year);

// The folder as the page writer takes it, to put before the page names: "" for the
// current folder, else ending with the separator; on Windows in the bytes of the ANSI
// code page, converted exactly, by the rules of pages/folder_rules.h (elsewhere every
// folder is kUsable).
DirectoryVerdict pageDirectoryOf(const ArgumentText& folder, std::string& directory);
// The ANSI code page, for the message of kNotInCodePage; 0 elsewhere.
unsigned codePage();

// Makes the folder and the missing folders above it; an existing folder is fine. On a
// failure `failed` is the folder that could not be made (where the system tells), and
// `error` the system's code.
bool makeFolders(const ArgumentText& folder, ArgumentText& failed, unsigned long& error);

// The system's own description of an error code (strerror; on Windows FormatMessage).
std::string systemErrorText(unsigned long error);

bool errorOutputIsTerminal();
// UTF-8 text, "\n" ending lines, to standard output or standard error.
void writeOutput(const std::string& text);
void writeError(const std::string& text);
