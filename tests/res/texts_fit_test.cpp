// The texts of both dialogs fit their controls in the dialogs' own font. Nothing but a
// look at the dialog shows a label that wraps past its height or a caption wider than
// its button: the text is just cut off. The test links the program's resource script.
#include <windows.h>

#include <gtest/gtest.h>

#include "res/resource.h"

namespace {

INT_PTR CALLBACK noHandling(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

BOOL CALLBACK checkText(HWND control, LPARAM checked) {
    char className[16];
    GetClassNameA(control, className, sizeof className);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const bool isStatic = lstrcmpiA(className, "Static") == 0;
    const bool isButton = lstrcmpiA(className, "Button") == 0;
    if (!(isStatic || isButton) || (isStatic && (style & SS_TYPEMASK) == SS_ICON)) return TRUE;

    char text[256];
    GetWindowTextA(control, text, sizeof text);
    RECT room;
    GetClientRect(control, &room);
    // A push button draws its caption inside its bevel and, as the default button, a frame.
    if (isButton)
        InflateRect(&room, -2 * GetSystemMetrics(SM_CXEDGE), -2 * GetSystemMetrics(SM_CYEDGE));

    HDC dc = GetDC(control);
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0));
    HGDIOBJ previous = SelectObject(dc, font);
    // Measured as the controls draw: an ampersand takes no room, a label wraps at spaces.
    RECT needed = {0, 0, room.right - room.left, 0};
    DrawTextA(dc, text, -1, &needed, DT_CALCRECT | (isStatic ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, previous);
    ReleaseDC(control, dc);

    EXPECT_LE(needed.right, room.right - room.left) << "width of \"" << text << '"';
    EXPECT_LE(needed.bottom, room.bottom - room.top) << "height of \"" << text << '"';
    ++*reinterpret_cast<int*>(checked);
    return TRUE;
}

// Creates the dialog hidden and checks each of its labels and buttons.
void expectTextsFit(int templateId, int labelsAndButtons) {
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId),
                                     nullptr, noHandling, 0);
    ASSERT_NE(dialog, nullptr);
    int checked = 0;
    EnumChildWindows(dialog, checkText, reinterpret_cast<LPARAM>(&checked));
    DestroyWindow(dialog);
    EXPECT_EQ(checked, labelsAndButtons);
}

TEST(DialogTexts, FitTheControlsOfTheMainDialog) { expectTextsFit(IDD_MAIN, 5); }

TEST(DialogTexts, FitTheControlsOfTheAboutBox) { expectTextsFit(IDD_ABOUT, 3); }

} // namespace
