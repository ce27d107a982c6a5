/*
 * Builds the text in the caller's buffer, cutting a year text beyond 25 characters.
 */
#include "pages/date_text.h"

#include <cwchar>

void formDateText(wchar_t (&dateText)[kDateTextSize], const wchar_t* yearText) {
    std::wcscpy(dateText, L"01-01-");
    if (yearText) std::wcsncat(dateText, yearText, kDateTextSize - std::wcslen(dateText) - 1);
}
