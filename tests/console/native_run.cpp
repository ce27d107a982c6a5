/*
 * Starts the program as a child process and gathers what it wrote and how it ended. The blocking
 * runPages spawns it with its streams joined to pipes or a pseudo-terminal, reads them until they
 * end, may send a signal on the way, then reaps the child into a Finished. startPages instead
 * returns at once with a process id, which waitForPages later reaps.
 */
#include "tests/console/native_run.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

// Output and errors come through pipes (or the terminal), read in turn as they fill, so
// that a program writing much is never left waiting.
namespace {

// The program's command line: the wrapper's words, the program, its arguments.
std::vector<std::string> commandLine(const std::vector<std::string>& arguments,
                                     const std::vector<std::string>& wrapper) {
    std::vector<std::string> words = wrapper;
    words.push_back(MONTHWRIGHT_PAGES);
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// The pointers lead into the strings of `words`, which must stay alive and unchanged until the
// spawn call has returned.
std::vector<char*> argvOf(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);
    return argv;
}

} // namespace

Finished runPages(const std::vector<std::string>& arguments, const std::string& folder,
                  bool errorsOnTerminal) {
    RunSetting setting;
    setting.errorsOnTerminal = errorsOnTerminal;
    return runPages(arguments, folder, setting);
}

int startPages(const std::vector<std::string>& arguments, const std::string& folder,
               const std::string& streams) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The actions run in the child in the order added, so a relative `streams` is resolved inside
    // `folder`.
    posix_spawn_file_actions_addopen(&actions, 1, streams.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0666);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> words = commandLine(arguments, {});
    std::vector<char*> argv = argvOf(words);
    pid_t child;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

int waitForPages(int process) {
    int status = -1;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

Finished runPages(const std::vector<std::string>& arguments, const std::string& folder,
                  const RunSetting& setting) {
    Finished finished;
    int output[2], errors[2];
    if (pipe(output) != 0) return finished;
    if (setting.errorsOnTerminal) {
        winsize size = {};
        size.ws_row = 24;
        size.ws_col = static_cast<unsigned short>(setting.columns);
        if (openpty(&errors[0], &errors[1], nullptr, nullptr, &size) != 0) return finished;
        // Without raw mode the terminal would turn a line feed into a carriage return and a line
        // feed.
        termios raw;
        tcgetattr(errors[1], &raw);
        cfmakeraw(&raw);
        tcsetattr(errors[1], TCSANOW, &raw);
    } else if (pipe(errors) != 0) {
        return finished;
    }
    if (setting.errorsToClosedPipe) {
        close(errors[0]);
        // From here on -1 means no reading end: no close action is added, `open` starts at 1 and
        // poll passes over the entry.
        errors[0] = -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    if (errors[0] >= 0) posix_spawn_file_actions_addclose(&actions, errors[0]);
    std::vector<std::string> words = commandLine(arguments, setting.wrapper);
    std::vector<char*> argv = argvOf(words);
    pid_t child;
    // This call searches PATH, so a wrapper may begin with a bare name such as setpriv.
    int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held these writing ends, the reading ends would not report their end, even
    // after the child had gone.
    close(output[1]);
    close(errors[1]);
    if (spawned == 0) {
        pollfd ends[] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
        std::string* into[] = {&finished.output, &finished.errors};
        int open = errors[0] >= 0 ? 2 : 1;
        timespec started;
        clock_gettime(CLOCK_MONOTONIC, &started);
        bool signalled = setting.signal == 0;
        auto elapsedMs = [&] {
            timespec now;
            clock_gettime(CLOCK_MONOTONIC, &now);
            // The nanosecond part may be negative: from 1.9 s to 2.1 s gives 1000 - 800 = 200.
            return (now.tv_sec - started.tv_sec) * 1000 + (now.tv_nsec - started.tv_nsec) / 1000000;
        };
        for (;;) {
            // A minute without output ends the reading once no signal is pending. Until then poll
            // wakes when the signal is due: with signalAfterMs 200 and 50 ms gone, it waits 150.
            int timeout = 60000;
            if (!signalled) {
                long left = setting.signalAfterMs - elapsedMs();
                if (left <= 0) {
                    // The child is not yet reaped, so its process id cannot have passed to another
                    // process.
                    kill(child, setting.signal);
                    signalled = true;
                } else {
                    timeout = static_cast<int>(left);
                }
            }
            if (open == 0) break;
            int ready = poll(ends, 2, timeout);
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0 || (ready == 0 && signalled)) break;
            for (int which = 0; which < 2; ++which) {
                if (ends[which].fd < 0 || ends[which].revents == 0) continue;
                char buffer[4096];
                ssize_t count = read(ends[which].fd, buffer, sizeof buffer);
                if (count > 0) {
                    into[which]->append(buffer, static_cast<std::size_t>(count));
                } else if (!(count < 0 && errno == EINTR)) {
                    // A pipe ends with a count of 0, a pseudo-terminal on Linux with an error once
                    // its other side is closed; both end the stream. The descriptor itself stays
                    // in `output` or `errors`, to be closed after the loop.
                    ends[which].fd = -1;
                    --open;
                }
            }
        }
        int status;
        if (waitpid(child, &status, 0) == child) {
            // A program ended by signal 15 keeps status -1 and gets signal 15.
            if (WIFEXITED(status)) finished.status = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) finished.signal = WTERMSIG(status);
        }
    }
    close(output[0]);
    close(errors[0]);
    return finished;
}
