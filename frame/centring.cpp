#include "frame/centring.h"

namespace {

// Both halves are taken separately and truncated toward zero, as 32-bit division does;
// the sum is widened only so that extreme coordinates cannot overflow.
std::int32_t half(std::int64_t value) { return static_cast<std::int32_t>(value / 2); }

std::int32_t centred(std::int32_t low, std::int32_t high, std::int32_t size) {
    return half(std::int64_t{low} + high) - half(size);
}

std::int32_t keptInside(std::int32_t start, std::int32_t size, std::int32_t low,
                        std::int32_t high) {
    if (start < low) return low;
    if (std::int64_t{start} + size > high) return high - size;
    return start;
}

} // namespace

Position centredPosition(const Box& window, const Box& centre, const Box& area) {
    std::int32_t width = window.right - window.left;
    std::int32_t height = window.bottom - window.top;
    std::int32_t x = centred(centre.left, centre.right, width);
    std::int32_t y = centred(centre.top, centre.bottom, height);
    return {keptInside(x, width, area.left, area.right),
            keptInside(y, height, area.top, area.bottom)};
}
