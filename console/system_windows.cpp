#include "console/system.h"

#include <windows.h>

#include "console/command_line.h"
#include "console/formatted.h"
#include "console/out_of_line.h"
#include "pages/extended_path.h"
#include "pages/folder_rules.h"

namespace {

std::string utf8Of(const wchar_t* text, int length) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size : 0, '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, &bytes[0], size, nullptr, nullptr);
    return bytes;
}

std::wstring wideOf(const std::string& text, UINT from) {
    int length = static_cast<int>(text.size());
    int size = MultiByteToWideChar(from, 0, text.data(), length, nullptr, 0);
    std::wstring wide(size > 0 ? size : 0, L'\0');
    if (size > 0) MultiByteToWideChar(from, 0, text.data(), length, &wide[0], size);
    return wide;
}

bool isSeparator(wchar_t character) { return character == L'\\' || character == L'/'; }

// The \\?\ form of `path`, in which every file call is made (pages/extended_path.h);
// empty when it cannot be made.
std::wstring extendedOf(const std::wstring& path) {
    // The full path's length with its terminator, and room for the prefix.
    DWORD full = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring extended(full + 8, L'\0');
    extended.resize(full > 0 ? extendedPathOf(path.c_str(), &extended[0], extended.size()) : 0);
    return extended;
}

bool isFolder(const std::wstring& extended) {
    DWORD attributes = GetFileAttributesW(extended.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder that holds `path`; empty when there is none to make first.
std::wstring parentOf(const std::wstring& path) {
    std::size_t end = path.size();
    while (end > 0 && isSeparator(path[end - 1]))
        --end;
    while (end > 0 && !isSeparator(path[end - 1]))
        --end;
    while (end > 0 && isSeparator(path[end - 1]))
        --end;
    return path.substr(0, end);
}

// Split at the separators of the name as given, so that a part in the way is named as the
// user named it. A file in a folder's place is named, rather than "Cannot create a file
// when that file already exists".
bool makeFolder(const std::wstring& folder, FolderFailure& failure, bool& made) {
    std::wstring extended = extendedOf(folder);
    if (extended.empty()) {
        failure.error = ERROR_FILENAME_EXCED_RANGE;
        return false;
    }
    made = CreateDirectoryW(extended.c_str(), nullptr) != 0;
    if (made) return true;
    DWORD error = GetLastError();
    if (isFolder(extended)) return true;
    if (error == ERROR_ALREADY_EXISTS &&
        GetFileAttributesW(extended.c_str()) != INVALID_FILE_ATTRIBUTES) {
        failure.kind = FolderFailure::kFileInTheWay;
        failure.inTheWay = folder;
        return false;
    }
    failure.error = error;
    if (error != ERROR_PATH_NOT_FOUND) return false;
    std::wstring parent = parentOf(folder);
    bool parentMade;
    if (parent.empty() || !makeFolder(parent, failure, parentMade)) return false;
    made = CreateDirectoryW(extended.c_str(), nullptr) != 0;
    if (made) return true;
    failure.error = GetLastError();
    return isFolder(extended);
}

volatile LONG gInterrupted = 0;

// Called on a thread of its own. Ctrl+C and Ctrl+Break return at once, and the run stops
// after the year it is writing. For the console closing, the system ends the process as
// soon as this returns, so it waits here for the run to end it. (Wine 8 calls no handler
// when the console window is closed: it ends the process at once, as a kill does.)
BOOL WINAPI noteInterruption(DWORD event) {
    InterlockedExchange(&gInterrupted, 1);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    Sleep(INFINITE);
    return TRUE;
}

// A console shows wide text as it is; to a file or a pipe the bytes are UTF-8 with CR LF.
// False, with the system's code, unless all of it was written.
bool writeTo(DWORD which, const std::string& text, DWORD& error) {
    HANDLE output = GetStdHandle(which);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        error = ERROR_INVALID_HANDLE;
        return false;
    }
    DWORD mode;
    DWORD written = 0;
    if (GetConsoleMode(output, &mode)) {
        std::wstring wide = wideOf(text, CP_UTF8);
        DWORD size = static_cast<DWORD>(wide.size());
        if (WriteConsoleW(output, wide.data(), size, &written, nullptr) && written == size)
            return true;
        error = written == size ? GetLastError() : ERROR_WRITE_FAULT;
        return false;
    }
    std::string bytes;
    for (char character : text) {
        if (character == '\n') bytes += '\r';
        bytes += character;
    }
    DWORD size = static_cast<DWORD>(bytes.size());
    if (WriteFile(output, bytes.data(), size, &written, nullptr) && written == size) return true;
    error = GetLastError();
    if (error == ERROR_SUCCESS) error = ERROR_DISK_FULL;
    return false;
}

} // namespace

