// CreationRecord: one dialog creation under way, waiting for the new window's first
// message to bind the window to its object. It lives inside the object it names, and the
// module's creation list links these records newest first.
#pragma once

#include "frame/windows_services.h"

class DialogWindow;

struct CreationRecord {
    DialogWindow* object;
    DWORD threadId; // the creating thread: bindings find only their own thread's records
    CreationRecord* next;
};
