// The About box: what opens it, where it appears, how it closes, and what it leaves.
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_test.h"
#include "tests/harness/expected.h"
#include "tests/harness/user_input.h"
#include "tests/harness/windows_helpers.h"

namespace {

RECT rectOf(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

class AboutBox : public ProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    // Opens it with a posted message: the box is modal, a sent one would wait for it.
    HWND openWith(UINT message, WPARAM wParam) {
        PostMessageA(program().window(), message, wParam, 0);
        return program().waitForAboutBox();
    }
    HWND openBySystemCommand() { return openWith(WM_SYSCOMMAND, IDM_ABOUT); }

    // The main window moved to `x`, `y` first (a fatal failure when it does not get there).
    HWND openOverTheMainWindowAt(int x, int y) {
        SetWindowPos(program().window(), nullptr, x, y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        bool moved = waitFor([&] {
            return rectOf(program().window()).left == x && rectOf(program().window()).top == y;
        });
        EXPECT_TRUE(moved) << "the main window did not move to " << x << "," << y;
        return moved ? openBySystemCommand() : nullptr;
    }

    // While the box is up its owner is disabled; afterwards enabled and working again.
    void expectOpenAndModal(HWND box) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(GetWindow(box, GW_OWNER), program().window());
        EXPECT_FALSE(IsWindowEnabled(program().window()));
    }
    void closeWithOk(HWND box) {
        PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        ASSERT_TRUE(waitFor([&] { return !IsWindow(box); }));
    }
    void expectMainWindowWorking() {
        EXPECT_TRUE(program().running());
        EXPECT_TRUE(IsWindowEnabled(program().window()));
        program().setText(IDC_YEAR, "2023");
        program().selectDay(4);
        program().press(IDC_GET_FIRST_DAY);
        EXPECT_TRUE(waitFor([&] { return program().selectedDay() == 0; })) << "Get first day works";
    }
};

TEST_F(AboutBox, SystemCommandsSixteenToThirtyOneOpenIt) {
    for (WPARAM command = 0x0010; command <= 0x001F; ++command) {
        SCOPED_TRACE("system command " + std::to_string(command));
        HWND box = openWith(WM_SYSCOMMAND, command);
        ASSERT_NO_FATAL_FAILURE(expectOpenAndModal(box));
        EXPECT_EQ(textOf(box), "About Monthwright");
        ASSERT_NO_FATAL_FAILURE(closeWithOk(box));
        EXPECT_TRUE(IsWindowEnabled(program().window()));
    }
}

// Sent: had one of them opened the box, the call would not have come back.
TEST_F(AboutBox, OtherSmallSystemCommandsDoNotOpenIt) {
    for (WPARAM command : {0x0000, 0x000F, 0x0020, 0x002F, 0x0110}) {
        ASSERT_TRUE(program().sendSysCommand(command)) << command;
        EXPECT_EQ(program().aboutBox(), nullptr) << command;
    }
    expectMainWindowWorking();
}

TEST_F(AboutBox, AboutCommandOpensItWhateverTheNotificationCode) {
    for (WORD notifyCode : {0, 1, 0x8000, 0xFFFF}) {
        SCOPED_TRACE("notification code " + std::to_string(notifyCode));
        HWND box = openWith(WM_COMMAND, MAKEWPARAM(IDC_ABOUT, notifyCode));
        ASSERT_NO_FATAL_FAILURE(expectOpenAndModal(box));
        ASSERT_NO_FATAL_FAILURE(closeWithOk(box));
    }
}

// The last item of the system menu, under Wine's own "About Wine": from the first item,
// Up wraps round to it.
TEST_F(AboutBox, LastItemOfTheSystemMenuOpensIt) {
    ASSERT_TRUE(program().bringToFront());
    pressKey(VK_SPACE, {VK_MENU});
    ASSERT_TRUE(waitFor([&] { return program().menuOpen(); }));
    pressKey(VK_UP);
    pressKey(VK_RETURN);
    HWND box = program().waitForAboutBox();
    ASSERT_NO_FATAL_FAILURE(expectOpenAndModal(box));
    ASSERT_NO_FATAL_FAILURE(closeWithOk(box));
    expectMainWindowWorking();
}

// The main window is moved about, in most places so far that the box centred on it would
// stick out of the work area.
TEST_F(AboutBox, IsCentredOnTheMainWindowAndKeptInTheWorkArea) {
    RECT area = workArea();
    RECT opening = rectOf(program().window());
    int width = opening.right - opening.left, height = opening.bottom - opening.top;
    struct Case {
        const char* where;
        int x, y;
        bool keptInside; // the centred position sticks out of the work area
    };
    const Case cases[] = {
        {"where it opened", opening.left, opening.top, false},
        {"past the left edge", area.left - width / 2, opening.top, true},
        {"past the right edge", area.right - width / 2, opening.top, true},
        {"past the top edge", opening.left, area.top - height, true},
        {"past the bottom edge", opening.left, area.bottom - height / 3, true},
        {"past the bottom right corner", area.right - width / 3, area.bottom - height / 3, true},
        {"at odd coordinates", area.left + 101, area.top + 77, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        HWND box = nullptr;
        ASSERT_NO_FATAL_FAILURE(box = openOverTheMainWindowAt(c.x, c.y));
        ASSERT_NE(box, nullptr);
        RECT boxRect = rectOf(box);
        RECT mainRect = rectOf(program().window());
        Point expected = centredInside(mainRect, boxRect, area);
        Point centred = centredOn(mainRect, boxRect);
        EXPECT_EQ(c.keptInside, centred.x != expected.x || centred.y != expected.y);
        EXPECT_EQ(boxRect.left, expected.x);
        EXPECT_EQ(boxRect.top, expected.y);
        ASSERT_NO_FATAL_FAILURE(closeWithOk(box));
    }
}

BOOL CALLBACK takeIfNotPrimary(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info) || (info.dwFlags & MONITORINFOF_PRIMARY)) return TRUE;
    *reinterpret_cast<MONITORINFO*>(found) = info;
    return FALSE;
}

