/*
 * Turns year arguments into the sorted, distinct years of a run. readYearArgument parses one
 * argument into a span with both ends included, mergeYearSpans sorts, joins and counts the
 * collected spans, and yearsOf expands them. The count needs no expansion, so a huge range can be
 * measured before memory is taken for its years. yearsOf neither sorts nor drops duplicates, so it
 * relies on the merge coming first.
 */
#include "console/year_list.h"

#include <algorithm>

#include "console/ascii_text.h"

namespace {

template <class Char> bool readYear(std::basic_string_view<Char> text, std::int32_t& year) {
    bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    // One past the largest magnitude: -2147483648 is a year, 2147483648 is not.
    constexpr std::int64_t kBeyond = std::int64_t{INT32_MAX} + 2;
    std::int64_t magnitude = 0;
    for (Char character : text) {
        if (!isAsciiDigit(character)) return false;
        // Once at kBeyond the value stays there, so a digit string of any length cannot overflow,
        // and both 2147483649 and its negative fail the range test below.
        magnitude = std::min(magnitude * 10 + (character - '0'), kBeyond);
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    year = static_cast<std::int32_t>(value);
    return true;
}

} // namespace

template <class Char>
YearArgument readYearArgument(std::basic_string_view<Char> text, YearSpan& span) {
    const Char dots[] = {'.', '.'};
    // The first ".." splits the text: "1...5" gives "1" and ".5", and the second part is refused.
    std::size_t separator = text.find(std::basic_string_view<Char>(dots, 2));
    if (separator == std::basic_string_view<Char>::npos) {
        std::int32_t year;
        if (!readYear(text, year)) return YearArgument::kNotAYear;
        span = {year, year};
        return YearArgument::kYear;
    }
    std::int32_t first, last;
    if (!readYear(text.substr(0, separator), first) || !readYear(text.substr(separator + 2), last))
        return YearArgument::kNotAYear;
    if (first > last) return YearArgument::kReversedRange;
    span = {first, last};
    return YearArgument::kRange;
}

template YearArgument readYearArgument(std::basic_string_view<char>, YearSpan&);
template YearArgument readYearArgument(std::basic_string_view<wchar_t>, YearSpan&);

std::int64_t mergeYearSpans(std::vector<YearSpan>& spans) {
    // A heap sort: n log n steps as std::sort's, in far less code. The order of spans that
    // start alike does not change the merge.
    auto byStart = [](const YearSpan& a, const YearSpan& b) { return a.first < b.first; };
    std::make_heap(spans.begin(), spans.end(), byStart);
    std::sort_heap(spans.begin(), spans.end(), byStart);
    // Merged in place: the spans kept are never ahead of the one read.
    std::size_t kept = 0;
    for (const YearSpan& span : spans) {
        // Widened because `last` may be INT32_MAX. The 1 joins neighbours: 2020..2022 and
        // 2023..2025 become 2020..2025.
        if (kept > 0 && std::int64_t{span.first} <= std::int64_t{spans[kept - 1].last} + 1)
            spans[kept - 1].last = std::max(spans[kept - 1].last, span.last);
        else
            spans[kept++] = span;
    }
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(kept), spans.end());
    std::int64_t count = 0;
    for (const YearSpan& span : spans)
        count += std::int64_t{span.last} - span.first + 1;
    return count;
}

std::vector<std::int32_t> yearsOf(const std::vector<YearSpan>& mergedSpans) {
    std::vector<std::int32_t> years;
    for (const YearSpan& span : mergedSpans) {
        // A 32-bit counter would overflow stepping past a `last` of INT32_MAX.
        for (std::int64_t year = span.first; year <= span.last; ++year)
            years.push_back(static_cast<std::int32_t>(year));
    }
    return years;
}
