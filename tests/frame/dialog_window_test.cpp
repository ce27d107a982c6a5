// Binding of dialog windows to their objects, and dispatch of their messages, with real
// dialogs created from templates in this executable.
#include "frame/dialog_window.h"

#include <cstring>
#include <iterator>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "test_dialog.h"

namespace {

// The two marks differ from each other and from TRUE and FALSE, so a check can tell a result
// returned directly from one stored in DWL_MSGRESULT, and both from a slot nobody wrote.
constexpr LRESULT kStored = 0x1234;
constexpr LONG kUntouched = 0xBEEF;

// Calls the window's dialog procedure itself, to see what it returns to the system.
INT_PTR callProcedure(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    // Calling the procedure directly bypasses the dialog manager, which would otherwise replace a
    // returned TRUE with the value in DWL_MSGRESULT. The pointer fits into a LONG only in a 32-bit
    // process.
    auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongA(window, DWL_DLGPROC));
    return procedure(window, message, wParam, lParam);
}

// Claims WM_NCDESTROY as well, so a dialog with this table keeps its binding when its window is
// destroyed.
BOOL handleAll(TestDialog&, UINT, WPARAM, LPARAM, LRESULT& result) {
    result = kStored;
    return TRUE;
}

BOOL handleNone(TestDialog&, UINT, WPARAM, LPARAM, LRESULT&) { return FALSE; }

class DialogWindowTest : public ::testing::Test {
protected:
    StartedModule module;
};

// For these messages the system takes the dialog procedure's return value as the answer itself;
// for others it reads DWL_MSGRESULT. The WM_CTLCOLOR messages run from 0x0132 to 0x0138, so 0x0131
// and 0x0139 in the next table lie just outside both ends of the range.
const UINT kDirectResultMessages[] = {
    WM_VKEYTOITEM,  WM_CHARTOITEM,     WM_QUERYDRAGICON,     WM_COMPAREITEM,
    WM_INITDIALOG,  WM_CTLCOLORMSGBOX, WM_CTLCOLOREDIT,      WM_CTLCOLORLISTBOX,
    WM_CTLCOLORBTN, WM_CTLCOLORDLG,    WM_CTLCOLORSCROLLBAR, WM_CTLCOLORSTATIC,
};
// Neighbours of the direct-result messages, and ordinary ones.
const UINT kMessagesThroughMsgResult[] = {WM_COMMAND, 0x0131,   0x0139,
                                          WM_USER,    WM_TIMER, WM_SYSCOMMAND};

// Calls the procedure with each message; checks what it returns and what it leaves in
// DWL_MSGRESULT, which starts as kUntouched.
void expectAnswers(TestDialog::Table table, std::vector<UINT> messages, INT_PTR returned,
                   LONG msgResult) {
    TestDialog dialog(std::move(table));
    ASSERT_TRUE(dialog.createModeless(nullptr, 0));
    for (UINT message : messages) {
        // Reset for each message, since a value stored for the one before would otherwise let a
        // missing store pass.
        SetWindowLongA(dialog.window, DWL_MSGRESULT, kUntouched);
        EXPECT_EQ(callProcedure(dialog.window, message), returned) << std::hex << message;
        EXPECT_EQ(GetWindowLongA(dialog.window, DWL_MSGRESULT), msgResult) << std::hex << message;
    }
}

TEST_F(DialogWindowTest, HandledDirectResultMessagesReturnTheResultItself) {
    expectAnswers(handleAll, {std::begin(kDirectResultMessages), std::end(kDirectResultMessages)},
                  kStored, kUntouched);
}

TEST_F(DialogWindowTest, OtherHandledMessagesStoreTheResultAndReturnTrue) {
    expectAnswers(handleAll,
                  {std::begin(kMessagesThroughMsgResult), std::end(kMessagesThroughMsgResult)},
                  TRUE, kStored);
}

// Two messages come from each group, because an unhandled message must give the same answer on
// both routes.
TEST_F(DialogWindowTest, UnhandledMessagesReturnZeroAndLeaveTheResultAlone) {
    expectAnswers(handleNone, {WM_COMMAND, WM_USER, WM_INITDIALOG, WM_CTLCOLORSTATIC}, FALSE,
                  kUntouched);
}

// What the sender of a message gets back through the system's dialog manager.
TEST_F(DialogWindowTest, SendersGetTheTablesResult) {
    TestDialog dialog([](TestDialog&, UINT message, WPARAM, LPARAM, LRESULT& result) {
        // One message for each route: WM_USER is answered through DWL_MSGRESULT, WM_CTLCOLORDLG by
        // the return value. The sender must not notice the difference.
        if (message != WM_USER && message != WM_CTLCOLORDLG) return FALSE;
        result = message == WM_USER ? 77 : reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
        return TRUE;
    });
    ASSERT_TRUE(dialog.createModeless(nullptr, 0));
    EXPECT_EQ(SendMessageA(dialog.window, WM_USER, 0, 0), 77);
    EXPECT_EQ(SendMessageA(dialog.window, WM_CTLCOLORDLG, 0, 0),
              reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH)));
}

