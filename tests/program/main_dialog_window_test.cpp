// The main dialog created in this process by the program's own frame, as its run does,
// for what cannot be seen from another process: the window's state between its creation
// and its showing, and its system menu (Wine gives no other process a window's menu).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/app_module.h"
#include "frame/message_loop.h"
#include "res/resource.h"
#include "tests/harness/message_boxes.h"
#include "tests/harness/test_heap.h"
#include "tests/harness/windows_helpers.h"
#include "ui/main_dialog.h"

namespace {

class MainDialogWindow : public ::testing::Test {
protected:
    void SetUp() override {
        gAppModule.startUp(GetModuleHandleA(nullptr));
        gAppModule.attachLoop(&loop);
        window = dialog.createModeless(nullptr, 0);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
        gAppModule.detachLoop();
        gAppModule.tearDown();
    }

    MessageBoxes boxes; // answers any box the opening shows, which would otherwise wait
    MessageLoop loop;
    MainDialog dialog;
    HWND window = nullptr;
};

TEST_F(MainDialogWindow, IsCreatedHiddenWithItsDefaultsFilledIn) {
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(textOf(GetDlgItem(window, IDC_YEAR)).empty());
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_START_DAY, CB_GETCOUNT, 0, 0), 7);
    EXPECT_NE(SendDlgItemMessageA(window, IDC_START_DAY, CB_GETCURSEL, 0, 0), CB_ERR);
    char temporaryFiles[MAX_PATH];
    GetTempPathA(sizeof temporaryFiles, temporaryFiles);
    EXPECT_EQ(textOf(GetDlgItem(window, IDC_OUTPUT_DIR)), temporaryFiles);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainDialogWindow, SystemMenuEndsWithASeparatorAndTheAboutItem) {
    HMENU menu = GetSystemMenu(window, FALSE);
    ASSERT_NE(menu, nullptr);
    int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);

    MENUITEMINFOA separator = {};
    separator.cbSize = sizeof separator;
    separator.fMask = MIIM_FTYPE;
    ASSERT_TRUE(GetMenuItemInfoA(menu, count - 2, TRUE, &separator));
    EXPECT_TRUE(separator.fType & MFT_SEPARATOR);

    char text[64] = "";
    MENUITEMINFOA about = {};
    about.cbSize = sizeof about;
    about.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_STATE;
    about.dwTypeData = text;
    about.cch = sizeof text;
    ASSERT_TRUE(GetMenuItemInfoA(menu, count - 1, TRUE, &about));
    EXPECT_EQ(about.fType, static_cast<UINT>(MFT_STRING));
    EXPECT_EQ(about.wID, static_cast<UINT>(IDM_ABOUT));
    EXPECT_EQ(std::string(text), "&About Monthwright...");
    EXPECT_FALSE(about.fState & (MFS_DISABLED | MFS_GRAYED));
}

// Without memory to read a field's text, Generate says so instead of blaming the text,
// and writes nothing. The test heap fails the one allocation for that field's text.
TEST_F(MainDialogWindow, GenerateWithoutMemoryForAFieldSaysSo) {
    ScratchFolder scratch("no-memory");
    SetDlgItemTextA(window, IDC_YEAR, "2024");
    SetDlgItemTextA(window, IDC_OUTPUT_DIR, scratch.path().c_str());
    struct Case {
        const char* field;
        std::size_t length;
    };
    const Case cases[] = {{"Year", 4}, {"Output directory", scratch.path().size()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::size_t bytes = (c.length + 1) * sizeof(wchar_t);
        TestHeap heap;
        heap.failWhen(
            [bytes](int, const void* block, std::size_t size) { return !block && size == bytes; });
        std::size_t before = boxes.shown().size();
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_GENERATE, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_GENERATE)));
        std::vector<ShownMessage> shown = boxes.shown();
        ASSERT_EQ(shown.size(), before + 1);
        EXPECT_EQ(shown.back().text, "Not enough memory to read the fields");
        EXPECT_EQ(shown.back().icon, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(shown.back().owner, window);
    }
    EXPECT_TRUE(filesIn(scratch.path()).empty());
}

} // namespace
