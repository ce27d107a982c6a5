// AppModule: the program's one module state. It holds the instance that resources are
// loaded from, the list of dialog creations waiting for their first message, and the
// LoopRegistry, which maps each thread to the MessageLoop that runs on it.
//
// runProgram (frame/entry.cpp) calls startUp before anything uses the module and tearDown
// after the main thread's loop has ended; between the two, the rest of the program only
// reads its fields and calls its operations.
#pragma once

#include <cstdint>

#include "frame/creation_record.h"
#include "frame/grow_array.h"
#include "frame/pair_map.h"
#include "frame/windows_services.h"

class DialogWindow;
class MessageLoop;

struct AppModule {
    void startUp(HINSTANCE instance);
    void tearDown();

    // The LoopRegistry, keyed by thread id. It does not own the loops. When it could not
    // be allocated it counts as empty: attaching fails and no thread has a loop.
    bool attachLoop(MessageLoop* loop);
    bool detachLoop();
    MessageLoop* loopOfThread(DWORD threadId);

    // The creation list, under windowCreationLock.
    void pushCreationRecord(CreationRecord* record, DialogWindow* object);
    // Unlinks the calling thread's newest record and returns its object; null when the
    // thread has none.
    DialogWindow* takeCreationRecord();
    // Unlinks this record if it is still listed: a creation that failed before its first
    // message must not leave behind a record of an object that is about to go.
    void dropCreationRecord(CreationRecord* record);

    // The fields, all zero until startUp; those marked "not read" are kept for the
    // module's layout and hold what startUp puts there.
    std::uint32_t recordSize;    // not read
    HINSTANCE moduleInstance;    // not read
    HINSTANCE resourceInstance;  // every resource is loaded from here
    HINSTANCE spareInstance;     // not read
    void* objectTable;           // not used
    std::int32_t spareCount;     // not used
    HANDLE privateHeap;          // no private heap is ever created
    CRITICAL_SECTION spareLock1; // never entered
    CRITICAL_SECTION windowCreationLock;
    CRITICAL_SECTION spareLock2;  // never entered
    std::uint32_t buildVersion;   // not read
    CreationRecord* creationList; // newest first
    bool destroyHeapsAtEnd;       // not used: there is no private heap
    const GUID* versionId;        // not read
    std::uint32_t heapCount;      // not used
    HANDLE* heapTable;            // not used
    std::int32_t heapCursor;      // not used
    void* terminationList;        // stays empty
    DWORD mainThreadId;           // not read
    PairMap* loopRegistry;        // owned
    GrowArray<HWND>* windowList;  // never created
};

extern AppModule gAppModule;
