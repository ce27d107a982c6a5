#include "pages/page_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
    std::size_t length = std::strlen(path);
    const char* slash = std::strrchr(path, '/');
    std::size_t folderLength = slash ? static_cast<std::size_t>(slash - path) + 1 : 0;
    int temporaryLength =
        std::snprintf(temporary, sizeof temporary, "%.*s%s%ld%s", static_cast<int>(folderLength),
                      path, kTemporaryPrefix, static_cast<long>(getpid()), kTemporarySuffix);
    if (length >= sizeof page || temporaryLength < 0 ||
        static_cast<std::size_t>(temporaryLength) >= sizeof temporary) {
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

    // Another run's clean-up may take a file between its creation and its lock; then the
    // name no longer names it, and it is made again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        int file = ::open(temporary,
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (file < 0 && errno == EEXIST) {
            // This process's own name: left by an ended process that had the same id.
            const char* name = temporary + folderLength;
            char folderName[kReplacementPathMax] = ".";
            if (folderLength > 0) {
                std::memcpy(folderName, page, folderLength);
                folderName[folderLength] = '\0';
            }
            int folder = ::open(folderName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder >= 0) {
                removeIfEnded(folder, name);
                close(folder);
            }
            file = ::open(temporary,
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        }
        if (file < 0) {
            failure = static_cast<unsigned long>(errno);
            return false;
        }
        struct stat opened, named;
        if (flock(file, LOCK_EX | LOCK_NB) == 0 && fstat(file, &opened) == 0 &&
            lstat(temporary, &named) == 0 && sameFile(opened, named)) {
            if (keptMode != 0 && fchmod(file, keptMode) != 0) {
                failure = static_cast<unsigned long>(errno);
                unlink(temporary);
                close(file);
                return false;
            }
            stream = fdopen(file, "wb");
            if (stream) return true;
            failure = static_cast<unsigned long>(errno);
            unlink(temporary);
            close(file);
            return false;
        }
        close(file);
    }
    failure = EEXIST;
    return false;
}

// Renamed while still open and locked, so that no clean-up can take it in between.
bool PageReplacement::commit() {
    if (!stream) return false;
    if (std::fflush(stream) != 0 || std::rename(temporary, page) != 0) return fail();
    std::fclose(stream);
    stream = nullptr;
    return true;
}

void PageReplacement::abandon() {
    if (!stream) return;
    unlink(temporary);
    std::fclose(stream);
    stream = nullptr;
}

unsigned long lastFileError() { return static_cast<unsigned long>(errno); }
