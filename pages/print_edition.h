// The print edition of a year: one HTML 4.01 Strict file that prints the twelve months
// as twelve sheets, one month a sheet, on A4 and US Letter alike, with ruled lines to
// write on. ASCII, CR LF lines, its style sheet in the head, nothing else to load.
#pragma once

#include <cstdint>

#include "pages/calendar.h"

#include "pages/page_format.h"
#include "pages/print_geometry.h"

// The file's name, written beside a year's twelve pages.
inline constexpr char kPrintEditionFile[] = "print.htm";

// Writes the print edition of `year`, 1 January falling on `firstWeekday` (0 = Sunday),
// the weekday running on from month to month as on the twelve pages. Answers false, having
// written nothing, for a weekday outside 0..6, and stops at the first failed write.
bool writePrintEdition(PageOutput& out, std::int32_t year, int firstWeekday);

// A language's names for the print edition, each ASCII, any other character as a numeric
// character reference. A heading is its month's text before the year, the year, and the
// text after it (Polish "Stycze&#324; " and "", Japanese "" and "&#24180;1&#26376;").
struct PrintLanguage {
    const char* tag; // for the file's lang attribute
    const char* beforeYear[kMonthsPerYear];
    const char* afterYear[kMonthsPerYear];
    const char* weekdays[kDaysPerWeek];      // abbreviated, 0 = Sunday
    const char* shortWeekdays[kDaysPerWeek]; // the shortest, for small calendar grids
};

// English, as the twelve pages name months and weekdays.
extern const PrintLanguage kEnglish;

// What the print edition can be asked for beyond the plain year on A4 or Letter.
struct PrintOptions {
    Paper paper = Paper::kA4OrLetter;
    bool weekNumbers = false; // by the week rule of weekStart (week_number.h)
    int weekStart = -1;       // the weekday that begins a week, set apart; -1: none
    int startMonth = 0;       // the first month of twelve, 0 = January
    const PrintLanguage* language = &kEnglish;

    // Nothing asked for: the edition as it has always been, byte for byte.
    bool plain() const {
        return paper == Paper::kA4OrLetter && !weekNumbers && weekStart < 0 && startMonth == 0 &&
               language == &kEnglish;
    }
};

// The edition with `options`: twelve months from `options.startMonth` of `year` on, into
// the next year, 1 January of `year` falling on `firstWeekday`. Each month's table
// repeats its heading on any sheet it continues onto, and no day's line is split. False,
// having written nothing, for a weekday or start month out of range, a start month past
// January in the last year, or week numbers without a week start.
bool writePrintEdition(PageOutput& out, std::int32_t year, int firstWeekday,
                       const PrintOptions& options);
