// placeCentred on real windows: owned, child, hidden and minimised references.
#include "frame/window_ref.h"

#include <gtest/gtest.h>

#include "tests/harness/expected.h"
#include "tests/harness/windows_helpers.h"

namespace {

// Borderless pop-ups and children, so that window and client rectangles are simple.
class Windows {
public:
    // Newest first, so that owned windows and children go before their owner or parent. Destroying
    // an owner or parent first would destroy them with it and leave dead handles in the list.
    ~Windows() {
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            DestroyWindow(*it);
    }
    HWND popup(int x, int y, int width, int height, HWND owner = nullptr, DWORD style = 0) {
        return make(WS_POPUP | style, x, y, width, height, owner);
    }
    HWND child(HWND parent, int x, int y, int width, int height) {
        return make(WS_CHILD | WS_VISIBLE, x, y, width, height, parent);
    }

private:
    HWND make(DWORD style, int x, int y, int width, int height, HWND parent) {
        HWND window = CreateWindowExA(0, "STATIC", "", style, x, y, width, height, parent, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        created.push_back(window);
        return window;
    }
    std::vector<HWND> created;
};

// Centres the window and returns its new top left corner: in the parent's client coordinates for a
// child, in screen coordinates otherwise.
POINT placed(HWND window, HWND reference) {
    WindowRef ref;
    ref.window = window;
    EXPECT_TRUE(ref.placeCentred(reference));
    RECT rect;
    GetWindowRect(window, &rect);
    // GetWindowRect answers in screen coordinates even for a child. The RECT is converted as two
    // points, its top left and bottom right corners.
    if (GetWindowLongA(window, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top};
}

// The work area differs between machines, so this expected corner is computed rather than written
// as numbers.
Point centreOfWorkArea(int width, int height) {
    return centredOn(workArea(), RECT{0, 0, width, height});
}

void expectAt(POINT actual, Point expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
}

TEST(PlaceCentred, OwnedWindowGoesToTheMiddleOfItsOwner) {
    Windows windows;
    HWND owner = windows.popup(100, 80, 400, 300, nullptr, WS_VISIBLE);
    HWND window = windows.popup(0, 0, 201, 100, owner);
    // The owner's centre is (100 + 200, 80 + 150) = (300, 230). Half of the odd width 201 rounds
    // down to 100, so the corner is (200, 180).
    expectAt(placed(window, nullptr), {300 - 100, 230 - 50});
}

TEST(PlaceCentred, HiddenMinimisedOrMissingOwnerGivesTheWorkArea) {
    Windows windows;
    HWND hidden = windows.popup(100, 80, 400, 300);
    HWND minimised = windows.popup(100, 80, 400, 300, nullptr, WS_VISIBLE | WS_MINIMIZE);
    // The cast gives the list a single element type; a bare nullptr among HWNDs would not compile.
    for (HWND owner : {hidden, minimised, static_cast<HWND>(nullptr)}) {
        HWND window = windows.popup(0, 0, 200, 100, owner);
        expectAt(placed(window, nullptr), centreOfWorkArea(200, 100));
    }
}

TEST(PlaceCentred, AGivenReferenceIsUsedInsteadOfTheOwner) {
    Windows windows;
    HWND owner = windows.popup(100, 80, 400, 300, nullptr, WS_VISIBLE);
    HWND reference = windows.popup(300, 200, 100, 100, nullptr, WS_VISIBLE);
    HWND hiddenReference = windows.popup(300, 200, 100, 100);
    HWND window = windows.popup(0, 0, 60, 40, owner);
    expectAt(placed(window, reference), {350 - 30, 250 - 20});
    // A hidden reference falls back to the work area, not to the owner, although the owner is
    // visible.
    expectAt(placed(window, hiddenReference), centreOfWorkArea(60, 40));
}

TEST(PlaceCentred, KeptInsideTheWorkArea) {
    RECT area = workArea();
    Windows windows;
    // Its centre is exactly the bottom right corner of the work area. Centred there, a 300 by 200
    // window would reach 150 past the right edge and 100 past the bottom, so it is pulled back
    // until its edges meet them.
    HWND nearRight =
        windows.popup(area.right - 100, area.bottom - 60, 200, 120, nullptr, WS_VISIBLE);
    HWND window = windows.popup(0, 0, 300, 200, nearRight);
    expectAt(placed(window, nullptr), {area.right - 300, area.bottom - 200});
    // The mirror case: the centre is the top left corner, and the window would start 150 to the
    // left and 100 above.
    HWND nearLeft = windows.popup(area.left - 100, area.top - 60, 200, 120, nullptr, WS_VISIBLE);
    HWND other = windows.popup(0, 0, 300, 200, nearLeft);
    expectAt(placed(other, nullptr), {area.left, area.top});
}

TEST(PlaceCentred, AChildIsCentredInItsParentsClientArea) {
    Windows windows;
    HWND parent = windows.popup(50, 50, 400, 300, nullptr, WS_VISIBLE | WS_CAPTION | WS_BORDER);
    RECT client;
    GetClientRect(parent, &client);
    HWND window = windows.child(parent, 0, 0, 100, 50);
    // The client rectangle starts at (0, 0), so right and bottom are its width and height, without
    // the caption and border.
    expectAt(placed(window, nullptr), {client.right / 2 - 50, client.bottom / 2 - 25});
}

TEST(PlaceCentred, AChildCentredOnASiblingStaysInTheParent) {
    Windows windows;
    HWND parent = windows.popup(50, 50, 400, 300, nullptr, WS_VISIBLE);
    // Its centre in the parent is (10 + 30, 10 + 20) = (40, 30), so y becomes 5, while x is held
    // at 0.
    HWND sibling = windows.child(parent, 10, 10, 60, 40);
    HWND window = windows.child(parent, 200, 200, 100, 50);
    expectAt(placed(window, sibling), {0, 30 - 25}); // x = 40 - 50 lies left of the parent
}

TEST(PlaceCentred, MovesWithoutResizingOrActivating) {
    Windows windows;
    HWND active = windows.popup(0, 0, 50, 50, nullptr, WS_VISIBLE);
    HWND window = windows.popup(0, 0, 123, 45, nullptr, WS_VISIBLE);
    // Another window is made active first, so that an activation caused by the move would show in
    // GetActiveWindow.
    SetActiveWindow(active);
    ASSERT_EQ(GetActiveWindow(), active);
    placed(window, nullptr);
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, 123);
    EXPECT_EQ(rect.bottom - rect.top, 45);
    EXPECT_EQ(GetActiveWindow(), active);
}

} // namespace
