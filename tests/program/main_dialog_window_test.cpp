// The main dialog created in this process by the program's own frame, as its run does,
// for what cannot be seen from another process: the window's state between its creation
// and its showing, and its system menu (Wine gives no other process a window's menu).
#include <string>

#include <gtest/gtest.h>

#include "frame/app_module.h"
#include "frame/message_loop.h"
#include "res/resource.h"
#include "tests/harness/message_boxes.h"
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

} // namespace
