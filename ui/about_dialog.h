// AboutDialog: the modal About box, with the program's icon, a credit line, a notice and
// an OK button. It centres itself on the window that owns it.
#pragma once

#include "frame/dialog_window.h"
#include "frame/windows_services.h"

class AboutDialog : public DialogWindow {
public:
    AboutDialog();

    BOOL handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                       DWORD mapId) override;

private:
    LRESULT onInitDialog();
    BOOL onCommand(WORD id, LRESULT& result);
};
