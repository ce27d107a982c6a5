// generateYear: what Generate does with its inputs: the page writer (pages/page_writer.h)
// writes the twelve month pages of the year, 0.htm to 11.htm, and a failure is reported in
// a message box.
#pragma once

#include <cstdint>

#include "frame/windows_services.h"

// Writes the pages of `year` into `directory` (an Output directory as ui/output_directory.h
// takes it, used as it is), 1 January falling on `firstWeekday`. Returns 0 when all twelve are
// written and closed. On a failure it shows the reason in a box owned by `owner`, writes no later
// month and returns -1; earlier pages stay complete, the page that failed and the later
// ones as they were (each page is replaced whole: pages/page_writer.h).
int generateYear(HWND owner, std::int32_t year, int firstWeekday, const wchar_t* directory);
