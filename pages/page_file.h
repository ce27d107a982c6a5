// Replacing a page file: the part of writing the pages that differs by platform. A page is
// never written in place: its bytes go into a temporary file in the page's folder, which
// then takes the page's name in one step of the system's, so that whatever ends the
// program, the page is the old one whole or the new one whole.
#pragma once

#include <cstddef>

#include "pages/temporary_name.h"

#ifdef _WIN32
#include "pages/extended_path.h"
// Wide, as Windows holds names: a folder of any script, whatever the ANSI code page.
using PathChar = wchar_t;
// Every call takes the \\?\ form of the full path (pages/extended_path.h).
inline constexpr std::size_t kPathSize = kExtendedPathMax + 1;
#else
#include <climits>
using PathChar = char;
inline constexpr std::size_t kPathSize = PATH_MAX;
#endif

// What a replacement keeps before it writes: a page, or a year's print edition, goes into
// its file in one write.
inline constexpr std::size_t kReplacementBufferSize = 64 * 1024;

// A folder whose files are being replaced, opened once for all of them (by the first
// call of open()) and closed when the object goes. Only the writer of a temporary file
// ever removes it while it runs, whatever the process ids (pages/temporary_name.h).
// Natively each run holds a shared lock on the folder (flock) while it writes there, and
// removes the temporary files that ended runs left only when it can take the lock alone.
// On Windows a temporary file is held without FILE_SHARE_DELETE from its creation until it
// has taken the page's name (it is renamed by its handle), so that only an ended run's can
// be deleted: every other run's file resists it.
class PageFolder {
public:
    // `directory` as the writer takes it ("" for the current folder, else ending with the
    // separator), which must outlive the object. `made`: this run has just made the folder,
    // so it holds no page to check and nothing that an ended run left.
    PageFolder(const PathChar* directory, bool made);
    ~PageFolder();
    PageFolder(const PageFolder&) = delete;
    PageFolder& operator=(const PageFolder&) = delete;

    // Opens it, unless it is open: false when it cannot be, with error() saying why. An
    // existing folder is first rid of what ended runs left, unless another run writes there.
    bool open();
    const PathChar* directory() const { return path; }
    std::size_t directoryLength() const { return length; }
    bool made() const { return newlyMade; }
    unsigned long error() const { return failure; }
#ifndef _WIN32
    int descriptor() const { return folder; }
#endif

private:
    void removeLeftovers();

    const PathChar* path;
    std::size_t length;
    bool newlyMade;
    bool opened = false;
    unsigned long failure = 0;
#ifndef _WIN32
    int folder = -1;
    void* listing = nullptr; // the DIR of an existing folder, which holds `folder`
#endif
};

// A new file being written to replace a file of a folder.
//   1. open(folder, path): checks that the file may be replaced (on Windows a file that
//      another program holds open, and everywhere a read-only file or a folder in its
//      place, is refused with the code that opening it for writing gives; in a folder
//      that this run made, there is nothing to check) and creates the temporary file,
//      exclusively, beside it;
//   2. write() the bytes, which are kept and written in pieces of the buffer's size;
//   3. commit() puts the file in its place; abandon() removes it.
class PageReplacement {
public:
    PageReplacement() = default;
    ~PageReplacement() { abandon(); }
    PageReplacement(const PageReplacement&) = delete;
    PageReplacement& operator=(const PageReplacement&) = delete;

    // `path` is the folder's directory followed by the file's name; the folder is open.
    bool open(PageFolder& folder, const PathChar* path);
    // False when bytes could not be written; error() says why.
    bool write(const char* bytes, std::size_t count);
    // Writes what is kept, closes the new file and puts it in the file's place; on a
    // failure the temporary file is removed and the file is left as it was.
    bool commit();
    void abandon();
    // The system's code for the last failure (errno, or GetLastError() on Windows).
    unsigned long error() const { return failure; }

private:
    // Writes out what is kept.
    bool flush();
    bool mayReplace();
    bool create();

#ifdef _WIN32
    void* file = nullptr; // the temporary file's handle while it is open
    PathChar page[kPathSize];
    PathChar temporary[kPathSize];
#else
    int file = -1;
    int folder = -1;       // the folder's descriptor; names are relative to it
    unsigned keptMode = 0; // the old file's permission bits, or 0 for a new file
    char page[NAME_MAX + 1];
    char temporary[kTemporaryNameMax + 1];
#endif
    unsigned long failure = 0;
    std::size_t kept = 0;
    char buffer[kReplacementBufferSize];
};

// The system's code for why the last file operation failed: GetLastError() on Windows,
// errno elsewhere. Read it at once, before any other call can change it.
unsigned long lastFileError();
