#include "frame/window_ref.h"

#include "frame/centring.h"

namespace {

Box boxOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

bool isShownNormally(HWND window) {
    LONG style = GetWindowLongA(window, GWL_STYLE);
    return (style & WS_VISIBLE) && !(style & WS_MINIMIZE);
}

// The work area of the monitor that holds `window`, or of the nearest one when none does:
// a box over a window on a second monitor stays on that monitor.
RECT workAreaOf(HWND window) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return monitor.rcWork;
    RECT area = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

} // namespace

BOOL WindowRef::placeCentred(HWND reference) {
    LONG style = GetWindowLongA(window, GWL_STYLE);
    bool isChild = style & WS_CHILD;
    if (!reference) reference = isChild ? GetParent(window) : GetWindow(window, GW_OWNER);

    RECT windowRect = {};
    GetWindowRect(window, &windowRect);
    RECT areaRect = {};
    RECT centreRect = {};
    if (isChild) {
        // A child is placed in its parent's client coordinates.
        HWND parent = GetParent(window);
        GetClientRect(parent, &areaRect);
        GetClientRect(reference, &centreRect);
        MapWindowPoints(reference, parent, reinterpret_cast<POINT*>(&centreRect), 2);
    } else {
        if (reference && !isShownNormally(reference)) reference = nullptr;
        // Without a reference, the monitor the window itself is on.
        areaRect = workAreaOf(reference ? reference : window);
        if (reference)
            GetWindowRect(reference, &centreRect);
        else
            centreRect = areaRect;
    }

    Position position = centredPosition(boxOf(windowRect), boxOf(centreRect), boxOf(areaRect));
    return SetWindowPos(window, nullptr, position.x, position.y, -1, -1,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
