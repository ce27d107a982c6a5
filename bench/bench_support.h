// What the benchmarks share: a microsecond clock and a summary of timings.
#pragma once

#include <vector>

// Microseconds from an arbitrary start: the performance counter on Windows, the monotonic
// clock elsewhere.
double nowMicroseconds();

// Order statistics of a set of timings.
struct Summary {
    double median, p10, p90, min, max;
};
Summary summarise(std::vector<double> values);
