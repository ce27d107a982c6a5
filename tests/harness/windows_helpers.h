// Small things the Windows tests share: reading other windows, waiting for them, files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "tests/harness/scratch_folder.h"

// Polls `condition` every few milliseconds; false when it is still false after `timeoutMs`.
bool waitFor(const std::function<bool()>& condition, DWORD timeoutMs = 5000);

// The desktop's work area, as SPI_GETWORKAREA gives it.
RECT workArea();

// A window's text; works for windows of other processes too.
std::string textOf(HWND window);
std::string classOf(HWND window);

bool fileExists(const std::string& path);
// The names in a directory, without "." and "..".
std::vector<std::string> filesIn(const std::string& directory);
std::string readFile(const std::string& path);
// The same for paths that the ANSI code page may not hold.
std::vector<std::wstring> filesIn(const std::wstring& directory);
std::string readFile(const std::wstring& path);
// An ANSI text as wide text.
std::wstring wideOf(const std::string& text);
bool writeFile(const std::string& path, const std::string& bytes);
void removeTree(const std::string& directory);

// A hidden top-level window to own message boxes, destroyed with the object.
class OwnerWindow {
public:
    OwnerWindow();
    ~OwnerWindow();
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    HWND handle() const { return window; }

private:
    HWND window;
};

// The Unix path of a Windows path, from Wine's kernel32; empty outside Wine.
std::string unixPathOf(const std::string& windowsPath);
// The Windows path of a Unix path, from Wine's kernel32; the path itself outside Wine.
std::string windowsPathOf(const char* unixPath);
// Runs a Unix program (Wine starts ELF executables natively) and waits for `done`, since
// Wine cannot wait for a Unix process.
bool runUnixCommand(const std::string& commandLine, const std::function<bool()>& done,
                    DWORD timeoutMs = 5000);

// Another process holding a file open for writing, for as long as the object lives:
// sharing nothing, or letting others read and write it too.
class FileHolder {
public:
    enum Sharing { kShareNothing, kShareReadWrite };
    explicit FileHolder(const std::string& path, Sharing sharing = kShareNothing);
    ~FileHolder();
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;
    bool holding() const { return process != nullptr; }

private:
    HANDLE process = nullptr;
};

// The directory of the running test executable, with a final backslash.
std::string executableDirectory();
