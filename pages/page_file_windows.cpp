#include "pages/page_file.h"

#include <cstring>
#include <cwchar>

#include <windows.h>

#include "pages/bounded_text.h"

namespace {

// Where the name in a full path begins.
std::size_t nameStart(const wchar_t* path) {
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    return slash ? static_cast<std::size_t>(slash - path) + 1 : 0;
}

// The process of that id still runs. A process that the system will not show is taken to
// run: its files are left alone.
bool processRuns(DWORD id) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;
    bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
}

// The process id in a temporary file's name; 0 when the name is not one.
DWORD writerOf(const wchar_t* name) {
    std::size_t prefix = sizeof kTemporaryPrefix - 1, suffix = sizeof kTemporarySuffix - 1;
    std::size_t length = std::wcslen(name);
    if (length <= prefix + suffix) return 0;
    for (std::size_t at = 0; at < prefix; ++at)
        if (name[at] != static_cast<wchar_t>(kTemporaryPrefix[at])) return 0;
    for (std::size_t at = 0; at < suffix; ++at)
        if (name[length - suffix + at] != static_cast<wchar_t>(kTemporarySuffix[at])) return 0;
    DWORD id = 0;
    for (std::size_t at = prefix; at < length - suffix; ++at) {
        if (name[at] < L'0' || name[at] > L'9' || id > 429496728) return 0;
        id = id * 10 + static_cast<DWORD>(name[at] - L'0');
    }
    return id;
}

// Another run's check of the same page holds it for a moment (see open()): what fails
// because of that is tried again a few times before the failure is taken as it is.
constexpr int kAttempts = 8;
constexpr DWORD kPauseMs = 5;

// A process id in decimal; BoundedText's numbers are signed 32-bit, process ids are not.
void appendProcessId(BoundedText& text, DWORD id) {
    char digits[11];
    std::size_t count = 0;
    do {
        digits[sizeof digits - 1 - count++] = static_cast<char>('0' + id % 10);
        id /= 10;
    } while (id != 0);
    text.append(digits + sizeof digits - count, count);
}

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

} // namespace

// A live writer's file is safe twice over: while it is written it is held without
// FILE_SHARE_DELETE, so it cannot be deleted, and between its closing and its move the
// writer's process still runs.
void removeLeftovers(const PathChar* directory) {
    wchar_t full[kPathSize];
    std::size_t folderLength = extendedFolderOf(directory, full, kTemporaryNameMax);
    if (folderLength == 0) return;
    constexpr char kPattern[] = ".monthwright-*.tmp";
    static_assert(sizeof kPattern - 1 < kTemporaryNameMax);
    for (std::size_t at = 0; at < sizeof kPattern; ++at)
        full[folderLength + at] = static_cast<wchar_t>(kPattern[at]);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(full, &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        DWORD writer = writerOf(found.cFileName);
        if (writer == 0 || writer == GetCurrentProcessId() ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            processRuns(writer))
            continue;
        std::size_t nameLength = std::wcslen(found.cFileName);
        if (folderLength + nameLength >= kPathSize) continue;
        std::wmemcpy(full + folderLength, found.cFileName, nameLength + 1);
        DeleteFileW(full);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Opened first as writing in place would open it, but sharing nothing: a page that any
// other program has open is refused as "being used by another process", which is what
// it is. Replacing it would fail anyway (natively unless its holder shares delete; under
// Wine 8 always, as "Access is denied"). A read-only page and a folder in its place are
// refused as before.
bool PageReplacement::open(const PathChar* path) {
    abandon();
    if (extendedPathOf(path, page, kPathSize) == 0) {
        failure = ERROR_FILENAME_EXCED_RANGE;
        return false;
    }
    std::size_t folderLength = nameStart(page);
    char name[kTemporaryNameMax + 1];
    BoundedText text(name);
    text.append(kTemporaryPrefix);
    appendProcessId(text, GetCurrentProcessId());
    text.append(kTemporarySuffix);
    std::size_t nameLength = text.length();
    if (!text.whole() || folderLength + nameLength >= kPathSize) {
        failure = ERROR_FILENAME_EXCED_RANGE;
        return false;
    }
    std::wmemcpy(temporary, page, folderLength);
    for (std::size_t at = 0; at <= nameLength; ++at)
        temporary[folderLength + at] = static_cast<wchar_t>(name[at]);

    // Windows refuses to replace a read-only page; Wine lets root open one for writing, and
    // Wine 8 even replaces it, so the attribute is asked for itself.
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
            break;
        }
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) break;
        if (error != ERROR_SHARING_VIOLATION || attempt == kAttempts) {
            failure = error;
            return false;
        }
        Sleep(kPauseMs);
    }

    // Held without FILE_SHARE_DELETE while it is written: no other run can remove it.
    HANDLE created = CreateFileW(temporary, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) {
        // This process's own name: left by an ended process that had the same id.
        DeleteFileW(temporary);
        created = CreateFileW(temporary, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (created == INVALID_HANDLE_VALUE) {
        failure = GetLastError();
        return false;
    }
    file = created;
    kept = 0;
    return true;
}

bool PageReplacement::write(const char* bytes, std::size_t count) {
    while (count > 0) {
        if (kept == sizeof buffer && !flush()) return false;
        std::size_t taken = count < sizeof buffer - kept ? count : sizeof buffer - kept;
        std::memcpy(buffer + kept, bytes, taken);
        kept += taken;
        bytes += taken;
        count -= taken;
    }
    return true;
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

// Windows cannot move a file that its writer holds without FILE_SHARE_DELETE, so it is
// closed first.
bool PageReplacement::commit() {
    if (!file) return false;
    if (!flush()) {
        abandon();
        return false;
    }
    bool closed = CloseHandle(file) != 0;
    file = nullptr;
    for (int attempt = 1; closed; ++attempt) {
        if (MoveFileExW(temporary, page, MOVEFILE_REPLACE_EXISTING)) return true;
        failure = GetLastError();
        if (!isBusy(failure) || attempt == kAttempts) break;
        Sleep(kPauseMs);
    }
    if (!closed) failure = GetLastError();
    DeleteFileW(temporary);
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
    if (!file) return;
    CloseHandle(file);
    file = nullptr;
    kept = 0;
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
