// MainDialog: the program's window, a modeless dialog holding the three inputs of a
// generation (Year, Start day, Output directory). It fills them when it opens, works out
// the start day on request, hands the inputs to the page writer on Generate, and ends the
// thread's message loop when it closes. It joins the loop as a message filter, which gives
// it a dialog's keyboard handling (Tab, mnemonics, Enter, Escape).
#pragma once

#include <cstdint>

#include "frame/dialog_window.h"
#include "frame/idle_handler.h"
#include "frame/message_filter.h"
#include "frame/windows_services.h"
#include "ui/output_directory.h"
#include "ui/ui_update_table.h"

class MainDialog : public DialogWindow,
                   public MessageFilter,
                   public IdleHandler,
                   public UiUpdateTable {
public:
    MainDialog();

    BOOL handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                       DWORD mapId) override;
    BOOL filterMessage(MSG* message) override;
    BOOL doIdleWork() override;

private:
    // The message handlers.
    BOOL onSysCommand(WPARAM command, LRESULT& result);
    BOOL onCommand(WORD id, WORD notifyCode, HWND control, LRESULT& result);
    LRESULT onInitDialog();
    void onGetFirstDay();
    // A command handler's parameters (notify code, id, control, handled flag); it reads
    // none of them and leaves the flag set.
    LRESULT onGenerate(WORD notifyCode, WORD id, HWND control, BOOL& handled);

    // What they are made of.
    void setIcon(WPARAM which, int widthMetric, int heightMetric);
    void joinMessageLoop();
    void appendAboutItem();
    void initControls();
    bool readYear(std::uint32_t& year);
    bool readDirectory(wchar_t (&directory)[kOutputDirectoryMax + 1]);
    void openAboutBox();
    void closeWith(int quitCode);
};
