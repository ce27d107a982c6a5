// yearFromText against its rules written out: blanks (space, tab) around decimal digits
// whose value fits 32 bits unsigned; anything else refused, with the year left alone.
#include "pages/year_text.h"

#include <cwchar>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/fuzz_support.h"

namespace {

bool expectedYear(const std::wstring& text, std::uint32_t& year) {
    const wchar_t kBlanks[] = L" \t";
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::wstring::npos) return false;
    std::wstring digits = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    if (digits.find_first_not_of(L"0123456789") != std::wstring::npos) return false;
    // At most 4294967295 once the leading zeros are gone: compared as text, not as a number.
    std::size_t significant = digits.find_first_not_of(L'0');
    digits = significant == std::wstring::npos ? L"0" : digits.substr(significant);
    if (digits.size() > 10 || (digits.size() == 10 && digits > L"4294967295")) return false;
    year = static_cast<std::uint32_t>(std::wcstoul(digits.c_str(), nullptr, 10));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::uint32_t before = input.ConsumeIntegral<std::uint32_t>();
    std::wstring text = wideText(input.ConsumeRemainingBytesAsString());
    // Exactly the text, with no terminator: a character read past its length is a fault.
    std::vector<wchar_t> field(text.begin(), text.end());
    std::uint32_t year = before, expected = before;
    bool taken = yearFromText(field.data(), field.size(), year);
    bool valid = expectedYear(text, expected);
    FUZZ_CHECK(taken == valid, "\"%s\" taken: %d", shown(text).c_str(), taken);
    FUZZ_CHECK(year == expected, "\"%s\" gave %u, not %u", shown(text).c_str(), year, expected);
    return 0;
}
