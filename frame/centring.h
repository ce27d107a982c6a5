// Where a window goes when it is centred on a rectangle and kept inside an area: the
// arithmetic of WindowRef::placeCentred, apart from Windows so that it can be tested alone.
#pragma once

#include <cstdint>

// A rectangle as Windows gives it: right and bottom lie just outside.
struct Box {
    std::int32_t left, top, right, bottom;
};

struct Position {
    std::int32_t x, y;
};

// The top-left corner for a window the size of `window`, centred on `centre`, then moved
// inside `area`: onto the left (top) edge when it starts before it, otherwise onto the
// right (bottom) edge when it ends beyond it. A window larger than the area therefore
// lines up with the area's left (top) edge if centring started it before that edge, and
// with its right (bottom) edge otherwise.
Position centredPosition(const Box& window, const Box& centre, const Box& area);
