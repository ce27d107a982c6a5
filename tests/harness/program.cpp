#include "tests/harness/program.h"

#include <cstring>
#include <set>
#include <sstream>

#include <tlhelp32.h>

#include "res/resource.h"
#include "tests/harness/windows_helpers.h"

namespace {

// Starting the first program of a run may take a few seconds; anything else far less.
constexpr DWORD kStartTimeoutMs = 10000;
// Wine started anew from a Unix shell, as the console tests' runs are, on a busy machine.
constexpr DWORD kUnixStartTimeoutMs = 30000;
constexpr DWORD kTimeoutMs = 5000;
// A command that opens a modal box returns only when the box closes: how long a sent
// command is waited for before that is taken as the answer.
constexpr DWORD kCommandTimeoutMs = 3000;

std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=', 1)); }

// The caller's environment with the launch's entries in place of those of the same name.
std::string environmentBlock(const std::vector<std::string>& overrides) {
    std::vector<std::string> entries;
    char* inherited = GetEnvironmentStringsA();
    for (const char* entry = inherited; *entry; entry += std::strlen(entry) + 1) {
        bool replaced = false;
        for (const std::string& override : overrides)
            replaced = replaced || lstrcmpiA(nameOf(entry).c_str(), nameOf(override).c_str()) == 0;
        if (!replaced) entries.push_back(entry);
    }
    FreeEnvironmentStringsA(inherited);
    entries.insert(entries.end(), overrides.begin(), overrides.end());
    std::string block;
    for (const std::string& entry : entries)
        block += entry + '\0';
    return block + '\0';
}

struct WindowSearch {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId) search->found.push_back(window);
    return TRUE;
}

// The ids of the running processes of an executable, by its file name.
std::set<DWORD> processesOf(const std::string& executable) {
    std::string name = executable.substr(executable.find_last_of("\\/") + 1);
    std::set<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return ids;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (lstrcmpiA(entry.szExeFile, name.c_str()) == 0) ids.insert(entry.th32ProcessID);
    CloseHandle(snapshot);
    return ids;
}

// The Unix command that starts a Windows program under a launch's Unix locale: see
// Program::startInUnixLocale.
std::string unixLocaleCommand(const Launch& launch, const std::string& executable) {
    return "/usr/bin/env LANG=" + launch.unixLocale + " LC_ALL=" + launch.unixLocale + " wine \"" +
           unixPathOf(executable) + "\" " + launch.arguments;
}

} // namespace

// CMake gives the Unix path; the program's copies and CreateProcess want a Windows one.
std::string programPath() { return windowsPathOf(MONTHWRIGHT_EXE); }

// Waits for the probe's answer itself, however short its life. The answer counts once it
// reads whole: under Wine the file's name can be listed a moment before it opens.
LocaleSeen localeSeenBy(const Launch& launch) {
    ScratchFolder scratch("locale");
    std::string answer = scratch.file("seen.txt");
    Launch probe = launch;
    probe.executable = executableDirectory() + "report_locale.exe";
    probe.arguments = "\"" + answer + "\"";
    std::string seen;
    auto answered = [&] {
        seen = readFile(answer);
        return !seen.empty() && seen.back() == '\n';
    };
    if (probe.unixLocale.empty()) {
        Program program(probe);
        waitFor(answered, kStartTimeoutMs);
    } else {
        runUnixCommand(unixLocaleCommand(probe, probe.executable), answered, kUnixStartTimeoutMs);
    }
    unsigned codePage = 0;
    unsigned long locale = 0;
    std::istringstream(seen) >> codePage >> locale;
    return {codePage, static_cast<LCID>(locale)};
}

Program::Program(const Launch& launch) {
    std::string executable = launch.executable.empty() ? programPath() : launch.executable;
    // A job that ends the program with its caller, should the caller itself die.
    job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    if (!launch.unixLocale.empty()) {
        startInUnixLocale(launch, executable);
        return;
    }
    std::string commandLine = "\"" + executable + "\"";
    if (!launch.arguments.empty()) commandLine += " " + launch.arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (launch.useShowWindow) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = launch.showWindow;
    }
    std::string environment;
    if (!launch.environment.empty()) environment = environmentBlock(launch.environment);
    PROCESS_INFORMATION started;
    if (!CreateProcessA(executable.c_str(), &commandLine[0], nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED, environment.empty() ? nullptr : &environment[0],
                        launch.workingDirectory.empty() ? nullptr : launch.workingDirectory.c_str(),
                        &startup, &started))
        return;
    adopt(started.hProcess, started.dwProcessId);
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);
}

// Wine gives a process the code page and locale of the Unix environment that `wine` was
// started in; LANG in a Windows environment block changes neither. So a Unix `env` sets
// them and starts Wine, and the new process is then found among the running ones.
void Program::startInUnixLocale(const Launch& launch, const std::string& executable) {
    std::set<DWORD> before = processesOf(executable);
    std::string commandLine = unixLocaleCommand(launch, executable);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    DWORD found = 0;
    waitFor(
        [&] {
            for (DWORD candidate : processesOf(executable))
                if (!before.count(candidate)) found = candidate;
            return found != 0;
        },
        kStartTimeoutMs);
    HANDLE opened = found ? OpenProcess(PROCESS_ALL_ACCESS, FALSE, found) : nullptr;
    if (opened) adopt(opened, found);
}

void Program::adopt(HANDLE started, DWORD startedId) {
    AssignProcessToJobObject(job, started);
    process = started;
    id = startedId;
}

Program::~Program() {
    if (process) {
        if (running()) {
            TerminateProcess(process, 0xDEAD);
            WaitForSingleObject(process, kTimeoutMs);
        }
        CloseHandle(process);
    }
    if (job) CloseHandle(job);
}

