// A test double of the Windows file calls that the page writer and monthwright-pages
// make, linked into a test program in place of kernel32's (windows_file_limits.cpp is one
// of its sources): each call is held to the limits that Windows documents for its path,
// which Wine does not enforce, then made as kernel32 makes it, and its path recorded.
//   - A plain path is refused with ERROR_FILENAME_EXCED_RANGE when its full form has 260
//     characters or more (MAX_PATH with the terminator), for CreateDirectoryW 248 or more.
//   - A path in the \\?\ form is refused with ERROR_INVALID_NAME unless it is full
//     ("\\?\X:\..." or "\\?\UNC\...") and holds no "/" and no "." or ".." part, which
//     Windows takes as names there; with ERROR_FILENAME_EXCED_RANGE beyond 32,767.
//   - A rename by handle (SetFileInformationByHandle) takes a plain name in the file's folder
//     or a full path in the system's own form, "\??\...", held to the rules of "\\?\".
// The calls: CreateDirectoryW, GetFileAttributesW, FindFirstFileW, CreateFileW,
// MoveFileExW (both paths), SetFileInformationByHandle (a rename's new path), DeleteFileW.
#pragma once

#include <string>
#include <vector>

struct FileCall {
    std::string function;
    std::wstring path;
};

// The calls made since the last clearFileCalls(), in order, refused ones too.
std::vector<FileCall> fileCalls();
void clearFileCalls();