TEST_F(DialogWindowTest, UnhandledNcDestroyEndsTheBindingAndCallsFinalMessage) {
    TestDialog dialog(handleNone);
    // The handle is kept in a local because the object clears its own when the binding ends.
    HWND window = dialog.createModeless(nullptr, 0);
    ASSERT_TRUE(window);
    DestroyWindow(window);
    EXPECT_EQ(dialog.window, nullptr);
    EXPECT_EQ(dialog.finalWindows, std::vector<HWND>{window});
}

TEST_F(DialogWindowTest, HandledNcDestroyKeepsTheBinding) {
    TestDialog dialog([](TestDialog&, UINT message, WPARAM, LPARAM, LRESULT& result) {
        result = 0;
        // Only WM_NCDESTROY is reported as handled. The table thereby takes over the end of the
        // window, so the object still holds the old handle afterwards and gets no final message.
        return message == WM_NCDESTROY;
    });
    HWND window = dialog.createModeless(nullptr, 0);
    ASSERT_TRUE(window);
    DestroyWindow(window);
    EXPECT_EQ(dialog.window, window);
    EXPECT_TRUE(dialog.finalWindows.empty());
}

// A message sent to the dialog while it handles another: each level sees its own.
TEST_F(DialogWindowTest, MessageInProgressIsRightOnBothLevelsOfANestedDispatch) {
    struct Seen {
        UINT outerBefore = 0, inner = 0, outerAfter = 0;
        WPARAM innerWParam = 0;
        HWND innerWindow = nullptr;
        // Starts at 1 so that the 0 expected below must have come from the dispatch.
        DWORD innerTime = 1;
    } seen;
    TestDialog dialog(
        [&seen](TestDialog& self, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
            result = 0;
            if (message == WM_USER) {
                seen.outerBefore = self.messageInProgress->message;
                // A send to a window of the same thread calls its procedure directly, so the inner
                // message is finished before this returns. messageInProgress must then point to
                // the outer message again: WM_USER, WM_USER + 1, WM_USER.
                SendMessageA(self.window, WM_USER + 1, 42, 0);
                seen.outerAfter = self.messageInProgress->message;
                return TRUE;
            }
            if (message == WM_USER + 1) {
                seen.inner = self.messageInProgress->message;
                seen.innerWParam = self.messageInProgress->wParam;
                seen.innerWindow = self.messageInProgress->hwnd;
                seen.innerTime = self.messageInProgress->time;
                EXPECT_EQ(wParam, 42u);
                return TRUE;
            }
            return FALSE;
        });
    ASSERT_TRUE(dialog.createModeless(nullptr, 0));
    EXPECT_EQ(dialog.messageInProgress, nullptr);
    SendMessageA(dialog.window, WM_USER, 0, 0);
    // Outside a dispatch the pointer is null; a pointer left behind would refer to a message that
    // is no longer being handled.
    EXPECT_EQ(dialog.messageInProgress, nullptr);
    EXPECT_EQ(seen.outerBefore, static_cast<UINT>(WM_USER));
    EXPECT_EQ(seen.inner, static_cast<UINT>(WM_USER + 1));
    EXPECT_EQ(seen.innerWParam, 42u);
    EXPECT_EQ(seen.innerWindow, dialog.window);
    EXPECT_EQ(seen.innerTime, 0u);
    EXPECT_EQ(seen.outerAfter, static_cast<UINT>(WM_USER));
}

TEST_F(DialogWindowTest, ModelessDialogIsBoundBeforeCreationReturns) {
    HWND windowAtInit = nullptr;
    // Starts at -1, so the test also fails if WM_INITDIALOG never reaches the table.
    int recordsAtInit = -1;
    TestDialog dialog([&](TestDialog& self, UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_INITDIALOG) return FALSE;
        windowAtInit = self.window;
        recordsAtInit = creationRecordsOfThisThread();
        result = TRUE;
        return TRUE;
    });
    HWND window = dialog.createModeless(nullptr, 0);
    ASSERT_TRUE(window);
    EXPECT_EQ(dialog.window, window);
    EXPECT_EQ(windowAtInit, window);
    EXPECT_EQ(recordsAtInit, 0) << "the record is taken at the first message";
    EXPECT_EQ(creationRecordsOfThisThread(), 0);
    // Every message reached the table with the window, the first one included.
    ASSERT_FALSE(dialog.seen.empty());
    for (HWND seenWindow : dialog.windowsSeen)
        EXPECT_EQ(seenWindow, window);
    // After the first message the window's dialog procedure is the object's own stub, so later
    // messages need no creation record to find the object.
    EXPECT_EQ(reinterpret_cast<void*>(GetWindowLongA(window, DWL_DLGPROC)), dialog.stub);
}