// The C runtime splits the command line as CommandLineToArgvW does, which would load
// shell32 (most of the exe's start under Wine), and is told to expand no wildcards, so
// that "*" reaches the program as it was typed.
extern "C" {
int _dowildcard = 0;
}

// Read wide, since the 8-bit arguments have already lost what the ANSI code page cannot
// hold. The C runtimes part ways on one case: a quote doubled inside a quoted part is a
// quote of the text that ends the part for CommandLineToArgvW and Windows' msvcrt.dll,
// while Wine's msvcrt keeps the part open (as Microsoft's later runtimes do). A command
// line with a doubled quote is therefore split here, by CommandLineToArgvW's rules.
OUT_OF_LINE std::vector<ArgumentText> programArguments(int argc, ArgumentChar** argv) {
    const wchar_t* line = GetCommandLineW();
    // A loop rather than wcsstr or wstring_view::find: either imports msvcrt's wide string
    // functions, which takes the exe a 512-byte block past 48 KiB.
    for (const wchar_t* at = line; *at != L'\0'; ++at) {
        if (at[0] == L'"' && at[1] == L'"') return splitCommandLine(line);
    }
    return std::vector<ArgumentText>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::string shownText(const ArgumentText& text) {
    return utf8Of(text.data(), static_cast<int>(text.size()));
}

ArgumentText folderOf(const ArgumentText& given) {
    ArgumentText folder = given;
    folder.resize(trimTrailingSpace(&folder[0], folder.size()));
    bool bareDrive =
        folder.size() == 2 && folder[1] == L':' &&
        ((folder[0] >= L'A' && folder[0] <= L'Z') || (folder[0] >= L'a' && folder[0] <= L'z'));
    if (!bareDrive) return folder;
    wchar_t current[MAX_PATH * 4];
    DWORD length = GetFullPathNameW(folder.c_str(), MAX_PATH * 4, current, nullptr);
    return length > 0 && length < MAX_PATH * 4 ? ArgumentText(current, length) : folder;
}

ArgumentText yearFolderOf(const ArgumentText& folder, std::int32_t year) {
    std::string digits = formatted("%d", year);
    std::wstring name(digits.begin(), digits.end());
    if (folder.empty()) return name;
    return isSeparator(folder.back()) ? folder + name : folder + L'\\' + name;
}

bool pageDirectoryOf(const ArgumentText& folder, ArgumentText& directory) {
    directory = folder.empty() || isSeparator(folder.back()) ? folder : folder + L'\\';
    if (directory.empty()) return true;
    std::wstring extended = extendedOf(directory);
    return !extended.empty() && extended.size() + kTemporaryNameMax < kPathSize;
}

bool makeFolders(const ArgumentText& folder, FolderFailure& failure, bool& made) {
    failure = FolderFailure();
    failure.folder = folder;
    made = false;
    return folder.empty() || makeFolder(folder, failure, made);
}

std::string systemErrorText(unsigned long error) {
    wchar_t* text = nullptr;
    DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // The system's texts end with CR LF.
    while (length > 0 &&
           (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
        --length;
    std::string described = length > 0 ? utf8Of(text, static_cast<int>(length))
                                       : formatted("error %u", static_cast<unsigned>(error));
    LocalFree(text);
    return described;
}

bool errorOutputIsTerminal() {
    DWORD mode;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

int errorTerminalWidth() {
    CONSOLE_SCREEN_BUFFER_INFO screen;
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &screen)) return 0;
    return screen.srWindow.Right - screen.srWindow.Left + 1;
}

bool writeOutput(const std::string& text, unsigned long& error) {
    DWORD code = 0;
    bool written = writeTo(STD_OUTPUT_HANDLE, text, code);
    error = code;
    return written;
}

void writeError(const std::string& text) {
    DWORD ignored;
    writeTo(STD_ERROR_HANDLE, text, ignored);
}

// Windows hands out no number of a closed handle to the files the run opens.
void guardStandardStreams() {}

void watchForInterruption() { SetConsoleCtrlHandler(noteInterruption, TRUE); }

bool interrupted() { return gInterrupted != 0; }

// The status that Windows' own handler of Ctrl+C gives.
void endAsInterrupted() { ExitProcess(STATUS_CONTROL_C_EXIT); }
