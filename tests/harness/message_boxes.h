// MessageBoxes: answers the message boxes a test makes its own process show, and keeps
// what each one said. While it exists, a thread of its own finds every message box of the
// process, records it and presses its OK button.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

struct ShownMessage {
    std::string caption;
    std::string text;
    HWND owner;
    UINT icon; // MB_ICONERROR, MB_ICONINFORMATION, MB_ICONWARNING, MB_ICONQUESTION or 0
};

class MessageBoxes {
public:
    MessageBoxes();
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    // The boxes answered so far, oldest first.
    std::vector<ShownMessage> shown();

private:
    static DWORD WINAPI watch(void* self);
    void answerOpenBoxes();

    CRITICAL_SECTION lock;
    std::vector<ShownMessage> messages;
    HANDLE stop;
    HANDLE thread;
};

// What a message box shows, read from its controls; `box` may belong to another process.
ShownMessage readMessageBox(HWND box);
// Its text alone, which is quicker: the icon is told by its pixels on the screen.
std::string messageTextOf(HWND box);

// A dialog-class window with a static text and an OK button: what MessageBoxA shows.
bool isMessageBox(HWND window);
// Presses the box's OK button and waits until the box is gone.
bool pressOkAndWait(HWND box);
// Which system icon an icon control shows: MB_ICONERROR, MB_ICONINFORMATION,
// MB_ICONWARNING, MB_ICONQUESTION, or 0 when none matches. For another process's control
// it compares the pixels on the screen, so the icon must be on the screen.
UINT systemIconShownBy(HWND iconControl);
