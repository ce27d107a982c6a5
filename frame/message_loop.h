// MessageLoop: the message pump of one thread. Each message is first offered to the
// filters, newest first; one that no filter takes is translated and dispatched. When the
// queue runs empty after real work, every idle handler is called once.
//
// Use:
//   1. Construct the loop on the thread that will pump it.
//   2. Attach it to the module (AppModule::attachLoop) so that windows of the thread can
//      find it, and let them add themselves with addFilter and addIdleHandler.
//   3. pumpMessages() until the quit message; it returns the quit code.
//   4. Detach it before it goes out of scope.
// The loop does not own its filters and idle handlers; each must outlive pumpMessages().
#pragma once

#include "frame/grow_array.h"
#include "frame/idle_handler.h"
#include "frame/message_filter.h"
#include "frame/windows_services.h"

class MessageLoop {
public:
    MessageLoop() = default;
    MessageLoop(const MessageLoop&) = delete;
    MessageLoop& operator=(const MessageLoop&) = delete;
    ~MessageLoop();

    // False when the heap is exhausted; a null entry is kept and skipped.
    bool addFilter(MessageFilter* filter);
    bool addIdleHandler(IdleHandler* handler);

    // Pumps the calling thread's messages until the quit message; returns its code.
    int pumpMessages();

    // TRUE when a filter has handled the message.
    virtual BOOL runFilters(MSG* message);
    // Calls every idle handler once; the answer says whether to go on idling.
    virtual BOOL runIdleHandlers(int idleCount);

    GrowArray<MessageFilter*> filters;
    GrowArray<IdleHandler*> idleHandlers;
    MSG currentMessage;
};
