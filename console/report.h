// monthwright-pages's messages on standard error: "monthwright-pages: " and the message,
// on a line of its own, the texts from res/messages.h.
#pragma once

#include <string>

#include "console/arguments.h"
#include "console/formatted.h"
#include "console/system.h"

void reportError(const std::string& message);
// The usage error of `command`, and where to read more.
void reportUsageError(const Command<ArgumentChar>& command);
// Usage errors found by the run itself, before it writes anything.
void reportUsageError(const std::string& message);
