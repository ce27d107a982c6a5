// generateYear: what Generate does with its inputs: the page writer (pages/page_writer.h)
// writes the twelve month pages of the year, 0.htm to 11.htm, and a failure is reported in
// a message box.
#pragma once

#include <cstdint>

#include "frame/windows_services.h"

// Writes the pages of `year` into `directory` (used as it is: it should end with a
// backslash), 1 January falling on `firstWeekday`. Returns 0 when all twelve are written
// and closed. On a failure it shows the reason in a box owned by `owner`, removes the page
// it could not finish, writes no later month and returns -1; earlier pages stay complete.
int generateYear(HWND owner, std::int32_t year, int firstWeekday, const char* directory);
