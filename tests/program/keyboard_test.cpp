// The keyboard, as the dialog manager handles it: tab order, mnemonics, Enter and typing.
#include <string>

#include <gtest/gtest.h>

#include "program_test.h"
#include "tests/harness/user_input.h"
#include "tests/harness/windows_helpers.h"

namespace {

class Keyboard : public ProgramTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        ASSERT_TRUE(program().bringToFront());
        // Keys pressed before the dialog has its focus are lost, as on a busy machine.
        ASSERT_TRUE(focusComesTo(IDC_YEAR)) << "the first tab stop has the focus at opening";
    }

    bool focusComesTo(int controlId) {
        return waitFor([&] { return program().focusedControl() == controlId; });
    }

    ScratchFolder directory{"keyboard"};
};

TEST_F(Keyboard, TabVisitsTheFieldsAndButtonsInOrder) {
    ASSERT_TRUE(focusComesTo(IDC_YEAR)) << "the first tab stop has the focus at opening";
    const int order[] = {IDC_GET_FIRST_DAY, IDC_START_DAY, IDC_GENERATE, IDC_OUTPUT_DIR, IDC_YEAR};
    for (int next : order) {
        pressKey(VK_TAB);
        EXPECT_TRUE(focusComesTo(next)) << next;
    }
    for (int index = 3; index >= 0; --index) {
        pressKey(VK_TAB, {VK_SHIFT});
        EXPECT_TRUE(focusComesTo(order[index])) << order[index];
    }
}

TEST_F(Keyboard, LabelMnemonicsMoveToTheirFields) {
    struct Case {
        WORD key;
        int controlId;
    };
    const Case cases[] = {
        {'O', IDC_OUTPUT_DIR}, {'S', IDC_START_DAY}, {'Y', IDC_YEAR}, {'O', IDC_OUTPUT_DIR}};
    for (const Case& c : cases) {
        pressKey(c.key, {VK_MENU});
        EXPECT_TRUE(focusComesTo(c.controlId)) << static_cast<char>(c.key);
    }
}

// Both buttons have the mnemonic G: it goes to the one that follows the focus. (Wine's
// dialog manager also clicks it; whatever it runs is answered here.)
TEST_F(Keyboard, MnemonicGGoesToTheButtonAfterTheFocus) {
    fillIn("2024", 1, directory.path());
    const struct {
        WORD fieldKey;
        int field, button;
    } cases[] = {{'Y', IDC_YEAR, IDC_GET_FIRST_DAY}, {'S', IDC_START_DAY, IDC_GENERATE}};
    for (const auto& c : cases) {
        pressKey(c.fieldKey, {VK_MENU});
        ASSERT_TRUE(focusComesTo(c.field));
        pressKey('G', {VK_MENU});
        EXPECT_TRUE(waitFor([&] {
            if (HWND box = program().messageBox()) pressOkAndWait(box);
            return program().focusedControl() == c.button;
        })) << c.button;
    }
}

// A user's whole way: type a year, go to Get first day and press Space.
TEST_F(Keyboard, TypedYearAndSpaceOnGetFirstDay) {
    program().selectDay(3);
    pressKey('Y', {VK_MENU});
    ASSERT_TRUE(focusComesTo(IDC_YEAR));
    for (char digit : std::string("2023"))
        pressKey(digit); // the field's text was selected
    ASSERT_TRUE(waitFor([&] { return program().text(IDC_YEAR) == "2023"; }));
    pressKey(VK_TAB);
    ASSERT_TRUE(focusComesTo(IDC_GET_FIRST_DAY));
    pressKey(VK_SPACE);
    EXPECT_TRUE(waitFor([&] { return program().selectedDay() == 0; }));
    EXPECT_EQ(program().text(IDC_START_DAY), "Sun");
}

// Generate is the default button: Enter in either text field runs it, and does not close
// the window. The message box is answered with Enter too.
TEST_F(Keyboard, EnterInATextFieldRunsGenerate) {
    const struct {
        WORD fieldKey;
        int field;
        const char* output;
    } cases[] = {{'Y', IDC_YEAR, "year"}, {'O', IDC_OUTPUT_DIR, "output"}};
    for (const auto& c : cases) {
        std::string output = directory.file(c.output) + "\\";
        ASSERT_TRUE(CreateDirectoryA(output.c_str(), nullptr));
        fillIn("2024", 1, output);
        pressKey(c.fieldKey, {VK_MENU});
        ASSERT_TRUE(focusComesTo(c.field));
        pressKey(VK_RETURN);
        HWND box = program().waitForMessageBox();
        ASSERT_NE(box, nullptr);
        expectMessage(readMessageBox(box), "Finished!", MB_ICONINFORMATION);
        EXPECT_EQ(filesIn(output).size(), 12u);
        ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == box; }));
        pressKey(VK_RETURN);
        EXPECT_TRUE(waitFor([&] { return !IsWindow(box); }));
        EXPECT_TRUE(program().running());
        EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == program().window(); }));
    }
}

} // namespace
