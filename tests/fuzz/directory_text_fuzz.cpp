// The Output directory rules against their rules written out, on 8-bit and on wide text:
// trimTrailingSpace cuts exactly the C locale's six white-space characters off the end;
// appendFinalBackslash then adds a backslash unless the text ends with one or the buffer
// has no room for it. Each buffer is exactly as large as the caller's, so that
// AddressSanitizer sees anything read or written past it.
#include "pages/folder_rules.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/fuzz_support.h"

namespace {

template <class Char> void checkTheRules(const std::basic_string<Char>& text, std::size_t room) {
    using Text = std::basic_string<Char>;
    const Char kWhiteSpace[] = {' ', '\t', '\n', '\v', '\f', '\r', 0};
    const Char kBackslash = '\\';

    // The text, its terminator and `room` more elements.
    std::vector<Char> buffer(text.begin(), text.end());
    buffer.resize(text.size() + 1 + room, Char('#'));
    buffer[text.size()] = 0;

    std::size_t kept = text.find_last_not_of(kWhiteSpace);
    Text trimmed = kept == Text::npos ? Text() : text.substr(0, kept + 1);
    std::size_t length = trimTrailingSpace(buffer.data(), text.size());
    FUZZ_CHECK(length == trimmed.size(), "\"%s\" trimmed to %zu, not %zu", shown(text).c_str(),
               length, trimmed.size());
    FUZZ_CHECK(Text(buffer.data(), length + 1) == Text(trimmed.c_str(), trimmed.size() + 1),
               "\"%s\" trimmed: \"%s\"", shown(text).c_str(),
               shown(Text(buffer.data(), length + 1)).c_str());

    // As far as the first terminator: the trimmed text may hold zero characters.
    Text before(buffer.data());
    Text completed = before;
    if ((before.empty() || before.back() != kBackslash) && before.size() + 1 < buffer.size())
        completed += kBackslash;
    appendFinalBackslash(buffer.data(), buffer.size());
    FUZZ_CHECK(Text(buffer.data()) == completed, "\"%s\" in %zu completed: \"%s\"",
               shown(before).c_str(), buffer.size(), shown(Text(buffer.data())).c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    bool wide = input.ConsumeBool();
    std::size_t room = input.ConsumeIntegralInRange<std::size_t>(0, 3);
    std::string bytes = input.ConsumeRemainingBytesAsString();
    if (wide)
        checkTheRules(wideText(bytes), room);
    else
        checkTheRules(bytes, room);
    return 0;
}
