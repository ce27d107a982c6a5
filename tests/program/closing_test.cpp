// How the program ends: the exit code of each way of closing it, and the commands that
// leave it running.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "program_test.h"
#include "tests/harness/user_input.h"
#include "tests/harness/windows_helpers.h"

namespace {

// The middle of the window's close box, found by asking the window what lies under the
// points of its frame: nothing is assumed about fonts or frame sizes.
bool findCloseBox(HWND window, POINT& middle) {
    auto hitAt = [window](int x, int y) {
        DWORD_PTR hit = HTNOWHERE;
        SendMessageTimeoutA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 2000,
                            &hit);
        return hit;
    };
    RECT frame;
    GetWindowRect(window, &frame);
    // The box is in the right part of the title bar, above the client area.
    for (int y = frame.top; y < frame.bottom; ++y)
        for (int x = frame.right - 1; x > (frame.left + frame.right) / 2; --x) {
            DWORD_PTR hit = hitAt(x, y);
            if (hit == HTCLIENT) return false;
            if (hit != HTCLOSE) continue;
            int left = x, bottom = y;
            while (hitAt(left - 1, y) == HTCLOSE)
                --left;
            while (hitAt(x, bottom + 1) == HTCLOSE)
                ++bottom;
            middle = {(left + x) / 2, (y + bottom) / 2};
            return true;
        }
    return false;
}

struct CloseCase {
    const char* name;
    std::function<void(Program&)> close;
    DWORD exitCode;
};

// What CTest shows of a case beside its name.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << "exit code " << c.exitCode; }

void postCommand(Program& program, WORD id, WORD notifyCode) {
    PostMessageA(program.window(), WM_COMMAND, MAKEWPARAM(id, notifyCode), 0);
}

void byKey(Program& program, WORD key, std::initializer_list<WORD> modifiers) {
    ASSERT_TRUE(program.bringToFront());
    pressKey(key, modifiers);
}

const CloseCase kCloseCases[] = {
    {"EscapeKey", [](Program& p) { byKey(p, VK_ESCAPE, {}); }, 2},
    {"AltF4", [](Program& p) { byKey(p, VK_F4, {VK_MENU}); }, 2},
    {"CloseBoxClicked",
     [](Program& p) {
         POINT closeBox;
         ASSERT_TRUE(findCloseBox(p.window(), closeBox));
         clickAt(closeBox);
     },
     2},
    {"SystemMenuClose",
     [](Program& p) {
         byKey(p, VK_SPACE, {VK_MENU});
         ASSERT_TRUE(waitFor([&] { return p.menuOpen(); }));
         pressKey('C');
     },
     2},
    {"CloseMessage", [](Program& p) { PostMessageA(p.window(), WM_CLOSE, 0, 0); }, 2},
    {"CloseSystemCommand", [](Program& p) { PostMessageA(p.window(), WM_SYSCOMMAND, SC_CLOSE, 0); },
     2},
    {"CancelCommand", [](Program& p) { postCommand(p, IDCANCEL, 0); }, 2},
    {"CancelCommandCode1", [](Program& p) { postCommand(p, IDCANCEL, 1); }, 2},
    {"CancelCommandCodeFFFF", [](Program& p) { postCommand(p, IDCANCEL, 0xFFFF); }, 2},
    {"OkCommand", [](Program& p) { postCommand(p, IDOK, 0); }, 1},
    {"OkCommandCode1", [](Program& p) { postCommand(p, IDOK, 1); }, 1},
    {"OkCommandCodeFFFF", [](Program& p) { postCommand(p, IDOK, 0xFFFF); }, 1},
};

class Closing : public ProgramTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, EndsTheProgramWithItsExitCode) {
    ASSERT_TRUE(start());
    GetParam().close(program());
    ASSERT_TRUE(program().waitForExit());
    EXPECT_EQ(program().exitCode(), GetParam().exitCode);
    EXPECT_FALSE(IsWindow(program().window()));
}

INSTANTIATE_TEST_SUITE_P(, Closing, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             return info.param.name;
                         });

class IgnoredCommands : public ProgramTest {
protected:
    ScratchFolder directory{"ignored"};
};

// Sent, not posted: the call returns only after the program has handled the command, and
// it would not return at all while a message box that the command opened were up.
TEST_F(IgnoredCommands, GenerateAndGetFirstDayWithAnotherNotificationCodeDoNothing) {
    ASSERT_TRUE(start());
    fillIn("2023", 6, directory.path()); // Get first day would select Sun, Generate write pages
    for (WORD id : {IDC_GENERATE, IDC_GET_FIRST_DAY})
        for (WORD notifyCode : {1, BN_DOUBLECLICKED, 0x0100, 0xFFFF}) {
            SCOPED_TRACE("command " + std::to_string(id) + " code " + std::to_string(notifyCode));
            ASSERT_TRUE(program().sendCommand(id, notifyCode));
            EXPECT_EQ(program().messageBox(), nullptr);
            EXPECT_EQ(program().selectedDay(), 6);
            EXPECT_TRUE(filesIn(directory.path()).empty());
        }
    // With notification code 0 the same commands do their work.
    ASSERT_TRUE(program().sendCommand(IDC_GET_FIRST_DAY, BN_CLICKED));
    EXPECT_EQ(program().selectedDay(), 0);
    postCommand(program(), IDC_GENERATE, BN_CLICKED);
    EXPECT_EQ(program().answerMessageBox().text, "Finished!");
    EXPECT_EQ(filesIn(directory.path()).size(), 12u);
}

} // namespace
