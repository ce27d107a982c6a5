#include "frame/message_loop.h"

namespace {

// Repaints, mouse movement and the system's internal timer come all the time without
// anything having been done; they do not earn another idle pass.
bool keepsIdleOff(UINT message) {
    switch (message) {
    case WM_PAINT:
    case WM_NCMOUSEMOVE:
    case 0x0118: // system-internal timer, no public name
    case WM_MOUSEMOVE: return true;
    default: return false;
    }
}

} // namespace

MessageLoop::~MessageLoop() {
    idleHandlers.clear();
    filters.clear();
}

bool MessageLoop::addFilter(MessageFilter* filter) { return filters.append(filter); }

bool MessageLoop::addIdleHandler(IdleHandler* handler) { return idleHandlers.append(handler); }

int MessageLoop::pumpMessages() {
    bool idleEnabled = true;
    int idleCount = 0;
    for (;;) {
        // Only idle work asks whether a message waits; once it is off, the loop just waits.
        // (Under Wine a peek that finds nothing costs a trip to the server and a yield, at
        // every blink of the caret.)
        while (idleEnabled && !PeekMessageA(&currentMessage, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!runIdleHandlers(idleCount++)) idleEnabled = false;
        }
        BOOL got = GetMessageA(&currentMessage, nullptr, 0, 0);
        if (got == -1) continue;
        if (got == 0) return static_cast<int>(currentMessage.wParam);
        // Filters come first: IsDialogMessage must see the raw key messages (Tab, Enter,
        // Esc) before TranslateMessage makes WM_CHAR of them, and as it dispatches what it
        // takes, a message a filter has handled must not be dispatched a second time.
        if (!runFilters(&currentMessage)) {
            TranslateMessage(&currentMessage);
            DispatchMessageA(&currentMessage);
        }
        if (!keepsIdleOff(currentMessage.message)) {
            idleEnabled = true;
            idleCount = 0;
        }
    }
}

BOOL MessageLoop::runFilters(MSG* message) {
    // The filter added last is asked first; the first that claims the message ends it.
    for (int index = filters.count - 1; index >= 0; --index) {
        MessageFilter* filter = filters[index];
        if (filter && filter->filterMessage(message)) return TRUE;
    }
    return FALSE;
}

BOOL MessageLoop::runIdleHandlers(int /*idleCount*/) {
    // The count is read on every step: a handler may add another.
    for (int index = 0; index < idleHandlers.count; ++index) {
        if (IdleHandler* handler = idleHandlers[index]) handler->doIdleWork();
    }
    return FALSE;
}
