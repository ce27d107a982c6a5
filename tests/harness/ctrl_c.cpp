// ctrl_c <milliseconds> <program> [arguments]: runs the program (each argument quoted as
// it is: none may end with a backslash or hold a quote) on this program's console, presses
// Ctrl+C on that console after the given time, as a user would, and exits with the
// program's exit code (255 when it could not be run). Started with a console of its own,
// it keeps the event away from the test; it ignores the event itself.
#include <cstdlib>
#include <string>

#include <windows.h>

int main(int argc, char** argv) {
    if (argc < 3) return 255;
    std::string commandLine;
    for (int at = 2; at < argc; ++at)
        commandLine += std::string(at > 2 ? " \"" : "\"") + argv[at] + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return 255;
    CloseHandle(process.hThread);
    SetConsoleCtrlHandler(nullptr, TRUE);
    Sleep(static_cast<DWORD>(std::atoi(argv[1])));
    GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 255;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
}
