// BoundedText against snprintf: pieces and numbers appended one after another into a buffer
// of any size, compared after every step with the C library's output of everything
// appended so far, cut to the same buffer.
#include "pages/bounded_text.h"

#include <cstring>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::size_t bufferSize = input.ConsumeIntegralInRange<std::size_t>(0, 300);
    // Exactly that size, so that AddressSanitizer sees a byte written past it.
    std::vector<char> buffer(bufferSize);
    BoundedText text(buffer.data(), bufferSize);
    // snprintf's output of every piece; once it is longer than the buffer, no later piece
    // changes what snprintf keeps of it, so it stops growing there.
    std::string appended;
    while (input.remaining_bytes() > 0) {
        std::string printedPiece;
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            std::string piece = input.ConsumeRandomLengthString(80);
            text.append(piece.c_str());
            printedPiece = printed("%s", piece.c_str());
            break;
        }
        case 1: {
            std::string piece = input.ConsumeRandomLengthString(80);
            int length = input.ConsumeIntegralInRange<int>(0, std::strlen(piece.c_str()));
            text.append(piece.c_str(), length);
            printedPiece = printed("%.*s", length, piece.c_str());
            break;
        }
        default: {
            std::int32_t number = input.ConsumeIntegral<std::int32_t>();
            text.appendNumber(number);
            printedPiece = printed("%d", static_cast<int>(number));
            break;
        }
        }
        if (appended.size() <= bufferSize) appended += printedPiece;

        bool fits = false;
        std::string expected = cutAsPrintfCuts(appended, bufferSize, fits);
        FUZZ_CHECK(text.whole() == fits, "%zu bytes or more appended, buffer of %zu",
                   appended.size(), bufferSize);
        FUZZ_CHECK(text.length() == expected.size(), "length %zu, snprintf kept %zu", text.length(),
                   expected.size());
        if (bufferSize > 0) {
            FUZZ_CHECK(text.text() == buffer.data(), "the text is in the buffer");
            FUZZ_CHECK(std::memcmp(text.text(), expected.c_str(), expected.size() + 1) == 0,
                       "\"%s\", snprintf: \"%s\"", shown(std::string(text.text())).c_str(),
                       shown(expected).c_str());
        }
    }
    return 0;
}
