/*
 * Runs the console program as a child process and gathers its exit code and the bytes of its two
 * output streams. There are two routes: runConsole quotes the arguments and hands them to
 * runConsoleLine, which starts the program with CreateProcessW, while runConsoleInLocale goes
 * through runConsoleAfter and runUnixShell, so that a Unix shell starts Wine. Both routes send the
 * streams to files in a scratch folder and read them back after the wait. startConsole stands
 * apart: it does not wait, and it leaves the process handle to its caller.
 */
#include "tests/console/windows_run.h"

#include <cstdlib>

#include "tests/harness/windows_helpers.h"

namespace {

constexpr DWORD kRunTimeoutMs = 30000;

// By the rules that CommandLineToArgvW reads back: backslashes are doubled only before
// a quote, the closing one included.
std::wstring quoted(const std::wstring& argument) {
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t character : argument) {
        if (character == L'\\') {
            ++backslashes;
            continue;
        }
        // A run of backslashes is written out only when the next character shows what it means.
        // Before a quote it is doubled and one more escapes the quote: a\"b has 1 backslash, so 1
        // * 2 + 1 = 3 are written. Before another character, as in C:\dir, the run stays as it is.
        text.append(character == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += character;
    }
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}

// Opens a file for writing, emptied if it exists, with a handle that a child can inherit; without
// TRUE in the attributes the child could not use it as a standard stream. The caller closes the
// handle.
HANDLE inheritedFile(const std::wstring& path) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The scratch paths are ASCII, so the harness's ANSI conversion keeps them.
std::wstring unixPathOfScratch(const std::string& windowsPath) {
    return wideOf(unixPathOf(windowsPath));
}

} // namespace

std::wstring consoleExe() { return wideOf(windowsPathOf(MONTHWRIGHT_PAGES_EXE)); }

std::string utf8Of(const std::wstring& text) {
    // The first call only measures. With the length passed explicitly, no terminator is counted
    // and embedded nulls are kept. Empty text gives size 0 and so an empty result.
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                   0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &bytes[0], size,
                        nullptr, nullptr);
    return bytes;
}

std::string systemText(DWORD error) {
    wchar_t text[512];
    // Inserts such as %1 stay in the text as they are, because no arguments are passed for them.
    // An unknown code gives length 0 and so an empty string.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, text, 512, nullptr);
    while (length > 0 &&
           (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
        --length;
    return utf8Of(std::wstring(text, length));
}

ConsoleRun runConsole(const std::vector<std::wstring>& arguments,
                      const std::string& workingDirectory) {
    // Each argument brings its own leading blank, so with no arguments the command line is just
    // the quoted path.
    std::wstring argumentsText;
    for (const std::wstring& argument : arguments)
        argumentsText += L" " + quoted(argument);
    return runConsoleLine(argumentsText, workingDirectory);
}

ConsoleRun runConsoleLine(const std::wstring& argumentsText, const std::string& workingDirectory) {
    ConsoleRun run;
    ScratchFolder streams("console-streams");
    std::wstring outputPath = wideOf(streams.file("output")),
                 errorsPath = wideOf(streams.file("errors"));
    HANDLE output = inheritedFile(outputPath), errors = inheritedFile(errorsPath);
    // The program name passed to CreateProcessW is null, so the system takes the program from this
    // first quoted part. The buffer must be writable, as CreateProcessW may change it.
    std::wstring commandLine = quoted(consoleExe()) + argumentsText;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = output;
    startup.hStdError = errors;
    PROCESS_INFORMATION process;
    std::wstring directory = wideOf(workingDirectory);
    if (CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                       directory.empty() ? nullptr : directory.c_str(), &startup, &process)) {
        CloseHandle(process.hThread);
        // Check `finished` before trusting the exit code. It stays false both when the process
        // could not be started and when it had to be terminated after the timeout.
        run.finished = WaitForSingleObject(process.hProcess, kRunTimeoutMs) == WAIT_OBJECT_0;
        if (!run.finished) TerminateProcess(process.hProcess, 0xDEAD);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hProcess);
    }
    // These are this process's own handles, the child having inherited its own, so they are closed
    // whether or not the start succeeded. The files are read only after that.
    CloseHandle(output);
    CloseHandle(errors);
    run.output = readFile(outputPath);
    run.errors = readFile(errorsPath);
    return run;
}

