// The page format against the pages' published rules, for any month, year, first weekday
// and month length (longer months too, until a page no longer fits): the size formula,
// every line ended by CR LF and plain ASCII, the fixed lines of the published example, the
// title and heading, one line per day with the weekday running on. Then the same page
// appended to text already in a buffer of any size, cut as snprintf cuts it, and written
// by writeMonthPage in one write when it fits its page buffer.
#include "pages/page_format.h"

#include <cstring>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "pages/bounded_text.h"
#include "pages/calendar.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/harness/expected.h"
#include "tests/harness/page_bytes.h"

namespace {

// Room for the page of the longest month this target makes.
constexpr int kLongestMonth = 100;
constexpr std::size_t kLargePage = 8192;

// The lines of a page whose every line ends with CR LF and holds printable ASCII only.
std::vector<std::string> plainLinesOf(const std::string& page) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(page.substr(start, end - start));
    FUZZ_CHECK(start == page.size(), "bytes after the last CR LF: \"%s\"",
               shown(page.substr(start)).c_str());
    for (const std::string& line : lines)
        for (char byte : line)
            FUZZ_CHECK(byte >= 0x20 && byte < 0x7F, "line \"%s\"", shown(line).c_str());
    return lines;
}

void checkThePage(const std::string& page, int month, std::int32_t year, int firstWeekday,
                  int days) {
    FUZZ_CHECK(page.size() == formulaPageSize(month, year, days), "%zu bytes, the formula %zu",
               page.size(), formulaPageSize(month, year, days));
    std::vector<std::string> lines = plainLinesOf(page);
    FUZZ_CHECK(lines.size() == static_cast<std::size_t>(days) + 12, "%zu lines for %d days",
               lines.size(), days);

    // All but the title, the heading and the days are the published example's lines.
    static const std::vector<std::string> example = plainLinesOf(kFebruary2024);
    for (std::size_t line : {0, 1, 2, 4, 5, 6, 8})
        FUZZ_CHECK(lines[line] == example[line], "line %zu: \"%s\"", line, lines[line].c_str());
    for (std::size_t last = 1; last <= 3; ++last)
        FUZZ_CHECK(lines[lines.size() - last] == example[example.size() - last], "line %zu: \"%s\"",
                   lines.size() - last, lines[lines.size() - last].c_str());

    std::string title = printed("%s %d", kMonthTexts[month].c_str(), static_cast<int>(year));
    FUZZ_CHECK(lines[3] == "<title>" + title + "</title>", "\"%s\"", lines[3].c_str());
    FUZZ_CHECK(lines[7] == "<h2>" + title + "</h2>", "\"%s\"", lines[7].c_str());
    const std::string rule(45, '_');
    for (int day = 1; day <= days; ++day) {
        const std::string& weekday = kWeekdayTexts[(firstWeekday + day - 1) % kDaysPerWeek];
        std::string expected = printed("%d %s  %s<br>", day, weekday.c_str(), rule.c_str());
        FUZZ_CHECK(lines[8 + day] == expected, "day %d: \"%s\"", day, lines[8 + day].c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    int month = input.ConsumeIntegralInRange(0, kMonthsPerYear - 1);
    int firstWeekday = input.ConsumeIntegralInRange(0, kDaysPerWeek - 1);
    int days = input.ConsumeIntegralInRange(0, kLongestMonth);
    std::int32_t year = input.ConsumeIntegral<std::int32_t>();
    bool sinkFails = input.ConsumeBool();
    std::size_t bufferSize = input.ConsumeIntegralInRange<std::size_t>(0, kLargePage);
    std::string earlier = input.ConsumeRandomLengthString(16);

    // Static: no fresh 8 KB block for every input.
    static char large[kLargePage];
    BoundedText whole(large);
    int weekday = firstWeekday;
    FUZZ_CHECK(formatMonthPage(whole, month, year, days, weekday), "%d days", days);
    std::string page(whole.text(), whole.length());
    checkThePage(page, month, year, firstWeekday, days);
    FUZZ_CHECK(weekday == (firstWeekday + days) % kDaysPerWeek, "ends on %d", weekday);

    // Exactly that size, so that AddressSanitizer sees a byte written past it.
    std::vector<char> buffer(bufferSize);
    BoundedText text(buffer.data(), bufferSize);
    text.append(earlier.c_str());
    weekday = firstWeekday;
    bool formed = formatMonthPage(text, month, year, days, weekday);
    bool fits = false;
    std::string expected = cutAsPrintfCuts(earlier.c_str() + page, bufferSize, fits);
    FUZZ_CHECK(formed == fits, "%zu + %zu bytes in %zu: formed %d", std::strlen(earlier.c_str()),
               page.size(), bufferSize, formed);
    FUZZ_CHECK(text.length() == expected.size() &&
                   (bufferSize == 0 ||
                    std::memcmp(text.text(), expected.c_str(), expected.size() + 1) == 0),
               "%zu bytes kept of %zu, snprintf kept %zu", text.length(), page.size(),
               expected.size());

    MemoryPage sink(sinkFails ? 0 : -1);
    weekday = firstWeekday;
    bool fitsPageBuffer = page.size() < kPageSizeMax;
    bool written = writeMonthPage(sink, month, year, days, weekday);
    FUZZ_CHECK(written == (fitsPageBuffer && !sinkFails), "%zu bytes written: %d", page.size(),
               written);
    if (!sinkFails) {
        FUZZ_CHECK(sink.writeSizes == (fitsPageBuffer ? std::vector<std::size_t>{page.size()}
                                                      : std::vector<std::size_t>{}),
                   "%zu writes for %zu bytes", sink.writeSizes.size(), page.size());
        FUZZ_CHECK(sink.bytes == (fitsPageBuffer ? page : ""), "the bytes written");
    }
    if (written) FUZZ_CHECK(weekday == (firstWeekday + days) % kDaysPerWeek, "ends on %d", weekday);

    return 0;
}
