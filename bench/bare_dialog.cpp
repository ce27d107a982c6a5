// The least program that shows Monthwright's main dialog: its template, a plain dialog
// procedure and a plain message loop. The start-up, idle and size figures set
// Monthwright.exe beside it (and beside the fair anchor, which also opens as Monthwright
// does). Closing the window ends it with 2, as Monthwright does.
#include <windows.h>

#include "frame/program_start.h"
#include "res/resource.h"

namespace {

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        DestroyWindow(dialog);
        PostQuitMessage(LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

} // namespace

int runProgram(HINSTANCE instance, int showCommand) {
    HWND dialog =
        CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, dialogProcedure, 0);
    if (!dialog) return 0;
    ShowWindow(dialog, showCommand);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
