// generateYear: writes the twelve month pages of a year, 0.htm to 11.htm, and reports a
// failure in a message box: the window program's front end to the page set (page_set.h).
#pragma once

#include <cstdint>

#include "frame/windows_services.h"

// Writes the pages of `year` into `directory` (used as it is: it should end with a
// backslash), 1 January falling on `firstWeekday`. Returns 0 when all twelve are written
// and closed. On a failure it shows the reason in a box owned by `owner`, removes the page
// it could not finish, writes no later month and returns -1; earlier pages stay complete.
int generateYear(HWND owner, std::int32_t year, int firstWeekday, const char* directory);
