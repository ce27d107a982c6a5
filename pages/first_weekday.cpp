#include "pages/first_weekday.h"

#include <cwchar>
#include <iterator>

#include "frame/windows_services.h"

int weekdayFromDateText(const wchar_t* dateText) {
    DATE date;
    // VAR_DATEVALUEONLY: the date alone, no time of day.
    if (FAILED(VarDateFromStr(const_cast<wchar_t*>(dateText), 0, VAR_DATEVALUEONLY, &date)))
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
    // Day and month are both 01, so the text names 1 January in either order of the two.
    wchar_t dateText[32] = L"01-01-";
    if (wideYear) std::wcsncat(dateText, wideYear, std::size(dateText) - std::wcslen(dateText) - 1);
    int weekday = weekdayFromDateText(dateText);
    SysFreeString(wideYear);
    return weekday;
}
