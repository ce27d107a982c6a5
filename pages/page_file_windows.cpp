#include "pages/page_file.h"

#include <cstring>
#include <cwchar>

#include <windows.h>

namespace {

// Where the name in a full path begins.
std::size_t nameStart(const wchar_t* path) {
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    return slash ? static_cast<std::size_t>(slash - path) + 1 : 0;
}

// Another run's check of the same page holds it for a moment (see mayReplace()): what
// fails because of that is tried again a few times before the failure is taken as it is.
constexpr int kAttempts = 8;
constexpr DWORD kPauseMs = 5;

bool isBusy(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
}

// The \\?\ form of the folder `directory` (as the writer takes it: "" for the current
// folder, else ending with a separator), ending with a backslash; its length, or 0 when
// it does not fit with room for a name of `nameRoom` characters after it.
std::size_t extendedFolderOf(const wchar_t* directory, wchar_t (&folder)[kPathSize],
                             std::size_t nameRoom) {
    std::size_t length = extendedPathOf(directory[0] ? directory : L".", folder, kPathSize);
    if (length == 0) return 0;
    if (folder[length - 1] != L'\\') folder[length++] = L'\\';
    if (length + nameRoom >= kPathSize) return 0;
    folder[length] = L'\0';
    return length;
}

// The largest rename, a FILE_RENAME_INFO with a name of the longest path.
constexpr std::size_t kRenameSize = sizeof(FILE_RENAME_INFO) + kPathSize * sizeof(wchar_t);

} // namespace

PageFolder::PageFolder(const wchar_t* directory, bool made)
    : path(directory), length(std::wcslen(directory)), newlyMade(made) {}

PageFolder::~PageFolder() = default;

// The folder is opened by each file's own calls; what ended runs left goes first.
bool PageFolder::open() {
    if (!opened && !newlyMade) removeLeftovers();
    opened = true;
    return true;
}

// A running writer holds its file without FILE_SHARE_DELETE (see create()), so deleting it
// fails: what can be deleted is an ended run's.
void PageFolder::removeLeftovers() {
    wchar_t full[kPathSize];
    std::size_t folderLength = extendedFolderOf(path, full, kTemporaryNameMax);
    if (folderLength == 0) return;
    constexpr char kPattern[] = ".monthwright-*.tmp";
    static_assert(sizeof kPattern - 1 < kTemporaryNameMax);
    for (std::size_t at = 0; at < sizeof kPattern; ++at)
        full[folderLength + at] = static_cast<wchar_t>(kPattern[at]);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(full, &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (!isTemporaryName(found.cFileName) ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            continue;
        std::size_t nameLength = std::wcslen(found.cFileName);
        if (folderLength + nameLength >= kPathSize) continue;
        std::wmemcpy(full + folderLength, found.cFileName, nameLength + 1);
        DeleteFileW(full);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool PageReplacement::open(PageFolder& folder, const PathChar* path) {
    abandon();
    if (extendedPathOf(path, page, kPathSize) == 0) {
        failure = ERROR_FILENAME_EXCED_RANGE;
        return false;
    }
    if (!folder.made() && !mayReplace()) return false;
    return create();
}

// Opened first as writing in place would open it, but sharing nothing: a page that any
// other program has open is refused as "being used by another process", which is what
// it is. Replacing it would fail anyway (natively unless its holder shares delete; under
// Wine 8 always, as "Access is denied"). A read-only page and a folder in its place are
// refused too. Windows refuses to replace a read-only page; Wine lets root open one for
// writing, and Wine 8 even replaces it, so the attribute is asked for itself.
bool PageReplacement::mayReplace() {
    DWORD attributes = GetFileAttributesW(page);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        failure = ERROR_ACCESS_DENIED;
        return false;
    }
    for (int attempt = 1;; ++attempt) {
        HANDLE old = CreateFileW(page, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        if (old != INVALID_HANDLE_VALUE) {
            CloseHandle(old);
            return true;
        }
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return true;
        if (error != ERROR_SHARING_VIOLATION || attempt == kAttempts) {
            failure = error;
            return false;
        }
        Sleep(kPauseMs);
    }
}

// Beside the page, held without FILE_SHARE_DELETE until it has taken the page's name: no
// other run can delete it meanwhile. A name that is taken is another run's.
bool PageReplacement::create() {
    std::size_t folderLength = nameStart(page);
    char name[kTemporaryNameMax + 1];
    for (int attempt = 0;; ++attempt) {
        std::size_t nameLength = temporaryName(name, GetCurrentProcessId(), attempt);
        if (folderLength + nameLength >= kPathSize) {
            failure = ERROR_FILENAME_EXCED_RANGE;
            return false;
        }
        std::wmemcpy(temporary, page, folderLength);
        for (std::size_t at = 0; at <= nameLength; ++at)
            temporary[folderLength + at] = static_cast<wchar_t>(name[at]);
        HANDLE created = CreateFileW(temporary, GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created != INVALID_HANDLE_VALUE) {
            file = created;
            kept = 0;
            return true;
        }
        failure = GetLastError();
        if (failure != ERROR_FILE_EXISTS || attempt + 1 == kTemporaryNames) return false;
    }
}

bool PageReplacement::flush() {
    DWORD written = 0;
    SetLastError(ERROR_SUCCESS);
    bool whole =
        WriteFile(file, buffer, static_cast<DWORD>(kept), &written, nullptr) && written == kept;
    kept = 0;
    if (!whole) failure = lastFileError();
    return whole;
}

// Renamed by its own handle, which still holds it, onto the page's full path in the
// system's own form ("\??\" rather than "\\?\" or "\\.\"), then closed.
bool PageReplacement::commit() {
    if (!file) return false;
    if (!flush()) {
        abandon();
        return false;
    }
    alignas(FILE_RENAME_INFO) unsigned char bytes[kRenameSize];
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(bytes);
    std::size_t length = std::wcslen(page);
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(length * sizeof(wchar_t));
    std::wmemcpy(rename->FileName, page, length + 1);
    rename->FileName[1] = rename->FileName[2] = L'?';
    DWORD size = static_cast<DWORD>(sizeof(FILE_RENAME_INFO) + length * sizeof(wchar_t));
    for (int attempt = 1;; ++attempt) {
        if (SetFileInformationByHandle(file, FileRenameInfo, rename, size)) {
            bool closed = CloseHandle(file) != 0;
            file = nullptr;
            if (!closed) failure = GetLastError();
            return closed;
        }
        failure = GetLastError();
        if (!isBusy(failure) || attempt == kAttempts) break;
        Sleep(kPauseMs);
    }
    unsigned long renameFailure = failure;
    abandon();
    failure = renameFailure;
    // Under Wine 8 a page that another program opened meanwhile is "Access is denied".
    if (failure == ERROR_ACCESS_DENIED) {
        HANDLE old = CreateFileW(page, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        if (old != INVALID_HANDLE_VALUE)
            CloseHandle(old);
        else if (GetLastError() == ERROR_SHARING_VIOLATION)
            failure = ERROR_SHARING_VIOLATION;
    }
    return false;
}

void PageReplacement::abandon() {
    kept = 0;
    if (!file) return;
    CloseHandle(file);
    file = nullptr;
    DeleteFileW(temporary);
}

// The C runtime's errno folds many system errors into one (a page held by another program
// and a read-only page are both EACCES); the system's own code tells them apart.
// A write that the system cut short without an error, which on a file means that the disk
// is full (and is what Wine does at a file size limit), leaves no code.
unsigned long lastFileError() {
    DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_DISK_FULL;
}
