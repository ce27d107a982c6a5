// Replacing a page file: the part of writing the pages that differs by platform. A page is
// never written in place: its bytes go into a temporary file in the page's folder, which
// then takes the page's name in one step of the system's, so that whatever ends the
// program, the page is the old one whole or the new one whole.
#pragma once

#include <cstddef>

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

// The temporary file's name: a dot-file, which no page is and no user picks, with the
// program's name and the writer's process id, which no two live runs share.
inline constexpr char kTemporaryPrefix[] = ".monthwright-";
inline constexpr char kTemporarySuffix[] = ".tmp";
// Its longest name: the prefix, a process id of up to ten digits, the suffix.
inline constexpr std::size_t kTemporaryNameMax =
    sizeof kTemporaryPrefix - 1 + 10 + sizeof kTemporarySuffix - 1;

// What a replacement keeps before it writes: a page, or a year's print edition, goes into
// its file in one write.
inline constexpr std::size_t kReplacementBufferSize = 64 * 1024;

// A new file being written to replace the page at a path.
//   1. open(path): checks that the page may be replaced (a page that another program holds
//      open, a read-only page or a folder in its place is refused with the code that
//      opening it for writing gives) and creates the temporary file, exclusively;
//   2. write() the bytes, which are kept and written in pieces of the buffer's size;
//   3. commit() puts the file in the page's place; abandon() removes it.
// Only the writer of a temporary file ever removes it while it runs: it is locked (POSIX)
// or held without FILE_SHARE_DELETE (Windows) while it is written.
class PageReplacement {
public:
    PageReplacement() = default;
    ~PageReplacement() { abandon(); }
    PageReplacement(const PageReplacement&) = delete;
    PageReplacement& operator=(const PageReplacement&) = delete;

    bool open(const PathChar* path);
    // False when bytes could not be written; error() says why.
    bool write(const char* bytes, std::size_t count);
    // Writes what is kept, puts the new file in the page's place and closes it; on a
    // failure the temporary file is removed and the page is left as it was.
    bool commit();
    void abandon();
    // The system's code for the last failure (errno, or GetLastError() on Windows).
    unsigned long error() const { return failure; }

private:
    bool flush();
#ifndef _WIN32
    bool create();
    bool writeKept();
    bool fail();
#endif

#ifdef _WIN32
    void* file = nullptr; // the temporary file's handle while it is open
#else
    int file = -1;
    unsigned keptMode = 0;        // the old page's permission bits, or 0 for a new page
    std::size_t folderLength = 0; // of the page's path, its separator included
    bool spilled = false;         // bytes written before commit()
#endif
    unsigned long failure = 0;
    std::size_t kept = 0;
    char buffer[kReplacementBufferSize];
    PathChar page[kPathSize];
    PathChar temporary[kPathSize];
};

// Removes the temporary files that ended runs left in `directory` (as the writer takes it:
// "" for the current folder, else ending with the separator). Files of live runs, links and
// anything else of that name are left alone.
void removeLeftovers(const PathChar* directory);

// The system's code for why the last file operation failed: GetLastError() on Windows,
// errno elsewhere. Read it at once, before any other call can change it.
unsigned long lastFileError();
