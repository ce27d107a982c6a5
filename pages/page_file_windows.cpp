#include "pages/page_file.h"

#include <cstring>
#include <cwchar>

#include <windows.h>

#include "pages/bounded_text.h"

namespace {

constexpr wchar_t kLongPrefix[] = L"\\\\?\\";
constexpr wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";

// The full wide path of `path` (ANSI, as the page writer forms it), with the \\?\ prefix
// that lifts MAX_PATH. GetFullPathNameW first does what the system does to any path: a
// relative path or a bare "Z:" joins its current folder, "/" becomes "\", "." and ".."
// go. False when it does not fit.
bool longPathOf(const char* path, wchar_t (&full)[kReplacementPathMax]) {
    wchar_t wide[kReplacementPathMax];
    if (MultiByteToWideChar(CP_ACP, 0, path, -1, wide, kReplacementPathMax) == 0) return false;
    wchar_t resolved[kReplacementPathMax];
    DWORD length = GetFullPathNameW(wide, kReplacementPathMax, resolved, nullptr);
    if (length == 0 || length >= kReplacementPathMax) return false;
    bool unc = resolved[0] == L'\\' && resolved[1] == L'\\';
    if (unc && (resolved[2] == L'?' || resolved[2] == L'.')) {
        std::wmemcpy(full, resolved, length + 1);
        return true;
    }
    const wchar_t* prefix = unc ? kLongUncPrefix : kLongPrefix;
    std::size_t prefixLength = std::wcslen(prefix);
    const wchar_t* rest = unc ? resolved + 2 : resolved;
    std::size_t restLength = length - (unc ? 2 : 0);
    if (prefixLength + restLength >= kReplacementPathMax) return false;
    std::wmemcpy(full, prefix, prefixLength);
    std::wmemcpy(full + prefixLength, rest, restLength + 1);
    return true;
}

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

} // namespace

// A live writer's file is safe twice over: while it is written it is held without
// FILE_SHARE_DELETE, so it cannot be deleted, and between its closing and its move the
// writer's process still runs.
void removeLeftovers(const char* directory) {
    char pattern[kReplacementPathMax];
    BoundedText text(pattern);
    text.append(directory).append(kTemporaryPrefix).append("*").append(kTemporarySuffix);
    wchar_t full[kReplacementPathMax];
    if (!text.whole() || !longPathOf(pattern, full)) return;
    std::size_t folderLength = nameStart(full);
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
        if (folderLength + nameLength >= kReplacementPathMax) continue;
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
bool PageReplacement::open(const char* path) {
    abandon();
    if (!longPathOf(path, page)) {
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
    if (!text.whole() || folderLength + nameLength >= kReplacementPathMax) {
        failure = ERROR_FILENAME_EXCED_RANGE;
        return false;
    }
    std::wmemcpy(temporary, page, folderLength);
    for (std::size_t at = 0; at <= nameLength; ++at)
        temporary[folderLength + at] = static_cast<wchar_t>(name[at]);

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
