#include "pages/page_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pages/bounded_text.h"

namespace {

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// A temporary file's name: the prefix, digits, the suffix.
bool isTemporaryName(const char* name) {
    std::size_t length = std::strlen(name);
    std::size_t prefix = sizeof kTemporaryPrefix - 1, suffix = sizeof kTemporarySuffix - 1;
    if (length <= prefix + suffix || std::strncmp(name, kTemporaryPrefix, prefix) != 0 ||
        std::strcmp(name + length - suffix, kTemporarySuffix) != 0)
        return false;
    for (std::size_t at = prefix; at < length - suffix; ++at)
        if (name[at] < '0' || name[at] > '9') return false;
    return true;
}

// Removes the file of that name in `folder` if it is a plain file that no live writer
// holds locked. The lock is taken on the file opened, never through a link, and the name
// is removed only while it still names that file.
void removeIfEnded(int folder, const char* name) {
    int file = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) return;
    struct stat opened, named;
    if (fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) &&
        flock(file, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named))
        unlinkat(folder, name, 0);
    close(file);
}

// Tries at making the temporary file before its failure is taken as it is.
constexpr int kAttempts = 4;

// The process id as the temporary name has it, read once.
const char* processDigits() {
    static char digits[sizeof "-9223372036854775808"] = {};
    if (digits[0] == '\0')
        std::to_chars(digits, digits + sizeof digits - 1, static_cast<long>(getpid()));
    return digits;
}

} // namespace

void removeLeftovers(const char* directory) {
    DIR* folder = opendir(directory[0] ? directory : ".");
    if (!folder) return;
    while (dirent* entry = readdir(folder))
        if (isTemporaryName(entry->d_name)) removeIfEnded(dirfd(folder), entry->d_name);
    closedir(folder);
}

bool PageReplacement::fail() {
    failure = static_cast<unsigned long>(errno);
    abandon();
    return false;
}

// The page is opened for writing first, without emptying it, for the answer that writing
// it in place would get: a read-only page, a folder or a page on a read-only disk are
// refused as before. Its permission bits go over to the new file; a link in the page's
// place is replaced, not followed.
bool PageReplacement::open(const char* path) {
    abandon();
    kept = 0;
    spilled = false;
    std::size_t length = std::strlen(path);
    const char* slash = std::strrchr(path, '/');
    folderLength = slash ? static_cast<std::size_t>(slash - path) + 1 : 0;
    BoundedText name(temporary);
    name.append(path, folderLength).append(kTemporaryPrefix).append(processDigits());
    name.append(kTemporarySuffix);
    if (length >= sizeof page || !name.whole()) {
        failure = ENAMETOOLONG;
        return false;
    }
    std::memcpy(page, path, length + 1);

    keptMode = 0;
    int old = ::open(page, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (old < 0 && errno != ENOENT) {
        failure = static_cast<unsigned long>(errno);
        return false;
    }
    if (old >= 0) {
        struct stat status;
        if (fstat(old, &status) == 0 && S_ISREG(status.st_mode)) keptMode = status.st_mode & 0777;
        close(old);
    }

    return create();
}

// Another run's clean-up may take the file between its creation and its lock: then the
// lock fails, and the file is made again, or it succeeds on a file whose name is gone,
// which commit() finds.
bool PageReplacement::create() {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int created = ::open(temporary,
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (created < 0 && errno == EEXIST) {
            // This process's own name: left by an ended process that had the same id.
            const char* name = temporary + folderLength;
            char folderName[kPathSize] = ".";
            if (folderLength > 0) {
                std::memcpy(folderName, page, folderLength);
                folderName[folderLength] = '\0';
            }
            int folder = ::open(folderName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder >= 0) {
                removeIfEnded(folder, name);
                close(folder);
            }
            created = ::open(temporary,
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        }
        if (created < 0) {
            failure = static_cast<unsigned long>(errno);
            return false;
        }
        if (flock(created, LOCK_EX | LOCK_NB) == 0) {
            if (keptMode != 0 && fchmod(created, keptMode) != 0) {
                failure = static_cast<unsigned long>(errno);
                unlink(temporary);
                close(created);
                return false;
            }
            file = created;
            return true;
        }
        close(created);
    }
    failure = EEXIST;
    return false;
}

bool PageReplacement::write(const char* bytes, std::size_t count) {
    while (count > 0) {
        if (kept == sizeof buffer && !flush()) return false;
        std::size_t taken = std::min(count, sizeof buffer - kept);
        std::memcpy(buffer + kept, bytes, taken);
        kept += taken;
        bytes += taken;
        count -= taken;
    }
    return true;
}

bool PageReplacement::writeKept() {
    for (std::size_t done = 0; done < kept;) {
        ssize_t written = ::write(file, buffer + done, kept - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failure = written < 0 ? static_cast<unsigned long>(errno) : EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// A file larger than the buffer goes out in pieces. Before the first, the file is checked
// to be the one its name names, as commit() cannot make it again once its first bytes are
// gone: only this process makes a file of this name, so it is unless a clean-up took it,
// which then removed the name.
bool PageReplacement::flush() {
    struct stat opened;
    if (!spilled && (fstat(file, &opened) != 0 || opened.st_nlink == 0)) {
        failure = ENOENT;
        return false;
    }
    spilled = true;
    if (!writeKept()) return false;
    kept = 0;
    return true;
}

// Renamed while still open and locked, so that no clean-up can take it in between. Only a
// clean-up that took it before its lock leaves the rename no file to move; with all its
// bytes still kept, it is then made again.
bool PageReplacement::commit() {
    if (file < 0) return false;
    for (int attempt = 1;; ++attempt) {
        if (!writeKept()) {
            abandon();
            return false;
        }
        if (std::rename(temporary, page) == 0) break;
        if (errno != ENOENT || spilled || attempt == kAttempts) return fail();
        close(file);
        file = -1;
        if (!create()) return false;
    }
    close(file);
    file = -1;
    kept = 0;
    spilled = false;
    return true;
}

void PageReplacement::abandon() {
    if (file < 0) return;
    unlink(temporary);
    close(file);
    file = -1;
    kept = 0;
    spilled = false;
}

unsigned long lastFileError() { return static_cast<unsigned long>(errno); }