TEST_F(DialogWindowTest, ModalDialogRunsUntilEndDialog) {
    TestDialog dialog([](TestDialog& self, UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_INITDIALOG) return FALSE;
        // Ending the dialog during its initialisation lets runModal return without any input, with
        // the 42 given here.
        EndDialog(self.window, 42);
        result = TRUE;
        return TRUE;
    });
    EXPECT_EQ(dialog.runModal(nullptr, 0), 42);
    EXPECT_EQ(creationRecordsOfThisThread(), 0);
    EXPECT_EQ(dialog.window, nullptr);
    EXPECT_EQ(dialog.finalWindows.size(), 1u);
}

TEST_F(DialogWindowTest, TwoDialogsEachReachTheirOwnObject) {
    TestDialog first(handleNone), second(handleNone);
    ASSERT_TRUE(first.createModeless(nullptr, 0));
    ASSERT_TRUE(second.createModeless(nullptr, 0));
    // Creation has already sent messages to both tables; clearing them leaves just the one sent
    // below.
    first.seen.clear();
    second.seen.clear();
    SendMessageA(first.window, WM_USER + 5, 0, 0);
    SendMessageA(second.window, WM_USER + 6, 0, 0);
    EXPECT_EQ(first.seen, std::vector<UINT>{WM_USER + 5});
    EXPECT_EQ(second.seen, std::vector<UINT>{WM_USER + 6});
}

TEST_F(DialogWindowTest, BindingTakesTheNewestRecordOfTheThread) {
    TestDialog older(handleNone), newer(handleNone);
    // This record waits with no window of its own. createModeless pushes the record of `newer`
    // after it, so the first message must find that one at the head and leave this one listed.
    gAppModule.pushCreationRecord(&older.creation, &older);
    HWND window = newer.createModeless(nullptr, 0);
    ASSERT_TRUE(window);
    EXPECT_EQ(newer.window, window);
    EXPECT_EQ(older.window, nullptr);
    EXPECT_EQ(creationRecords(), std::vector<CreationRecord*>{&older.creation});
    gAppModule.dropCreationRecord(&older.creation);
}

TEST_F(DialogWindowTest, RecordsOfAnotherThreadStayInTheirOrder) {
    TestDialog p(handleNone), q(handleNone);
    std::thread([&] {
        gAppModule.pushCreationRecord(&p.creation, &p);
        gAppModule.pushCreationRecord(&q.creation, &q);
    }).join();
    TestDialog mine(handleNone);
    ASSERT_TRUE(mine.createModeless(nullptr, 0));
    // The other thread pushed p and then q, so q comes first. Binding `mine` must neither take
    // them nor change their order.
    EXPECT_EQ(creationRecords(), (std::vector<CreationRecord*>{&q.creation, &p.creation}));
    EXPECT_EQ(p.window, nullptr);
    EXPECT_EQ(q.window, nullptr);
    gAppModule.dropCreationRecord(&q.creation);
    gAppModule.dropCreationRecord(&p.creation);
}

TEST_F(DialogWindowTest, FailedCreationLeavesNoRecord) {
    // With no such template no window is made, so no first message arrives to take the record. The
    // creating call has to remove it itself, or the list would keep a pointer into a dialog that
    // is gone.
    TestDialog modeless(handleNone, IDD_TEST_MISSING);
    EXPECT_EQ(modeless.createModeless(nullptr, 0), nullptr);
    EXPECT_TRUE(creationRecords().empty());
    TestDialog modal(handleNone, IDD_TEST_MISSING);
    EXPECT_EQ(modal.runModal(nullptr, 0), -1);
    EXPECT_TRUE(creationRecords().empty());
}

TEST_F(DialogWindowTest, BindingWithoutAWaitingCreationTouchesNothing) {
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    // Remembered to show that, with no record to bind to, the binding procedure returns 0 and does
    // not replace the window's procedure.
    LONG procedure = GetWindowLongA(window, GWL_WNDPROC);
    EXPECT_EQ(DialogWindow::bindingProcedure(window, WM_USER, 1, 2), 0);
    EXPECT_EQ(GetWindowLongA(window, GWL_WNDPROC), procedure);
    EXPECT_TRUE(creationRecords().empty());
    DestroyWindow(window);
}

