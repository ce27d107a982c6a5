// formDateText against its rule written out: "01-01-" and as much of the year text as fits
// in kDateTextSize with the terminator; a null year text gives "01-01-" alone.
#include "pages/date_text.h"

#include <cwchar>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    bool noYear = input.ConsumeIntegralInRange(0, 15) == 0;
    std::wstring text = wideText(input.ConsumeRemainingBytesAsString());
    // The year text and the date text in blocks of exactly their size, so that
    // AddressSanitizer sees a character read or written past either.
    std::wstring year = text.c_str();
    std::vector<wchar_t> yearText(year.c_str(), year.c_str() + year.size() + 1);
    std::vector<wchar_t> block(kDateTextSize, L'#');
    wchar_t(&dateText)[kDateTextSize] = *reinterpret_cast<wchar_t(*)[kDateTextSize]>(block.data());

    formDateText(dateText, noYear ? nullptr : yearText.data());
    std::wstring expected = L"01-01-";
    if (!noYear) expected += year.substr(0, kDateTextSize - 1 - expected.size());
    FUZZ_CHECK(std::wstring(dateText, std::wcslen(dateText)) == expected,
               "year \"%s\": \"%s\", not \"%s\"", shown(year).c_str(),
               shown(std::wstring(dateText)).c_str(), shown(expected).c_str());
    return 0;
}
