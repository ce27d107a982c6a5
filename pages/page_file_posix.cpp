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

// The process's file mode mask, read once (reading it means setting it).
mode_t creationMask() {
    static mode_t mask = [] {
        mode_t read = umask(0);
        umask(read);
        return read;
    }();
    return mask;
}

} // namespace

PageFolder::PageFolder(const char* directory, bool made)
    : path(directory), length(std::strlen(directory)), newlyMade(made) {}

PageFolder::~PageFolder() {
    if (listing)
        closedir(static_cast<DIR*>(listing));
    else if (folder >= 0)
        close(folder);
}

// The lock is shared by every run that writes here. A run that can take it alone knows
// that no other run is writing, so every temporary file is an ended run's; it then shares
// it, and only then makes temporary files of its own. A folder this run made holds none.
bool PageFolder::open() {
    if (opened) return true;
    const char* name = length > 0 ? path : ".";
    if (newlyMade) {
        folder = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } else if (DIR* read = opendir(name)) {
        listing = read;
        folder = dirfd(read);
    }
    if (folder < 0) {
        failure = static_cast<unsigned long>(errno);
        return false;
    }
    if (!newlyMade && flock(folder, LOCK_EX | LOCK_NB) == 0) removeLeftovers();
    if (flock(folder, LOCK_SH) != 0) {
        failure = static_cast<unsigned long>(errno);
        return false;
    }
    opened = true;
    return true;
}

// Plain files of the name, never links or anything else.
void PageFolder::removeLeftovers() {
    while (dirent* entry = readdir(static_cast<DIR*>(listing))) {
        if (!isTemporaryName(entry->d_name)) continue;
        struct stat status;
        bool plain = entry->d_type == DT_REG ||
                     (entry->d_type == DT_UNKNOWN &&
                      fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                      S_ISREG(status.st_mode));
        if (plain) unlinkat(folder, entry->d_name, 0);
    }
}

bool PageReplacement::open(PageFolder& into, const char* path) {
    abandon();
    kept = 0;
    keptMode = 0;
    folder = into.descriptor();
    const char* name = path + into.directoryLength();
    std::size_t length = std::strlen(name);
    if (length >= sizeof page) {
        failure = ENAMETOOLONG;
        return false;
    }
    std::memcpy(page, name, length + 1);
    return (into.made() || mayReplace()) && create();
}

// The answer that writing the file in place would get, from the entry itself, never
// through a link (a link is replaced, not followed): a folder, or a file this user may not
// write, is refused. A file of the user's own with its write bit is writable without
// asking; for any other the system is asked. Its permission bits go over to the new file.
bool PageReplacement::mayReplace() {
    struct stat entry;
    if (fstatat(folder, page, &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return true;
        failure = static_cast<unsigned long>(errno);
        return false;
    }
    if (S_ISDIR(entry.st_mode)) {
        failure = EISDIR;
        return false;
    }
    if (!S_ISREG(entry.st_mode)) return true;
    keptMode = entry.st_mode & 0777;
    static const uid_t user = geteuid();
    bool ownWritable = entry.st_uid == user && (entry.st_mode & S_IWUSR);
    if (!ownWritable && faccessat(folder, page, W_OK, AT_EACCESS) != 0) {
        failure = static_cast<unsigned long>(errno);
        return false;
    }
    return true;
}

// Created with the old file's bits when the mask keeps them all, else set after. A name
// that is taken is another run's, even of the same process id: never removed here.
bool PageReplacement::create() {
    mode_t mode = keptMode != 0 ? keptMode : 0666;
    static const unsigned long process = static_cast<unsigned long>(getpid());
    for (int attempt = 0;; ++attempt) {
        temporaryName(temporary, process, attempt);
        file = openat(folder, temporary,
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (file >= 0) break;
        if (errno != EEXIST || attempt + 1 == kTemporaryNames) {
            failure = static_cast<unsigned long>(errno);
            return false;
        }
    }
    if (keptMode != 0 && (keptMode & creationMask()) != 0 && fchmod(file, keptMode) != 0) {
        failure = static_cast<unsigned long>(errno);
        abandon();
        return false;
    }
    return true;
}

bool PageReplacement::flush() {
    for (std::size_t done = 0; done < kept;) {
        ssize_t written = ::write(file, buffer + done, kept - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failure = written < 0 ? static_cast<unsigned long>(errno) : EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    kept = 0;
    return true;
}

// Closed before the rename, whose failure (a folder in the file's place) leaves the file
// as it was; the folder's lock keeps other runs' clean-up away until then.
bool PageReplacement::commit() {
    if (file < 0) return false;
    if (!flush()) {
        abandon();
        return false;
    }
    int written = file;
    file = -1;
    if (close(written) != 0 || renameat(folder, temporary, folder, page) != 0) {
        failure = static_cast<unsigned long>(errno);
        unlinkat(folder, temporary, 0);
        return false;
    }
    return true;
}

void PageReplacement::abandon() {
    kept = 0;
    if (file < 0) return;
    close(file);
    file = -1;
    unlinkat(folder, temporary, 0);
}

unsigned long lastFileError() { return static_cast<unsigned long>(errno); }
