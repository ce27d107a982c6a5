// WindowRef: a window handle with the window operations the dialogs share.
#pragma once

#include "frame/windows_services.h"

class WindowRef {
public:
    // Moves the window, without resizing or activating it, so that it is centred on
    // `reference`: by default its parent when it is a child, else its owner. A top-level
    // window whose reference is missing, hidden or minimised is centred on the work area
    // of its own monitor. The result is then kept inside the parent's client area, or the
    // work area of the monitor that holds the reference (else the window).
    BOOL placeCentred(HWND reference);

    HWND window = nullptr;
};
