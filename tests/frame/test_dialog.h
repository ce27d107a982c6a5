// TestDialog: a dialog whose message table a test writes, recording what reaches it.
#pragma once

#include <functional>
#include <vector>

#include "frame/app_module.h"
#include "frame/dialog_window.h"
#include "test_dialogs.h"

class TestDialog : public DialogWindow {
public:
    // Answers handled with a result, or not handled.
    using Table = std::function<BOOL(TestDialog& dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                     LRESULT& result)>;

    explicit TestDialog(Table table = {}, WORD templateId = IDD_TEST_POPUP)
        : DialogWindow(templateId), table(std::move(table)) {}
    // The guard of its own window: a test that stops at a failed ASSERT must not leave a
    // live dialog bound to an object that is gone.
    ~TestDialog() {
        if (window && IsWindow(window)) DestroyWindow(window);
    }

    BOOL handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                       DWORD mapId) override {
        seen.push_back(message);
        windowsSeen.push_back(window);
        return mapId == 0 && table ? table(*this, message, wParam, lParam, result) : FALSE;
    }
    void finalMessage(HWND window) override { finalWindows.push_back(window); }

    Table table;
    std::vector<UINT> seen;
    std::vector<HWND> windowsSeen;
    std::vector<HWND> finalWindows;
};

// The module started for the test's own executable, which holds the test templates.
class StartedModule {
public:
    StartedModule() { gAppModule.startUp(GetModuleHandleA(nullptr)); }
    ~StartedModule() { gAppModule.tearDown(); }
    StartedModule(const StartedModule&) = delete;
    StartedModule& operator=(const StartedModule&) = delete;
};

// The creation records in the module's list, newest first.
inline std::vector<CreationRecord*> creationRecords() {
    std::vector<CreationRecord*> records;
    for (CreationRecord* record = gAppModule.creationList; record; record = record->next)
        records.push_back(record);
    return records;
}

inline int creationRecordsOfThisThread() {
    int count = 0;
    for (CreationRecord* record : creationRecords())
        if (record->threadId == GetCurrentThreadId()) ++count;
    return count;
}