HANDLE startConsole(const std::vector<std::wstring>& arguments, const std::string& workingDirectory,
                    bool shareConsole) {
    std::wstring commandLine = quoted(consoleExe());
    for (const std::wstring& argument : arguments)
        commandLine += L" " + quoted(argument);
    HANDLE null = inheritedFile(L"NUL");
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = null;
    startup.hStdError = null;
    PROCESS_INFORMATION process;
    std::wstring directory = wideOf(workingDirectory);
    BOOL started = CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE,
                                  CREATE_NEW_PROCESS_GROUP | (shareConsole ? 0 : CREATE_NO_WINDOW),
                                  nullptr, directory.c_str(), &startup, &process);
    CloseHandle(null);
    if (!started) return nullptr;
    CloseHandle(process.hThread);
    // The caller owns this handle and has to close it.
    return process.hProcess;
}

// Inside single quotes the shell takes every character literally except the quote itself, so each
// one closes the text, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::wstring shellQuoted(const std::wstring& text) {
    std::wstring result = L"'";
    for (wchar_t character : text)
        result += character == L'\'' ? std::wstring(L"'\\''") : std::wstring(1, character);
    return result + L"'";
}

// Wine cannot wait for a Unix process, so the shell leaves its status in a file, renamed
// into place once whole.
int runUnixShell(const std::wstring& script) {
    ScratchFolder status("console-status");
    std::wstring statusFile = unixPathOfScratch(status.file("status"));
    // Two layers of quoting: shellQuoted protects the paths from the shell, and quoted makes the
    // whole script one argument of sh. The script must not call exit itself, or the status would
    // not be written and the wait would run out.
    std::wstring line =
        L"/bin/sh -c " +
        quoted(script + L"\necho $? >" + shellQuoted(statusFile + L".part") + L" && mv " +
               shellQuoted(statusFile + L".part") + L" " + shellQuoted(statusFile));
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::string done = status.file("status");
    if (!waitFor([&] { return fileExists(done); }, kRunTimeoutMs)) return -1;
    return std::atoi(readFile(done).c_str());
}

ConsoleRun runConsoleInLocale(const std::string& unixLocale,
                              const std::vector<std::wstring>& arguments) {
    std::wstring locale = wideOf(unixLocale);
    // LC_ALL overrides LANG and the other LC_ variables inherited from the test's environment. The
    // name goes in unquoted, so it must hold no blanks or shell characters.
    return runConsoleAfter(L"export LANG=" + locale + L" LC_ALL=" + locale, arguments);
}

ConsoleRun runConsoleAfter(const std::wstring& setup, const std::vector<std::wstring>& arguments) {
    ConsoleRun run;
    ScratchFolder streams("console-streams");
    // The setup runs in the same shell as wine, so its exports and limits apply to the program,
    // and wine, as the last command, supplies the status. The path is passed in its Unix form
    // here, not in the Windows form of consoleExe.
    std::wstring script = setup + L"\nwine " + shellQuoted(wideOf(MONTHWRIGHT_PAGES_EXE));
    for (const std::wstring& argument : arguments)
        script += L" " + shellQuoted(argument);
    script += L" </dev/null >" + shellQuoted(unixPathOfScratch(streams.file("output"))) + L" 2>" +
              shellQuoted(unixPathOfScratch(streams.file("errors")));
    int status = runUnixShell(script);
    // A status of -1 means that no status came back; `finished` is then false and exitCode holds
    // 0xFFFFFFFF.
    run.finished = status >= 0;
    run.exitCode = static_cast<DWORD>(status);
    run.output = readFile(streams.file("output"));
    run.errors = readFile(streams.file("errors"));
    return run;
}
