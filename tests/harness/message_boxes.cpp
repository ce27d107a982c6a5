/*
 * Recognises message boxes among the desktop's windows, reads their caption, text, owner and
 * system icon, and presses OK in them. A MessageBoxes object does this from a thread of its own
 * for as long as it lives, so that a test whose code opens a modal box isn't left waiting for a
 * user. The thread appends to a list that a critical section guards, and shown() copies that list.
 * The same reading functions also take a box of another process, where the icon has to be
 * recognised by its pixels.
 */
#include "tests/harness/message_boxes.h"

#include "tests/harness/windows_helpers.h"

namespace {

HWND findChild(HWND parent, const std::function<bool(HWND)>& wanted) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (wanted(child)) return child;
    return nullptr;
}

bool isIconControl(HWND window) {
    // The type is a number in the style's low bits, not a set of flags: SS_ICON is 3, which is
    // also SS_CENTER (1) | SS_RIGHT (2). Hence the mask and the comparison for equality.
    return classOf(window) == "Static" &&
           (GetWindowLongA(window, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

bool isTextControl(HWND window) {
    return classOf(window) == "Static" && !isIconControl(window) &&
           GetWindowTextLengthA(window) > 0;
}

} // namespace

bool isMessageBox(HWND window) {
    // "#32770" is the class of dialogs in general, so an IDOK control and a Static with text are
    // asked for too.
    return classOf(window) == "#32770" && GetDlgItem(window, IDOK) &&
           findChild(window, isTextControl);
}

bool pressOkAndWait(HWND box) {
    // Posted, not sent: the call returns without waiting for the box's thread to handle the click,
    // and the wait below watches for the window to be gone.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return waitFor([box] { return !IsWindow(box); });
}

namespace {

// The pixels of a screen rectangle, or of an icon drawn on a background of one colour.
class Pixels {
public:
    Pixels(int width, int height) : width(width), height(height) {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        // Compatible with the screen, not with `dc`: a new memory DC holds a monochrome bitmap,
        // and one made to match it would lose the colours.
        bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        previous = SelectObject(dc, bitmap);
    }
    ~Pixels() {
        // A bitmap can't be deleted while it is selected into a DC, so the previous one goes back
        // first.
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    void copyScreen(const RECT& rect) {
        HDC screen = GetDC(nullptr);
        BitBlt(dc, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    }
    void drawIcon(HICON icon, COLORREF background) {
        HBRUSH brush = CreateSolidBrush(background);
        RECT all = {0, 0, width, height};
        // The icon's transparent parts let this colour through, as they do in the box.
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
    }
    COLORREF at(int x, int y) const { return GetPixel(dc, x, y); }
    bool sameAs(const Pixels& other) const {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) != other.at(x, y)) return false;
        return true;
    }

private:
    int width, height;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
};

} // namespace

namespace {

struct SystemIcon {
    LPCSTR icon;
    UINT flag;
};
const SystemIcon kSystemIcons[] = {{IDI_HAND, MB_ICONERROR},
                                   {IDI_ASTERISK, MB_ICONINFORMATION},
                                   {IDI_EXCLAMATION, MB_ICONWARNING},
                                   {IDI_QUESTION, MB_ICONQUESTION}};

// System icons are shared within a process: the box shows the very handle LoadIcon gives.
UINT iconByHandle(HWND iconControl) {
    auto shown = reinterpret_cast<HICON>(SendMessageA(iconControl, STM_GETICON, 0, 0));
    for (const SystemIcon& candidate : kSystemIcons)
        if (LoadIconA(nullptr, candidate.icon) == shown) return candidate.flag;
    return 0;
}

// Another process's icon handle means nothing here; its pixels on the screen do.
UINT iconByPixels(HWND iconControl) {
    RECT rect;
    if (!GetWindowRect(iconControl, &rect)) return 0;
    int width = GetSystemMetrics(SM_CXICON), height = GetSystemMetrics(SM_CYICON);
    UINT found = 0;
    // The box may still be painting: look again for a little while.
    waitFor(
        [&] {
            Pixels shown(width, height);
            shown.copyScreen(rect);
            for (const SystemIcon& candidate : kSystemIcons) {
                Pixels expected(width, height);
                // The top left pixel is taken as the box's background, so the icon must be
                // transparent there for a match.
                expected.drawIcon(LoadIconA(nullptr, candidate.icon), shown.at(0, 0));
                if (expected.sameAs(shown)) {
                    found = candidate.flag;
                    return true;
                }
            }
            return false;
        },
        2000);
    return found;
}

} // namespace

UINT systemIconShownBy(HWND iconControl) {
    if (!iconControl) return 0;
    DWORD processId = 0;
    GetWindowThreadProcessId(iconControl, &processId);
    return processId == GetCurrentProcessId() ? iconByHandle(iconControl)
                                              : iconByPixels(iconControl);
}

std::string messageTextOf(HWND box) { return textOf(findChild(box, isTextControl)); }

ShownMessage readMessageBox(HWND box) {
    ShownMessage message;
    char caption[256] = "";
    GetWindowTextA(box, caption, sizeof caption);
    message.caption = caption;
    message.text = messageTextOf(box);
    message.owner = GetWindow(box, GW_OWNER);
    message.icon = systemIconShownBy(findChild(box, isIconControl));
    return message;
}

namespace {

struct BoxSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK findBox(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<BoxSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window) && isMessageBox(window)) {
        search->found = window;
        // FALSE ends the enumeration at the first match; further boxes wait for later rounds.
        return FALSE;
    }
    return TRUE;
}

} // namespace

MessageBoxes::MessageBoxes() {
    InitializeCriticalSection(&lock);
    stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Last, because the thread uses `lock` and `stop` as soon as it runs.
    thread = CreateThread(nullptr, 0, watch, this, 0, nullptr);
}

MessageBoxes::~MessageBoxes() {
    SetEvent(stop);
    // The thread may be in the middle of answering a box; what it uses is released only after it
    // has ended.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    CloseHandle(stop);
    DeleteCriticalSection(&lock);
}

std::vector<ShownMessage> MessageBoxes::shown() {
    EnterCriticalSection(&lock);
    std::vector<ShownMessage> copy = messages;
    LeaveCriticalSection(&lock);
    return copy;
}

DWORD WINAPI MessageBoxes::watch(void* self) {
    auto* boxes = static_cast<MessageBoxes*>(self);
    // The wait is both the 5 ms pause between rounds and the test for the end.
    while (WaitForSingleObject(boxes->stop, 5) == WAIT_TIMEOUT)
        boxes->answerOpenBoxes();
    return 0;
}

void MessageBoxes::answerOpenBoxes() {
    BoxSearch search = {GetCurrentProcessId(), nullptr};
    EnumWindows(findBox, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return;
    ShownMessage message = readMessageBox(search.found);
    EnterCriticalSection(&lock);
    // Recorded before OK is pressed, so that the message is already in shown() when the code that
    // opened the box continues.
    messages.push_back(message);
    LeaveCriticalSection(&lock);
    pressOkAndWait(search.found);
}
