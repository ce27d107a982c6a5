// The print edition of a year: one HTML 4.01 Strict file that prints the twelve months
// as twelve sheets, one month a sheet, on A4 and US Letter alike, with ruled lines to
// write on. ASCII, CR LF lines, its style sheet in the head, nothing else to load.
#pragma once

#include <cstdint>

#include "pages/page_format.h"

// The file's name, written beside a year's twelve pages.
inline constexpr char kPrintEditionFile[] = "print.htm";

// Writes the print edition of `year`, 1 January falling on `firstWeekday` (0 = Sunday),
// the weekday running on from month to month as on the twelve pages. Answers false, having
// written nothing, for a weekday outside 0..6, and stops at the first failed write.
bool writePrintEdition(PageOutput& out, std::int32_t year, int firstWeekday);
