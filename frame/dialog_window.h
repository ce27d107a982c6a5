// DialogWindow: the base of the program's dialogs. It creates a dialog from a template,
// binds the new window to its object at the window's first message, and from then on
// routes every message through the object's DispatchStub to its message table,
// handleMessage, turning the table's answer into what the dialog manager expects.
//
// Use:
//   1. Derive, pass the template id to the constructor, and write handleMessage: answer
//      TRUE only after storing the result, FALSE to leave a message to the system.
//   2. Keep the object at one address, and alive, from createModeless or runModal until
//      its window has received WM_NCDESTROY.
//   3. When WM_NCDESTROY goes unhandled, `window` becomes null and finalMessage is called
//      with the former handle.
#pragma once

#include "frame/creation_record.h"
#include "frame/dispatch_stub.h"
#include "frame/window_ref.h"
#include "frame/windows_services.h"

class DialogWindow : public WindowRef {
public:
    // The procedure behind the stub: Windows' dialog-procedure form with the object in
    // place of the window handle.
    using ObjectProcedure = INT_PTR(CALLBACK*)(DialogWindow* object, UINT message, WPARAM wParam,
                                               LPARAM lParam);

    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // The dialog's message table. `mapId` is always 0 from dispatch; tables answer FALSE
    // for any other.
    virtual BOOL handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                               LRESULT& result, DWORD mapId) = 0;
    virtual ObjectProcedure dialogProcedure();
    virtual void finalMessage(HWND window);

    // The new window, already bound; null when it could not be created.
    HWND createModeless(HWND owner, LPARAM initParam);
    // Returns what the dialog gave EndDialog, or the system's failure value.
    INT_PTR runModal(HWND owner, LPARAM initParam);

    // The binding's own parts, public only so that the frame's tests can check the binding
    // and the stub from outside; derived classes leave them alone.
    //   bindingProcedure   handed to Windows as the new dialog's procedure; serves its
    //                      first message only
    //   objectProcedure    where the stub jumps (the default dialogProcedure)
    static INT_PTR CALLBACK bindingProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam);
    static INT_PTR CALLBACK objectProcedure(DialogWindow* object, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    CreationRecord creation;      // in the module's creation list until the first message
    DispatchStub* stub = nullptr; // this window's procedure while it is bound

    // For derived classes to read.
    MSG* messageInProgress = nullptr; // the message the table is handling, null outside
    const WORD templateId;

protected:
    explicit DialogWindow(WORD templateId) : templateId(templateId) {}
    ~DialogWindow() = default;

private:
    void bindTo(HWND newWindow);
    LRESULT answer(UINT message, BOOL handled, LRESULT result);
};