// The stub: its bytes, and memory that Windows reports as execute-read, never writable.
TEST_F(DialogWindowTest, StubIsExecuteReadCodeThatJumpsToTheObjectProcedure) {
    TestDialog dialog(handleNone);
    ASSERT_TRUE(dialog.createModeless(nullptr, 0));
    // The stub is 13 bytes long: four fixed bytes, the object's address at offset 4, one byte at
    // offset 8 and a jump distance at offset 9. memcpy reads the two numbers because they need not
    // be aligned.
    const auto* code = reinterpret_cast<const unsigned char*>(dialog.stub);
    ASSERT_NE(code, nullptr);
    const unsigned char store[] = {0xC7, 0x44, 0x24, 0x04};
    EXPECT_EQ(std::memcmp(code, store, 4), 0);
    std::uint32_t object;
    std::memcpy(&object, code + 4, 4);
    EXPECT_EQ(object, reinterpret_cast<std::uintptr_t>(&dialog));
    EXPECT_EQ(code[8], 0xE9);
    std::int32_t jump;
    std::memcpy(&jump, code + 9, 4);
    // The distance counts from the end of the jump, at 9 + 4 = 13. With a stub at 0x1000 and a
    // procedure at 0x5000 it would be 0x5000 - 0x100D = 0x3FF3.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(code) + 13 + jump,
              reinterpret_cast<std::uintptr_t>(&DialogWindow::objectProcedure));

    MEMORY_BASIC_INFORMATION memory;
    ASSERT_TRUE(VirtualQuery(code, &memory, sizeof memory));
    EXPECT_EQ(memory.State, static_cast<DWORD>(MEM_COMMIT));
    EXPECT_EQ(memory.Protect, static_cast<DWORD>(PAGE_EXECUTE_READ));

    DestroyWindow(dialog.window);
    EXPECT_EQ(dialog.stub, nullptr);
    // `code` now serves only as an address to ask about; the memory behind it must no longer be
    // read.
    ASSERT_TRUE(VirtualQuery(code, &memory, sizeof memory));
    EXPECT_NE(memory.State, static_cast<DWORD>(MEM_COMMIT)) << "released after WM_NCDESTROY";
}

// Committed executable private memory of the process, as Windows reports it.
SIZE_T executablePrivateBytes() {
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION memory;
    // Steps from region to region: one at 0x10000 of 0x3000 bytes leads to 0x13000. The walk ends
    // when VirtualQuery no longer fills the record, or at the break near the top of the 2 GB
    // address space.
    for (const char* address = nullptr;
         VirtualQuery(address, &memory, sizeof memory) == sizeof memory;
         address = static_cast<const char*>(memory.BaseAddress) + memory.RegionSize) {
        bool executable =
            memory.Protect & (PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE);
        // MEM_PRIVATE leaves out the code of loaded modules, which is mapped as images and would
        // drown the few stub pages.
        if (memory.State == MEM_COMMIT && memory.Type == MEM_PRIVATE && executable)
            total += memory.RegionSize;
        if (reinterpret_cast<std::uintptr_t>(address) >= 0x7FFF0000) break;
    }
    return total;
}

TEST_F(DialogWindowTest, ManyDialogsOverARunDoNotGrowStubMemory) {
    { // the first dialog may reserve the stub pages
        TestDialog first(handleNone);
        ASSERT_TRUE(first.createModeless(nullptr, 0));
        DestroyWindow(first.window);
    }
    // Measured after the first dialog has come and gone, so that a one-time reservation does not
    // count as growth.
    SIZE_T before = executablePrivateBytes();
    std::set<void*> stubs;
    for (int cycle = 0; cycle < 300; ++cycle) {
        TestDialog dialog(handleNone);
        ASSERT_TRUE(dialog.createModeless(nullptr, 0));
        stubs.insert(dialog.stub);
        // Unhandled WM_NCDESTROY ends the binding and frees the slot before the next cycle asks
        // for one, so all 300 cycles should see the same stub address.
        DestroyWindow(dialog.window);
    }
    for (int cycle = 0; cycle < 50; ++cycle) {
        TestDialog dialog([](TestDialog& self, UINT message, WPARAM, LPARAM, LRESULT& result) {
            if (message == WM_INITDIALOG) EndDialog(self.window, 1);
            result = TRUE;
            // Only WM_INITDIALOG counts as handled. Were WM_NCDESTROY claimed too, the binding
            // would not end and the stub would stay in use.
            return message == WM_INITDIALOG;
        });
        dialog.runModal(nullptr, 0);
    }
    EXPECT_EQ(executablePrivateBytes(), before);
    EXPECT_EQ(stubs.size(), 1u) << "the freed slot is used again";
}

} // namespace
