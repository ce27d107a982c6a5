// The years of a run: YEAR and FROM..TO arguments, and the distinct years they name, in
// ascending order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The most years that one run writes.
inline constexpr std::int64_t kMostYearsInARun = 10000;

// The years from `first` to `last`, both included.
struct YearSpan {
    std::int32_t first;
    std::int32_t last;
};

enum class YearArgument {
    kYear,          // a decimal 32-bit integer with an optional sign: "-1", "+7", "2024"
    kRange,         // FROM..TO, two such years, FROM <= TO
    kNotAYear,      // anything else: "", "2024x", "1e3", "2147483648", "1..", "1...5"
    kReversedRange, // FROM..TO with FROM after TO
};

// Reads one YEAR argument; `span` is set for kYear and kRange.
template <class Char>
YearArgument readYearArgument(std::basic_string_view<Char> text, YearSpan& span);

// Sorts the spans and merges those that overlap or touch, so that each year is in one span;
// returns how many years they name, which may be far more than a run writes.
std::int64_t mergeYearSpans(std::vector<YearSpan>& spans);

// The years of merged spans, in ascending order.
std::vector<std::int32_t> yearsOf(const std::vector<YearSpan>& mergedSpans);