// A monitor other than the primary one, if there is one.
bool secondMonitor(MONITORINFO& monitor) {
    monitor = {};
    EnumDisplayMonitors(nullptr, nullptr, takeIfNotPrimary, reinterpret_cast<LPARAM>(&monitor));
    return monitor.rcWork.right > monitor.rcWork.left;
}

std::string placeOf(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

// The program started only where there is a second monitor: one monitor here unless run
// by on_two_monitors.sh, which says so. Skipped, the test starts and ends nothing.
class AboutBoxOnASecondMonitor : public AboutBox {
protected:
    void SetUp() override {
        if (!secondMonitor(monitor)) {
            if (std::getenv("MONTHWRIGHT_TWO_MONITORS")) FAIL() << "the second monitor is missing";
            GTEST_SKIP() << "one monitor";
        }
        AboutBox::SetUp();
    }

    MONITORINFO monitor;
};

// Over a main window on a second monitor the box is kept inside that monitor's work area,
// not the first's.
TEST_F(AboutBoxOnASecondMonitor, StaysOnTheMonitorOfTheMainWindow) {
    // As on Windows, the work area lies inside its monitor and off the primary one. (Wine 10
    // given monitors by Xinerama alone puts them all at 0,0, but their work areas apart.)
    RECT area = monitor.rcWork, inside = {}, onPrimary = {};
    RECT primary = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&inside, &area, &monitor.rcMonitor);
    ASSERT_TRUE(EqualRect(&inside, &area) &&
                !IntersectRect(&onPrimary, &monitor.rcMonitor, &primary))
        << "the second monitor is at " << placeOf(monitor.rcMonitor) << ", its work area at "
        << placeOf(area) << ", the primary one at " << placeOf(primary);
    RECT opening = rectOf(program().window());
    int width = opening.right - opening.left, height = opening.bottom - opening.top;
    struct Case {
        const char* where;
        int x, y;
    };
    // Mostly on the second monitor, so that it is the monitor that holds the main window.
    const Case cases[] = {
        {"in the middle", (area.left + area.right - width) / 2, (area.top + area.bottom) / 2},
        {"past its left edge, toward the first", area.left - width / 3, area.top + 50},
        {"past its bottom edge", area.left + 40, area.bottom - height / 3},
        {"past its right edge", area.right - width * 2 / 3, area.top + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        HWND box = nullptr;
        ASSERT_NO_FATAL_FAILURE(box = openOverTheMainWindowAt(c.x, c.y));
        ASSERT_NE(box, nullptr);
        RECT boxRect = rectOf(box);
        Point expected = centredInside(rectOf(program().window()), boxRect, area);
        EXPECT_EQ(boxRect.left, expected.x);
        EXPECT_EQ(boxRect.top, expected.y);
        ASSERT_NO_FATAL_FAILURE(closeWithOk(box));
    }
}

struct CloseCase {
    const char* name;
    void (*close)(HWND box);
};

// What CTest shows of a case beside its name.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

void clickOk(HWND box) { PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }
void pressEnter(HWND) { pressKey(VK_RETURN); }
void pressEscape(HWND) { pressKey(VK_ESCAPE); }
void closeMessage(HWND box) { PostMessageA(box, WM_CLOSE, 0, 0); }

class AboutBoxClosing : public AboutBox, public ::testing::WithParamInterface<CloseCase> {};

// Keys go to the box: it is the foreground window while it is up. Escape in particular
// closes the box and not the program.
TEST_P(AboutBoxClosing, ClosesLeavingTheMainWindowWorking) {
    ASSERT_TRUE(program().bringToFront());
    HWND box = openBySystemCommand();
    ASSERT_NO_FATAL_FAILURE(expectOpenAndModal(box));
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == box; }));
    GetParam().close(box);
    ASSERT_TRUE(waitFor([&] { return !IsWindow(box); }));
    EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == program().window(); }));
    expectMainWindowWorking();
}

INSTANTIATE_TEST_SUITE_P(
    , AboutBoxClosing,
    ::testing::Values(CloseCase{"OkButton", clickOk}, CloseCase{"EnterKey", pressEnter},
                      CloseCase{"EscapeKey", pressEscape}, CloseCase{"CloseMessage", closeMessage}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

// Each opening is a box of its own; none of them leaves a window behind.
TEST_F(AboutBox, OpensThirtyTimesInARowLeavingNothingBehind) {
    ASSERT_TRUE(program().bringToFront());
    std::vector<HWND> before = program().topLevelWindows();
    std::sort(before.begin(), before.end());
    for (int opening = 0; opening < 30; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        HWND box = opening % 2 ? openWith(WM_COMMAND, IDC_ABOUT) : openBySystemCommand();
        ASSERT_NO_FATAL_FAILURE(expectOpenAndModal(box));
        ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == box; }));
        pressKey(opening % 3 ? VK_ESCAPE : VK_RETURN);
        ASSERT_TRUE(waitFor([&] { return !IsWindow(box); }));
    }
    std::vector<HWND> after = program().topLevelWindows();
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    expectMainWindowWorking();
}

} // namespace
