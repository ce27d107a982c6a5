#include "frame/dialog_window.h"

#include "frame/app_module.h"

namespace {

// Messages whose result the dialog procedure returns itself; for all others it goes
// through DWL_MSGRESULT and the procedure returns TRUE.
bool isDirectResult(UINT message) {
    switch (message) {
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_COMPAREITEM:
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return true;
    default: return false;
    }
}

} // namespace

DialogWindow::ObjectProcedure DialogWindow::dialogProcedure() { return objectProcedure; }

void DialogWindow::finalMessage(HWND /*window*/) {}

HWND DialogWindow::createModeless(HWND owner, LPARAM initParam) {
    gAppModule.pushCreationRecord(&creation, this);
    HWND created = CreateDialogParamA(gAppModule.resourceInstance, MAKEINTRESOURCEA(templateId),
                                      owner, bindingProcedure, initParam);
    gAppModule.dropCreationRecord(&creation);
    // Also null when binding failed, or the window is already gone again.
    if (created && window != created) {
        DestroyWindow(created);
        return nullptr;
    }
    return created;
}

INT_PTR DialogWindow::runModal(HWND owner, LPARAM initParam) {
    gAppModule.pushCreationRecord(&creation, this);
    INT_PTR result = DialogBoxParamA(gAppModule.resourceInstance, MAKEINTRESOURCEA(templateId),
                                     owner, bindingProcedure, initParam);
    gAppModule.dropCreationRecord(&creation);
    return result;
}

INT_PTR CALLBACK DialogWindow::bindingProcedure(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    DialogWindow* object = gAppModule.takeCreationRecord();
    if (!object) return 0; // no creation of this thread is waiting: nothing to bind
    object->bindTo(window);
    if (!object->stub) {
        // Without memory for its stub the dialog cannot be served: end it at once.
        object->window = nullptr;
        DestroyWindow(window);
        return 0;
    }
    auto* procedure = reinterpret_cast<DLGPROC>(reinterpret_cast<void*>(object->stub));
    return procedure(window, message, wParam, lParam);
}

void DialogWindow::bindTo(HWND newWindow) {
    window = newWindow;
    stub = createDispatchStub(this, reinterpret_cast<const void*>(dialogProcedure()));
    if (stub) SetWindowLongA(window, DWL_DLGPROC, reinterpret_cast<LONG>(stub));
}

INT_PTR CALLBACK DialogWindow::objectProcedure(DialogWindow* object, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    MSG* previous = object->messageInProgress;
    MSG current = {object->window, message, wParam, lParam, 0, {0, 0}};
    object->messageInProgress = &current;
    LRESULT result = 0;
    BOOL handled = object->handleMessage(object->window, message, wParam, lParam, result, 0);
    // Restored before anything else, so that a nested dispatch leaves it right.
    object->messageInProgress = previous;
    return object->answer(message, handled, result);
}

LRESULT DialogWindow::answer(UINT message, BOOL handled, LRESULT result) {
    // WM_NCDESTROY is tested twice on purpose: the stub is released whether or not the
    // table handled it, but the binding ends only when the table left it unhandled.
    if (message == WM_NCDESTROY) {
        // The window's last message: its stub is not called again.
        releaseDispatchStub(stub);
        stub = nullptr;
    }
    if (handled) {
        if (isDirectResult(message)) return result;
        // After the table destroyed the window, `window` is null and this does nothing.
        SetWindowLongA(window, DWL_MSGRESULT, result);
        return TRUE;
    }
    if (message == WM_NCDESTROY) {
        HWND old = window;
        window = nullptr;
        finalMessage(old);
    }
    return FALSE;
}
