// MessageFilter: something that may take a message over before the loop dispatches it.
#pragma once

#include "frame/windows_services.h"

class MessageFilter {
public:
    // TRUE when the filter has handled the message: the loop then neither translates nor
    // dispatches it.
    virtual BOOL filterMessage(MSG* message) = 0;

protected:
    ~MessageFilter() = default;
};
