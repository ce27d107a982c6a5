#include "frame/window_ref.h"

#include "frame/centring.h"

namespace {

Box boxOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

bool isShownNormally(HWND window) {
    LONG style = GetWindowLongA(window, GWL_STYLE);
    return (style & WS_VISIBLE) && !(style & WS_MINIMIZE);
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
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &areaRect, 0);
        if (reference)
            GetWindowRect(reference, &centreRect);
        else
            centreRect = areaRect;
    }

    Position position = centredPosition(boxOf(windowRect), boxOf(centreRect), boxOf(areaRect));
    return SetWindowPos(window, nullptr, position.x, position.y, -1, -1,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
