#include "tests/harness/windows_file_limits.h"

#include <cwchar>
#include <cwctype>

#include <windows.h>

namespace {

std::vector<FileCall> gCalls;

constexpr std::size_t kPlainPathLimit = MAX_PATH; // characters, the terminator included
constexpr std::size_t kPlainFolderLimit = 248;    // CreateDirectoryW's
constexpr std::size_t kExtendedPathLimit = 32767; // without the terminator

bool startsWith(const std::wstring& text, const wchar_t* start) {
    return text.compare(0, std::wcslen(start), start) == 0;
}

// The system's error for the path, or ERROR_SUCCESS when Windows would take it. The
// system's own form of a full path, "\\??\\...", is held to the rules of "\\\\?\\...".
DWORD limitError(const wchar_t* path, std::size_t plainLimit) {
    std::wstring text = path ? path : L"";
    if (startsWith(text, L"\\\\?\\") || startsWith(text, L"\\??\\")) {
        if (text.size() > kExtendedPathLimit) return ERROR_FILENAME_EXCED_RANGE;
        std::wstring rest = text.substr(4);
        bool drive = rest.size() >= 3 && iswalpha(rest[0]) && rest[1] == L':' && rest[2] == L'\\';
        if (!drive && !startsWith(rest, L"UNC\\")) return ERROR_INVALID_NAME;
        if (rest.find(L'/') != std::wstring::npos) return ERROR_INVALID_NAME;
        std::wstring parts = rest + L"\\";
        if (parts.find(L"\\.\\") != std::wstring::npos ||
            parts.find(L"\\..\\") != std::wstring::npos)
            return ERROR_INVALID_NAME;
        return ERROR_SUCCESS;
    }
    DWORD full = GetFullPathNameW(text.c_str(), 0, nullptr, nullptr); // with the terminator
    if (full == 0) return GetLastError();
    return full - 1 >= plainLimit ? ERROR_FILENAME_EXCED_RANGE : ERROR_SUCCESS;
}

// Records the call; false, with the system's error set, when Windows would refuse the path.
bool allowed(const char* function, const wchar_t* path, std::size_t plainLimit) {
    gCalls.push_back({function, path ? path : L""});
    DWORD error = limitError(path, plainLimit);
    if (error == ERROR_SUCCESS) return true;
    SetLastError(error);
    return false;
}

// kernel32's own function of that name.
template <class Function> Function real(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

BOOL WINAPI createDirectory(LPCWSTR path, LPSECURITY_ATTRIBUTES security) {
    if (!allowed("CreateDirectoryW", path, kPlainFolderLimit)) return FALSE;
    static auto call = real<decltype(&CreateDirectoryW)>("CreateDirectoryW");
    return call(path, security);
}

DWORD WINAPI getFileAttributes(LPCWSTR path) {
    if (!allowed("GetFileAttributesW", path, kPlainPathLimit)) return INVALID_FILE_ATTRIBUTES;
    static auto call = real<decltype(&GetFileAttributesW)>("GetFileAttributesW");
    return call(path);
}

HANDLE WINAPI findFirstFile(LPCWSTR path, LPWIN32_FIND_DATAW found) {
    if (!allowed("FindFirstFileW", path, kPlainPathLimit)) return INVALID_HANDLE_VALUE;
    static auto call = real<decltype(&FindFirstFileW)>("FindFirstFileW");
    return call(path, found);
}

HANDLE WINAPI createFile(LPCWSTR path, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                         DWORD disposition, DWORD flags, HANDLE templateFile) {
    if (!allowed("CreateFileW", path, kPlainPathLimit)) return INVALID_HANDLE_VALUE;
    static auto call = real<decltype(&CreateFileW)>("CreateFileW");
    return call(path, access, sharing, security, disposition, flags, templateFile);
}

BOOL WINAPI moveFile(LPCWSTR from, LPCWSTR to, DWORD flags) {
    // Both recorded, whatever the first gives.
    bool fromAllowed = allowed("MoveFileExW", from, kPlainPathLimit);
    if (!allowed("MoveFileExW", to, kPlainPathLimit) || !fromAllowed) return FALSE;
    static auto call = real<decltype(&MoveFileExW)>("MoveFileExW");
    return call(from, to, flags);
}

// A rename by handle names its new path in the system's own form or as a plain name in
// the same folder.
BOOL WINAPI setFileInformation(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information,
                               DWORD size) {
    if (kind == FileRenameInfo) {
        auto* rename = static_cast<FILE_RENAME_INFO*>(information);
        std::wstring name(rename->FileName, rename->FileNameLength / sizeof(wchar_t));
        bool plainName = name.find(L'\\') == std::wstring::npos;
        if (!allowed("SetFileInformationByHandle", name.c_str(), kPlainPathLimit)) return FALSE;
        if (!plainName && !startsWith(name, L"\\??\\")) {
            SetLastError(ERROR_INVALID_NAME);
            return FALSE;
        }
    }
    static auto call = real<decltype(&SetFileInformationByHandle)>("SetFileInformationByHandle");
    return call(file, kind, information, size);
}

BOOL WINAPI deleteFile(LPCWSTR path) {
    if (!allowed("DeleteFileW", path, kPlainPathLimit)) return FALSE;
    static auto call = real<decltype(&DeleteFileW)>("DeleteFileW");
    return call(path);
}

} // namespace

// The import pointers that every call of these functions goes through, defined here, so
// that the linker takes them in place of kernel32's import library.
extern "C" {
decltype(&CreateDirectoryW)
    importedCreateDirectory asm("__imp__CreateDirectoryW@8") = createDirectory;
decltype(&GetFileAttributesW)
    importedGetFileAttributes asm("__imp__GetFileAttributesW@4") = getFileAttributes;
decltype(&FindFirstFileW) importedFindFirstFile asm("__imp__FindFirstFileW@8") = findFirstFile;
decltype(&CreateFileW) importedCreateFile asm("__imp__CreateFileW@28") = createFile;
decltype(&MoveFileExW) importedMoveFile asm("__imp__MoveFileExW@12") = moveFile;
decltype(&DeleteFileW) importedDeleteFile asm("__imp__DeleteFileW@4") = deleteFile;
decltype(&SetFileInformationByHandle)
    importedSetFileInformation asm("__imp__SetFileInformationByHandle@16") = setFileInformation;
}

std::vector<FileCall> fileCalls() { return gCalls; }

void clearFileCalls() { gCalls.clear(); }
