// formatPagePath against snprintf's "%s%d.htm": any directory text, month number and
// buffer size. A path that snprintf cannot fit is refused, and the buffer then holds what
// snprintf's cut leaves; any other is snprintf's.
#include "pages/page_format.h"

#include <cstring>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    int month =
        input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 11) : input.ConsumeIntegral<int>();
    std::size_t room = input.ConsumeIntegralInRange<std::size_t>(1, 600);
    std::string text = input.ConsumeRemainingBytesAsString();
    // The directory and the path in blocks of exactly their size, so that AddressSanitizer
    // sees a byte read or written past either.
    std::vector<char> directory(text.c_str(), text.c_str() + std::strlen(text.c_str()) + 1);
    std::vector<char> path(room);

    bool formed = formatPagePath(path.data(), room, directory.data(), month);
    std::vector<char> expected(room);
    int length = std::snprintf(expected.data(), room, "%s%d.htm", directory.data(), month);
    FUZZ_CHECK(formed == (length < static_cast<int>(room)),
               "%zu-byte directory, month %d, %zu bytes: formed %d", directory.size() - 1, month,
               room, formed);
    FUZZ_CHECK(std::strcmp(path.data(), expected.data()) == 0, "\"%s\", snprintf: \"%s\"",
               shown(std::string(path.data())).c_str(),
               shown(std::string(expected.data())).c_str());
    return 0;
}
