/*
 * Keeps the state that dialogs and message loops share: a list that hands a dialog object to its
 * new window's first message, and a map from thread id to loop. startUp has to run first, since it
 * initialises the lock and creates the map that the other operations use. A creation pushes its
 * record, the binding procedure takes it on the same thread, and the creator then drops whatever
 * is still listed.
 */
#include "frame/app_module.h"

// Static storage: zero-filled before the program starts.
AppModule gAppModule;

namespace {

// {6F1C58E2-3B0A-4C1D-9E47-5A2D8B0C7E13}
const GUID kVersionId = {
    0x6f1c58e2, 0x3b0a, 0x4c1d, {0x9e, 0x47, 0x5a, 0x2d, 0x8b, 0x0c, 0x7e, 0x13}};

// Holds a critical section for the lifetime of a scope.
class Locked {
public:
    explicit Locked(CRITICAL_SECTION& lock) : lock(lock) { EnterCriticalSection(&lock); }
    ~Locked() { LeaveCriticalSection(&lock); }
    // A copy would leave the critical section a second time.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    CRITICAL_SECTION& lock;
};

// The link that points at the first record `wanted` answers true for, newest first; null
// when there is none.
template <class Wanted> CreationRecord** linkTo(CreationRecord** link, Wanted wanted) {
    // Yielding the address of the pointer lets callers unlink the head and a later record alike,
    // with no predecessor to track. The link holds only while the list's lock is held.
    for (; *link; link = &(*link)->next)
        if (wanted(**link)) return link;
    return nullptr;
}

} // namespace

void AppModule::startUp(HINSTANCE instance) {
    recordSize = 132;
    buildVersion = 0x300;
    versionId = &kVersionId;
    objectTable = nullptr;
    resourceInstance = spareInstance = moduleInstance = instance;
    spareCount = 0;
    privateHeap = nullptr;
    InitializeCriticalSection(&spareLock1);
    InitializeCriticalSection(&windowCreationLock);
    InitializeCriticalSection(&spareLock2);
    creationList = nullptr;
    destroyHeapsAtEnd = true;
    heapCount = 0;
    heapCursor = 0;
    heapTable = nullptr;
    terminationList = nullptr;
    mainThreadId = GetCurrentThreadId();
    loopRegistry = PairMap::create();
    windowList = nullptr;
}

// Afterwards the loop operations find a null registry and answer false or null, but the creation
// list must not be used, its lock being deleted.
void AppModule::tearDown() {
    if (loopRegistry) {
        PairMap::destroy(loopRegistry);
        loopRegistry = nullptr;
    }
    DeleteCriticalSection(&spareLock1);
    DeleteCriticalSection(&windowCreationLock);
    DeleteCriticalSection(&spareLock2);
}

bool AppModule::attachLoop(MessageLoop* loop) {
    return loopRegistry && loopRegistry->insert(GetCurrentThreadId(), loop);
}

bool AppModule::detachLoop() { return loopRegistry && loopRegistry->erase(GetCurrentThreadId()); }

MessageLoop* AppModule::loopOfThread(DWORD threadId) {
    return loopRegistry ? static_cast<MessageLoop*>(loopRegistry->valueFor(threadId)) : nullptr;
}

// The record is linked, not copied, so it must stay in place until taken or dropped.
void AppModule::pushCreationRecord(CreationRecord* record, DialogWindow* object) {
    record->object = object;
    record->threadId = GetCurrentThreadId();
    Locked locked(windowCreationLock);
    record->next = creationList;
    creationList = record;
}

DialogWindow* AppModule::takeCreationRecord() {
    DWORD threadId = GetCurrentThreadId();
    Locked locked(windowCreationLock);
    // Several threads may be creating dialogs at once. With records of threads 7, 9, 7 from the
    // newest on, thread 9 takes the middle one and the others stay linked.
    CreationRecord** link = linkTo(&creationList, [threadId](const CreationRecord& record) {
        return record.threadId == threadId;
    });
    if (!link) return nullptr;
    CreationRecord* record = *link;
    *link = record->next;
    return record->object;
}

void AppModule::dropCreationRecord(CreationRecord* record) {
    Locked locked(windowCreationLock);
    // Matched by address, not thread, so an outer creation still waiting on this thread keeps its
    // record. After a normal binding the record is already gone and nothing happens.
    CreationRecord** link =
        linkTo(&creationList, [record](const CreationRecord& listed) { return &listed == record; });
    if (link) *link = record->next;
}
