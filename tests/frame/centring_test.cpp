/*
 * Checks centredPosition against a table of boxes: the window is centred on a reference box and
 * then moved to fit into an area. A separate test uses coordinates at the limits of 32 bits.
 */
#include "frame/centring.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    Box window, centre, area;
    Position expected;
};

const Box kScreen = {0, 0, 1000, 800};

// Halves are taken one by one: in the first case x is 100 / 2 - 51 / 2 = 50 - 25 = 25, where (100
// - 51) / 2 would give 24. In the second, -101 / 2 truncates to -50, and -50 - 1 = -51. A window
// of 150 in an area of 100 overhangs on one side in any case: centred at -25 it moves to 0,
// centred at 75 it moves to 100 - 150 = -50.
const Case kCases[] = {
    {"odd width: halves are taken apart", {0, 0, 51, 20}, {0, 0, 100, 100}, kScreen, {25, 40}},
    {"halves truncate toward zero",
     {0, 0, 2, 2},
     {-101, -101, 0, 0},
     {-500, -500, 500, 500},
     {-51, -51}},
    {"only the window's size counts", {300, 400, 351, 420}, {0, 0, 100, 100}, kScreen, {25, 40}},
    {"before the area: onto its edge",
     {0, 0, 150, 150},
     {0, 0, 100, 100},
     {0, 0, 100, 100},
     {0, 0}},
    {"past the area: right edge on its edge",
     {0, 0, 150, 150},
     {100, 100, 200, 200},
     {0, 0, 100, 100},
     {-50, -50}},
    {"inside: unchanged", {0, 0, 200, 100}, {100, 100, 500, 400}, kScreen, {200, 200}},
    {"near the right and bottom", {0, 0, 200, 100}, {900, 700, 1000, 800}, kScreen, {800, 700}},
    {"near the left and top", {0, 0, 200, 100}, {0, 0, 50, 50}, kScreen, {0, 0}},
    {"area away from the origin",
     {0, 0, 100, 100},
     {-300, 0, -200, 100},
     {-250, 50, 250, 550},
     {-250, 50}},
    {"a second monitor to the left",
     {0, 0, 300, 200},
     {-1024, 0, 0, 768},
     {-1024, 0, 0, 768},
     {-662, 284}},
    {"as wide as the area", {0, 0, 1000, 100}, {0, 0, 1000, 800}, kScreen, {0, 350}},
    // The area is the work area of the monitor that holds the reference, wherever it lies.
    {"on a second monitor to the right, not back onto the first",
     {0, 0, 300, 200},
     {1000, 300, 1300, 500},
     {1024, 0, 1824, 600},
     {1024, 300}},
    {"past the bottom of a smaller second monitor",
     {0, 0, 300, 200},
     {1100, 500, 1400, 700},
     {1024, 0, 1824, 600},
     {1100, 400}},
    {"a monitor above the first, its taskbar at the bottom",
     {0, 0, 300, 200},
     {800, -200, 1100, -50},
     {0, -768, 1024, -40},
     {724, -240}},
};

TEST(Centring, Table) {
    for (const Case& c : kCases) {
        Position position = centredPosition(c.window, c.centre, c.area);
        EXPECT_EQ(position.x, c.expected.x) << c.what;
        EXPECT_EQ(position.y, c.expected.y) << c.what;
    }
}

TEST(Centring, ExtremeCoordinatesDoNotOverflow) {
    // The width of this box does not fit into 32 bits, but the sum of its edges is -1, whose half
    // is 0; less half the window, 5, that gives -5.
    const Box huge = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    Position position = centredPosition({0, 0, 10, 10}, huge, huge);
    EXPECT_EQ(position.x, -5);
    EXPECT_EQ(position.y, -5);
}

} // namespace
