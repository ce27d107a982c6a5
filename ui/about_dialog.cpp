#include "ui/about_dialog.h"

#include "res/resource.h"

AboutDialog::AboutDialog() : DialogWindow(IDD_ABOUT) {}

BOOL AboutDialog::handleMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result,
                                DWORD mapId) {
    if (mapId != 0) return FALSE;
    switch (message) {
    case WM_INITDIALOG: result = onInitDialog(); return TRUE;
    case WM_COMMAND: return onCommand(LOWORD(wParam), result);
    default: return FALSE;
    }
}

// A top-level pop-up's parent is its owner. When the owner is hidden or minimised, or
// there is none, the box goes to the middle of the work area.
LRESULT AboutDialog::onInitDialog() {
    placeCentred(GetParent(window));
    return TRUE; // the system focuses the OK button
}

// OK and Enter give IDOK; Escape and the close button IDCANCEL.
BOOL AboutDialog::onCommand(WORD id, LRESULT& result) {
    if (id != IDOK && id != IDCANCEL) return FALSE;
    EndDialog(window, id);
    result = 0;
    return TRUE;
}
