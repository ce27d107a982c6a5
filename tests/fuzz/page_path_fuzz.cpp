// formatPagePath against snprintf's "%s%d.htm": any directory text and month number; a
// path that snprintf cannot fit into kPagePathSize is refused, any other is snprintf's.
#include "pages/page_format.h"

#include <cstring>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    int month =
        input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 11) : input.ConsumeIntegral<int>();
    std::string text = input.ConsumeRemainingBytesAsString();
    // The directory and the path in blocks of exactly their size, so that AddressSanitizer
    // sees a byte read or written past either.
    std::vector<char> directory(text.c_str(), text.c_str() + std::strlen(text.c_str()) + 1);
    std::vector<char> block(kPagePathSize);
    char(&path)[kPagePathSize] = *reinterpret_cast<char(*)[kPagePathSize]>(block.data());

    bool formed = formatPagePath(path, directory.data(), month);
    char expected[kPagePathSize];
    int length = std::snprintf(expected, sizeof expected, "%s%d.htm", directory.data(), month);
    FUZZ_CHECK(formed == (length < static_cast<int>(kPagePathSize)),
               "%zu-byte directory, month %d: formed %d", directory.size() - 1, month, formed);
    if (formed)
        FUZZ_CHECK(std::strcmp(path, expected) == 0, "\"%s\", snprintf: \"%s\"",
                   shown(std::string(path)).c_str(), shown(std::string(expected)).c_str());
    return 0;
}
