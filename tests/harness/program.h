// Program: the real Monthwright.exe started in a process of its own and driven from
// outside, as a user would: its window found, its fields read and set, its buttons
// pressed, its message boxes read and answered, its exit code taken. Whatever happens in
// a test, the process is ended when the object goes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <windows.h>

#include "tests/harness/message_boxes.h"

struct Launch {
    std::string arguments;      // the command line after the program's name
    bool useShowWindow = false; // STARTF_USESHOWWINDOW with showWindow
    WORD showWindow = SW_SHOWNORMAL;
    std::string workingDirectory;         // empty: the caller's own
    std::vector<std::string> environment; // NAME=value, replacing or adding to the caller's
    std::string executable;               // empty: the Monthwright.exe of this build
    // A Unix locale such as "ja_JP.UTF-8" to run under; empty: the caller's. Such a launch
    // takes only the executable and the arguments.
    std::string unixLocale;
};

// Another executable started the same way, such as a copy of the program or a yardstick.
inline Launch launchOf(std::string executable) {
    Launch launch;
    launch.executable = std::move(executable);
    return launch;
}

// The Monthwright.exe of this build, as a Windows path.
std::string programPath();

// `launch` under a Unix locale such as "ja_JP.UTF-8": Wine takes the ANSI code page and
// the user's locale from it, if the system has generated it (tools/setup.sh does).
inline Launch inLocale(std::string locale, Launch launch = {}) {
    launch.unixLocale = std::move(locale);
    return launch;
}

struct LocaleSeen {
    UINT codePage; // GetACP
    LCID locale;   // GetUserDefaultLCID
};
// What a program started with `launch`'s environment runs under; zeros when the probe gave
// no answer. (A locale that the system has not generated gives Wine's default instead.)
LocaleSeen localeSeenBy(const Launch& launch);

class Program {
public:
    explicit Program(const Launch& launch = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return process != nullptr; }
    bool running() const;

    // The main window: the top-level dialog captioned "Monthwright" that has no owner
    // (its message boxes have the same caption). Null when none came in time.
    HWND waitForMainWindow(bool mustBeVisible = true);
    HWND window() const { return mainWindow; }
    HWND control(int id) const { return GetDlgItem(mainWindow, id); }
    // Every top-level window of the process, visible or not.
    std::vector<HWND> topLevelWindows() const;

    std::string text(int controlId) const;
    void setText(int controlId, const std::string& text) const;
    // Wide, for characters that the ANSI code page may not hold.
    void setText(int controlId, const std::wstring& text) const;
    // The Start day box: its selected index (CB_ERR for none) and its items.
    int selectedDay() const;
    void selectDay(int index) const;
    std::vector<std::string> dayItems() const;
    // Clicks a button as the mouse would, through the button itself.
    void press(int buttonId) const;
    // WM_COMMAND or WM_SYSCOMMAND sent to the main window; false when the call did not
    // return in time, as when the command opened a modal box.
    bool sendCommand(WORD id, WORD notifyCode) const;
    bool sendSysCommand(WPARAM command) const;
    // True once the program's thread has answered a sent message, which it does only from
    // its message loop or from the loop of a box that it shows.
    bool respond() const;

    // A visible window of the process owned by the main window, by its caption.
    HWND ownedWindow(const char* caption) const;
    HWND waitForOwnedWindow(const char* caption) const;
    HWND messageBox() const;
    HWND waitForMessageBox() const;
    // Waits for a message box, reads it and presses its OK button. An empty text when none
    // came.
    ShownMessage answerMessageBox() const;
    HWND aboutBox() const { return ownedWindow("About Monthwright"); }
    HWND waitForAboutBox() const { return waitForOwnedWindow("About Monthwright"); }

    // A menu of the program's is open on the screen, such as its system menu.
    bool menuOpen() const;

    // Makes the main window the foreground window, which the keyboard goes to, and waits
    // until the program has taken that in.
    bool bringToFront() const;
    // The control with the keyboard focus, by id; a combo box's edit counts as the box.
    int focusedControl() const;

    // True when the process ended in time; its code is then in exitCode().
    bool waitForExit();
    DWORD exitCode() const;

private:
    void startInUnixLocale(const Launch& launch, const std::string& executable);
    void adopt(HANDLE started, DWORD startedId);

    HANDLE process = nullptr;
    HANDLE job = nullptr;
    DWORD id = 0;
    HWND mainWindow = nullptr;
};
