// IdleHandler: something the loop calls when the thread has run out of messages.
#pragma once

#include "frame/windows_services.h"

class IdleHandler {
public:
    // The loop ignores the answer.
    virtual BOOL doIdleWork() = 0;

protected:
    ~IdleHandler() = default;
};
