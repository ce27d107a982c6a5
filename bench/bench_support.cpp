/*
 * Turns the platform's clock into microseconds as a double, and reduces a set of timings to order
 * statistics by sorting once and indexing.
 */
#include "bench/bench_support.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

#ifdef _WIN32
double nowMicroseconds() {
    // The frequency is fixed while the system runs, so it is queried on the first call only.
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}
#else
double nowMicroseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}
#endif

namespace {

// Nearest rank: a value that was measured, not one interpolated between two.
double percentile(const std::vector<double>& sorted, double fraction) {
    // Adding 0.5 before truncating rounds to the nearest index: ten values at 0.9 give 8.6, so
    // index 8.
    std::size_t rank =
        static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[rank];
}

} // namespace

Summary summarise(std::vector<double> values) {
    // An empty set must stop here, since size() - 1 would wrap round in percentile.
    if (values.empty()) return {0, 0, 0, 0, 0};
    std::sort(values.begin(), values.end());
    return {percentile(values, 0.5), percentile(values, 0.1), percentile(values, 0.9),
            values.front(), values.back()};
}
