// The planner drawn as print.htm: one HTML 4.01 Strict file that prints the plan's sheets,
// each month a table whose heading repeats on any sheet a larger print scale carries it
// onto, and whose lines never split. ASCII, every other character a numeric character
// reference, CR LF lines, its style sheet in the head, nothing else to load.
#pragma once

#include "pages/page_format.h"
#include "planner/sheet_plan.h"

// The file's name, written beside a year's twelve pages.
inline constexpr char kPrintEditionFile[] = "print.htm";

// Writes `plan`; stops at the first failed write and answers false.
bool writePlannerHtml(PageOutput& out, const SheetPlan& plan);
