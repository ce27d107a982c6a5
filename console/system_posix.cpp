#include "console/system.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pages/page_file.h"
#include "planner/html_writer.h"

namespace {

volatile std::sig_atomic_t gInterruption = 0;

void noteInterruption(int signal) { gInterruption = signal; }

bool standardOutputClosed = false;

} // namespace

std::vector<ArgumentText> programArguments(int argc, ArgumentChar** argv) {
    return std::vector<ArgumentText>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::string shownText(const ArgumentText& text) { return text; }

ArgumentText folderOf(const ArgumentText& given) { return given; }

ArgumentText yearFolderOf(const ArgumentText& folder, std::int32_t year) {
    std::string name = std::to_string(year);
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

// The longest of a folder's names is the temporary file's; the kernel takes paths of
// fewer than PATH_MAX bytes.
static_assert(kTemporaryNameMax >= sizeof kPrintEditionFile - 1);
bool pageDirectoryOf(const ArgumentText& folder, ArgumentText& directory) {
    directory = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    return directory.size() + kTemporaryNameMax < kPathSize;
}

// A new folder in a folder that is there, as each year's is, takes one mkdir, and a
// folder that is there one more look. Otherwise the path is made one part after the
// other, so that a part in the way is named: a file where a folder should be, or a link to
// nothing, which mkdir would call "File exists".
bool makeFolders(const ArgumentText& folder, FolderFailure& failure, bool& made) {
    failure = FolderFailure();
    failure.folder = folder;
    made = mkdir(folder.c_str(), 0777) == 0;
    if (made) return true;
    struct stat there;
    if (errno == EEXIST && stat(folder.c_str(), &there) == 0 && S_ISDIR(there.st_mode)) return true;
    for (std::size_t end = 1; end <= folder.size(); ++end) {
        if (end < folder.size() && folder[end] != '/') continue;
        if (folder[end - 1] == '/') continue;
        std::string part = folder.substr(0, end);
        struct stat status;
        if (stat(part.c_str(), &status) == 0) {
            if (S_ISDIR(status.st_mode)) continue;
            failure.kind = FolderFailure::kFileInTheWay;
            failure.inTheWay = part;
            return false;
        }
        if (errno == ENOENT && lstat(part.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
            failure.kind = FolderFailure::kDanglingLink;
            failure.inTheWay = part;
            return false;
        }
        if (errno != ENOENT || mkdir(part.c_str(), 0777) != 0) {
            int error = errno;
            // Made meanwhile by another run.
            if (error == EEXIST && stat(part.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
                continue;
            failure.error = static_cast<unsigned long>(error);
            return false;
        }
        made = end == folder.size() || folder.find_first_not_of('/', end) == std::string::npos;
    }
    return true;
}

std::string systemErrorText(unsigned long error) { return std::strerror(static_cast<int>(error)); }

bool errorOutputIsTerminal() { return isatty(STDERR_FILENO) == 1; }

int errorTerminalWidth() {
    winsize size;
    return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

bool writeOutput(const std::string& text, unsigned long& error) {
    if (standardOutputClosed) {
        error = EBADF;
        return false;
    }
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return true;
    error = static_cast<unsigned long>(errno ? errno : EIO);
    return false;
}

void writeError(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }

// A closed standard stream gets /dev/null, so that no file the run opens takes its
// number and receives its text.
void guardStandardStreams() {
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        if (stream == STDOUT_FILENO) standardOutputClosed = true;
        int null = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != stream) {
            dup2(null, stream);
            close(null);
        }
    }
}

// A signal that the shell set to be ignored (as for a job started with nohup) stays so.
void watchForInterruption() {
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction noting = {};
    noting.sa_handler = noteInterruption;
    sigemptyset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before;
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &noting, nullptr);
    }
}

bool interrupted() { return gInterruption != 0; }

void endAsInterrupted() {
    int signal = gInterruption;
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    _exit(128 + signal);
}
