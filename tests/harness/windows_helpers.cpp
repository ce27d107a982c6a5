/*
 * Reads windows, handles test files and starts helper processes through direct Win32 calls.
 * Failures come back as false, empty text or an empty list, so a file that cannot be read looks
 * like an empty one. Waits for an effect that has no handle go through waitFor, which
 * runUnixCommand uses too. A scratch folder, an owner window and a file-holding process each last
 * as long as their object; the folder is cleared through removeTree, which works on extended
 * paths.
 */
#include "tests/harness/windows_helpers.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

bool waitFor(const std::function<bool()>& condition, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    while (!condition()) {
        // The unsigned difference stays right when the tick count wraps to 0. The condition is
        // asked before the time, so it is tried at least once even with a timeout of 0.
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(5);
    }
    return true;
}

RECT workArea() {
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

std::string textOf(HWND window) {
    char text[1024] = "";
    DWORD_PTR copied = 0;
    // A plain SendMessage would block for as long as the other window's thread does not answer.
    // Here the wait ends after 2 seconds and the text stays empty; longer texts are cut to fit the
    // buffer.
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    return text;
}

std::string classOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

ScratchFolder::ScratchFolder(const char* name) {
    char temporary[MAX_PATH];
    GetTempPathA(sizeof temporary, temporary);
    // Wine reuses process ids from one run to the next: the tick count keeps names apart.
    folder = std::string(temporary) + "monthwright-" + name + "-" +
             std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount()) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { removeTree(folder); }

// Listed rather than asked for attributes: Wine has none for a link to a device.
bool fileExists(const std::string& path) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(path.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return true;
}

// The directory must end in a backslash, because the "*" is put straight after it. Subfolders are
// listed along with files.
std::vector<std::string> filesIn(const std::string& directory) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((directory + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = entry.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return names;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::wstring> filesIn(const std::wstring& directory) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((directory + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

std::string readFile(const std::wstring& path) {
    std::string bytes;
    // Sharing both reading and writing lets this open a file that another handle is still writing,
    // provided that handle shares reading.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char buffer[4096];
    DWORD read;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

// The length of -1 makes the call convert and count the terminator: "abc" gets a buffer of 4,
// returns 4 and is cut to 3. A failed conversion returns 0 and gives an empty text.
std::wstring wideOf(const std::string& text) {
    std::wstring wide(text.size() + 1, L'\0');
    int length =
        MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
    wide.resize(length > 0 ? length - 1 : 0);
    return wide;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

namespace {

// With "\\?\" the wide calls take paths longer than MAX_PATH, as deep test folders are.
std::wstring extendedPath(const std::string& path) {
    std::wstring wide = wideOf(path);
    // Windows does not tidy paths in this form, so a doubled backslash would stay in them. "C:\t\"
    // becomes "\\?\C:\t", and the removal adds its own separators.
    while (!wide.empty() && wide.back() == L'\\')
        wide.pop_back();
    return L"\\\\?\\" + wide;
}

void removeExtendedTree(const std::wstring& directory) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((directory + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            std::wstring path = directory + L"\\" + name;
            // DeleteFileW refuses read-only files, so the attribute goes first.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            // DeleteFileW also fails for a folder, which is what leads into the subtree. For a
            // file that cannot be deleted, the recursion finds no entries and leaves it in place.
            if (!DeleteFileW(path.c_str())) removeExtendedTree(path);
        } while (FindNextFileW(search, &entry));
        // The search handle is closed before the folder is removed, since an open one can keep the
        // folder from going away.
        FindClose(search);
    }
    RemoveDirectoryW(directory.c_str());
}

} // namespace

void removeTree(const std::string& directory) { removeExtendedTree(extendedPath(directory)); }

OwnerWindow::OwnerWindow() {
    window = CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
}

OwnerWindow::~OwnerWindow() { DestroyWindow(window); }

std::string unixPathOf(const std::string& windowsPath) {
    using UnixFileName = char*(CDECL*)(LPCWSTR);
    // Looked up at run time, because only Wine's kernel32 exports this function; linking to it by
    // name would keep the program from starting on Windows.
    auto toUnix = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) return "";
    wchar_t wide[MAX_PATH * 2];
    MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide, MAX_PATH * 2);
    char* unixPath = toUnix(wide);
    if (!unixPath) return "";
    std::string result = unixPath;
    // Wine allocates the text on the process heap and leaves it to the caller to free, so it is
    // copied first.
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

std::string windowsPathOf(const char* unixPath) {
    using DosFileName = WCHAR*(CDECL*)(LPCSTR);
    auto toDos = reinterpret_cast<DosFileName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
    if (!toDos) return unixPath;
    WCHAR* dosPath = toDos(unixPath);
    if (!dosPath) return unixPath;
    char path[MAX_PATH * 2];
    WideCharToMultiByte(CP_ACP, 0, dosPath, -1, path, sizeof path, nullptr, nullptr);
    HeapFree(GetProcessHeap(), 0, dosPath);
    return path;
}

bool runUnixCommand(const std::string& commandLine, const std::function<bool()>& done,
                    DWORD timeoutMs) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    // CreateProcessA takes a writable command line, hence the copy.
    std::string command = commandLine;
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return waitFor(done, timeoutMs);
}

std::string executableDirectory() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string directory(path, length);
    // For "C:\t\a.exe" the last backslash is at 4, so the first 5 characters, "C:\t\", are kept.
    return directory.substr(0, directory.find_last_of('\\') + 1);
}

// Returns once hold_file.exe has signalled the event, has exited, or 10 seconds have passed. Only
// the signal sets the process member, so tests should check holding() before relying on the file
// being held.
FileHolder::FileHolder(const std::string& path, Sharing sharing) {
    std::string eventName = "monthwright-hold-" + std::to_string(GetCurrentProcessId());
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, eventName.c_str());
    std::string command =
        "\"" + executableDirectory() + "hold_file.exe\" \"" + path + "\" " + eventName;
    if (sharing == kShareReadWrite) command += " shared";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    if (CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &started)) {
        CloseHandle(started.hThread);
        // Waiting for the process as well ends the wait at once when the helper exits without
        // signalling. If both are set, the lower index wins and the event counts.
        HANDLE waits[] = {ready, started.hProcess};
        if (WaitForMultipleObjects(2, waits, FALSE, 10000) == WAIT_OBJECT_0)
            process = started.hProcess;
        else
            CloseHandle(started.hProcess);
    }
    CloseHandle(ready);
}

FileHolder::~FileHolder() {
    if (!process) return;
    TerminateProcess(process, 0);
    // TerminateProcess only starts the ending. The file is released when the process is gone, so a
    // test can use it after this wait.
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
}
