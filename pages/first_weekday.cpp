#include "pages/first_weekday.h"

#include <windows.h>

#include <oleauto.h>

#include "pages/date_text.h"

int weekdayFromDateText(const wchar_t* dateText) {
    // One fixed locale, without the user's changes to it: in the user's own, a locale that
    // writes the year first (Japanese, Swedish, ...) reads "01-01-24" as 24 January 2001.
    // VAR_DATEVALUEONLY: the date alone, no time of day.
    const LCID kEnglishUnitedStates =
        MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    DATE date;
    if (FAILED(VarDateFromStr(const_cast<wchar_t*>(dateText), kEnglishUnitedStates,
                              VAR_DATEVALUEONLY | LOCALE_NOUSEROVERRIDE, &date)))
        return -1;
    SYSTEMTIME fields;
    if (!VariantTimeToSystemTime(date, &fields)) return -2;
    return fields.wDayOfWeek;
}

namespace {

// The year text as a wide string from the OLE allocator; null when it cannot be had.
BSTR wideYearOf(const char* yearText) {
    int wideLength = MultiByteToWideChar(CP_ACP, 0, yearText, -1, nullptr, 0);
    if (wideLength <= 0) return nullptr;
    BSTR wideYear = SysAllocStringLen(nullptr, static_cast<UINT>(wideLength - 1));
    if (wideYear) MultiByteToWideChar(CP_ACP, 0, yearText, -1, wideYear, wideLength);
    return wideYear;
}

} // namespace

int firstWeekdayOfYear(const char* yearText) {
    BSTR wideYear = wideYearOf(yearText);
    wchar_t dateText[kDateTextSize];
    formDateText(dateText, wideYear);
    int weekday = weekdayFromDateText(dateText);
    SysFreeString(wideYear);
    return weekday;
}