bool Program::running() const { return process && WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

HWND Program::waitForMainWindow(bool mustBeVisible) {
    waitFor(
        [&] {
            for (HWND candidate : topLevelWindows())
                if (classOf(candidate) == "#32770" && textOf(candidate) == "Monthwright" &&
                    !GetWindow(candidate, GW_OWNER) &&
                    (!mustBeVisible || IsWindowVisible(candidate))) {
                    mainWindow = candidate;
                    return true;
                }
            return !running();
        },
        kStartTimeoutMs);
    return mainWindow;
}

std::vector<HWND> Program::topLevelWindows() const {
    WindowSearch search = {id, {}};
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string Program::text(int controlId) const { return textOf(control(controlId)); }

void Program::setText(int controlId, const std::string& text) const {
    DWORD_PTR result;
    SendMessageTimeoutA(control(controlId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                        SMTO_ABORTIFHUNG, kTimeoutMs, &result);
}

void Program::setText(int controlId, const std::wstring& text) const {
    DWORD_PTR result;
    SendMessageTimeoutW(control(controlId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                        SMTO_ABORTIFHUNG, kTimeoutMs, &result);
}

int Program::selectedDay() const {
    DWORD_PTR selected = CB_ERR;
    SendMessageTimeoutA(control(IDC_START_DAY), CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs,
                        &selected);
    return static_cast<int>(selected);
}

void Program::selectDay(int index) const {
    DWORD_PTR result;
    SendMessageTimeoutA(control(IDC_START_DAY), CB_SETCURSEL, index, 0, SMTO_ABORTIFHUNG,
                        kTimeoutMs, &result);
}

// Wine hands an item's text across processes correctly only to the wide form.
std::vector<std::string> Program::dayItems() const {
    std::vector<std::string> items;
    HWND box = control(IDC_START_DAY);
    DWORD_PTR count = 0;
    SendMessageTimeoutA(box, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &count);
    for (int index = 0; index < static_cast<int>(count); ++index) {
        wchar_t item[64] = L"";
        DWORD_PTR length;
        SendMessageTimeoutW(box, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item),
                            SMTO_ABORTIFHUNG, kTimeoutMs, &length);
        char narrow[64];
        WideCharToMultiByte(CP_ACP, 0, item, -1, narrow, sizeof narrow, nullptr, nullptr);
        items.push_back(narrow);
    }
    return items;
}

void Program::press(int buttonId) const { PostMessageA(control(buttonId), BM_CLICK, 0, 0); }

bool Program::sendCommand(WORD commandId, WORD notifyCode) const {
    DWORD_PTR result;
    return SendMessageTimeoutA(mainWindow, WM_COMMAND, MAKEWPARAM(commandId, notifyCode), 0,
                               SMTO_NORMAL, kCommandTimeoutMs, &result) != 0;
}

bool Program::sendSysCommand(WPARAM command) const {
    DWORD_PTR result;
    return SendMessageTimeoutA(mainWindow, WM_SYSCOMMAND, command, 0, SMTO_NORMAL,
                               kCommandTimeoutMs, &result) != 0;
}

bool Program::respond() const {
    DWORD_PTR result;
    return SendMessageTimeoutA(mainWindow, WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &result) != 0;
}

HWND Program::ownedWindow(const char* caption) const {
    for (HWND candidate : topLevelWindows())
        if (IsWindowVisible(candidate) && GetWindow(candidate, GW_OWNER) == mainWindow &&
            classOf(candidate) == "#32770" && textOf(candidate) == caption)
            return candidate;
    return nullptr;
}

HWND Program::waitForOwnedWindow(const char* caption) const {
    HWND found = nullptr;
    waitFor([&] { return (found = ownedWindow(caption)) != nullptr || !running(); }, kTimeoutMs);
    return found;
}

// The About box is a dialog with texts and an OK button too: the caption tells them apart.
HWND Program::messageBox() const {
    HWND box = ownedWindow("Monthwright");
    return box && isMessageBox(box) ? box : nullptr;
}

HWND Program::waitForMessageBox() const {
    HWND found = nullptr;
    waitFor([&] { return (found = messageBox()) != nullptr || !running(); }, kTimeoutMs);
    return found;
}

ShownMessage Program::answerMessageBox() const {
    HWND box = waitForMessageBox();
    if (!box) return {};
    ShownMessage message = readMessageBox(box);
    pressOkAndWait(box);
    return message;
}

bool Program::menuOpen() const {
    for (HWND window : topLevelWindows())
        if (IsWindowVisible(window) && classOf(window) == "#32768") return true;
    return false;
}

// The system makes it the foreground window at once, and tells the program, which takes
// the activation in (its dialog manager sets the focus again) when it next reads its
// messages: once it has answered a message sent after that, the keys pressed go to the
// focus the program has settled on.
bool Program::bringToFront() const {
    SetForegroundWindow(mainWindow);
    return waitFor([&] { return GetForegroundWindow() == mainWindow; }) && respond();
}

int Program::focusedControl() const {
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(mainWindow, nullptr), &thread) ||
        !thread.hwndFocus)
        return 0;
    HWND focus = thread.hwndFocus;
    HWND parent = GetParent(focus);
    if (parent != mainWindow && classOf(parent) == "ComboBox") focus = parent;
    return GetDlgCtrlID(focus);
}

bool Program::waitForExit() {
    return process && WaitForSingleObject(process, kStartTimeoutMs) == WAIT_OBJECT_0;
}

DWORD Program::exitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process, &code);
    return code;
}
