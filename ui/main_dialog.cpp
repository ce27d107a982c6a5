#include "ui/main_dialog.h"

#include <cstdint>

#include "frame/app_module.h"
#include "frame/message_box.h"
#include "frame/message_loop.h"
#include "pages/bounded_text.h"
#include "pages/calendar.h"
#include "pages/first_weekday.h"
#include "pages/folder_rules.h"
#include "pages/year_text.h"
#include "res/messages.h"
#include "res/resource.h"
#include "ui/about_dialog.h"
#include "ui/field_text.h"
#include "ui/generate_year.h"
#include "ui/output_directory.h"

namespace {

const UpdateMapEntry kMainUpdateMap[] = {{kUpdateMapEnd, 0}};

// GetDlgItemTextA limits, terminator included.
constexpr int kYearTextLimit = 8;
constexpr int kMenuTextLimit = 255;

// The system keeps the low four bits of a system command for itself.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

} // namespace

MainDialog::MainDialog() : DialogWindow(IDD_MAIN), UiUpdateTable(kMainUpdateMap) {}

BOOL MainDialog::handleMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                               DWORD mapId) {
    if (mapId != 0) return FALSE;
    switch (message) {
    case WM_INITDIALOG: result = onInitDialog(); return TRUE;
    case WM_SYSCOMMAND: return onSysCommand(wParam, result);
    case WM_COMMAND:
        return onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam), result);
    default: return FALSE;
    }
}

// Every other system command (move, minimise, close) is the system's to carry out.
BOOL MainDialog::onSysCommand(WPARAM command, LRESULT& result) {
    if ((command & kSystemCommandMask) != IDM_ABOUT) return FALSE;
    openAboutBox();
    result = 0;
    return TRUE;
}

// Escape and closing the window arrive as IDCANCEL; no control has the id IDOK or IDCANCEL.
// The two buttons act on a click alone.
BOOL MainDialog::onCommand(WORD id, WORD notifyCode, HWND control, LRESULT& result) {
    result = 0;
    switch (id) {
    case IDC_ABOUT: openAboutBox(); return TRUE;
    case IDOK:
    case IDCANCEL: closeWith(id); return TRUE;
    }
    if (notifyCode != BN_CLICKED) return FALSE;
    BOOL handled = TRUE;
    switch (id) {
    case IDC_GENERATE: result = onGenerate(notifyCode, id, control, handled); return TRUE;
    case IDC_GET_FIRST_DAY: onGetFirstDay(); return TRUE;
    default: return FALSE;
    }
}

BOOL MainDialog::filterMessage(MSG* message) { return IsDialogMessageA(window, message); }

BOOL MainDialog::doIdleWork() { return FALSE; }

// Runs while the window is still hidden, so a message shown here comes up before it.
LRESULT MainDialog::onInitDialog() {
    placeCentred(nullptr);
    setIcon(ICON_BIG, SM_CXICON, SM_CYICON);
    setIcon(ICON_SMALL, SM_CXSMICON, SM_CYSMICON);
    joinMessageLoop();
    addContainer(window);
    initControls();
    appendAboutItem();
    return TRUE; // the system focuses the first tab stop, the Year field
}

void MainDialog::setIcon(WPARAM which, int widthMetric, int heightMetric) {
    HANDLE icon =
        LoadImageA(gAppModule.resourceInstance, MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON,
                   GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR);
    SendMessageA(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
}

// Without a loop on this thread the dialog still works, only without its keyboard handling.
void MainDialog::joinMessageLoop() {
    MessageLoop* loop = gAppModule.loopOfThread(GetCurrentThreadId());
    if (!loop) return;
    loop->addFilter(this);
    loop->addIdleHandler(this);
}

void MainDialog::appendAboutItem() {
    HMENU systemMenu = GetSystemMenu(window, FALSE);
    if (!systemMenu) return;
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    char text[kMenuTextLimit];
    if (LoadStringA(gAppModule.resourceInstance, IDS_ABOUT_MENU, text, sizeof text) != 0)
        AppendMenuA(systemMenu, MF_STRING, IDM_ABOUT, text);
}

void MainDialog::initControls() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    HWND days = GetDlgItem(window, IDC_START_DAY);
    if (!days) {
        showMessage(window, kNoDayComboMessage, MB_ICONERROR);
        return;
    }
    for (const char* name : kWeekdayNames)
        SendMessageA(days, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    SendMessageA(days, CB_SETCURSEL, 0, 0);

    char yearText[kYearTextLimit];
    SetDlgItemTextA(window, IDC_YEAR, BoundedText(yearText).appendNumber(now.wYear).text());
    onGetFirstDay();

    char temporaryFiles[MAX_PATH];
    DWORD length = GetTempPathA(sizeof temporaryFiles, temporaryFiles);
    if (length == 0 || length >= sizeof temporaryFiles) temporaryFiles[0] = '\0'; // did not fit
    SetDlgItemTextA(window, IDC_OUTPUT_DIR, temporaryFiles);
}

void MainDialog::onGetFirstDay() {
    HWND days = GetDlgItem(window, IDC_START_DAY);
    if (!days) return;
    // Emptying the box's text leaves its list's selection, which Generate goes by: an empty
    // Start day must not hide the weekday of an earlier year.
    SendMessageA(days, CB_SETCURSEL, static_cast<WPARAM>(CB_ERR), 0);
    SendMessageA(days, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    char yearText[kYearTextLimit];
    GetDlgItemTextA(window, IDC_YEAR, yearText, sizeof yearText);
    int weekday = firstWeekdayOfYear(yearText);
    if (weekday < 0)
        showMessage(window, kNoFirstDayMessage, MB_ICONERROR);
    else
        SendMessageA(days, CB_SETCURSEL, weekday, 0);
}

LRESULT MainDialog::onGenerate(WORD, WORD, HWND, BOOL&) {
    HWND days = GetDlgItem(window, IDC_START_DAY);
    if (!days) {
        showMessage(window, kNoDayComboMessage, MB_ICONERROR);
        return 0;
    }
    LRESULT weekday = SendMessageA(days, CB_GETCURSEL, 0, 0);
    if (weekday == CB_ERR) {
        showMessage(window, kNoDaySelectedMessage, MB_ICONERROR);
        return 0;
    }
    std::uint32_t year;
    if (!readYear(year)) return 0;
    wchar_t directory[kOutputDirectoryMax + 1];
    if (!readDirectory(directory)) return 0;
    // Passed on bit for bit: 4294967295 is the year -1.
    if (generateYear(window, static_cast<std::int32_t>(year), static_cast<int>(weekday),
                     directory) == 0)
        showMessage(window, kFinishedMessage, MB_ICONINFORMATION);
    return 0;
}

// The year as the field holds it; on a refusal it says why.
bool MainDialog::readYear(std::uint32_t& year) {
    FieldText field(window, IDC_YEAR);
    if (!field.allocated()) {
        showMessage(window, kNoMemoryMessage, MB_ICONERROR);
        return false;
    }
    if (yearFromText(field.text(), field.length(), year)) return true;
    showMessage(window, kYearNotANumberMessage, MB_ICONERROR);
    return false;
}

// The text as it stands in the field, trimmed and completed; on a refusal it says why.
bool MainDialog::readDirectory(wchar_t (&directory)[kOutputDirectoryMax + 1]) {
    FieldText field(window, IDC_OUTPUT_DIR);
    if (!field.allocated()) {
        showMessage(window, kNoMemoryMessage, MB_ICONERROR);
        return false;
    }
    std::size_t length = trimTrailingSpace(field.text(), field.length());
    switch (outputDirectoryOf(field.text(), length, directory)) {
    case DirectoryVerdict::kUsable: return true;
    case DirectoryVerdict::kTooLong:
        showMessage(window, kDirectoryTooLongMessage, MB_ICONERROR);
        return false;
    case DirectoryVerdict::kNotInCodePage:
        showMessage(window, kDirectoryNotInCodePageMessage, MB_ICONERROR);
        return false;
    }
    return false;
}

void MainDialog::openAboutBox() {
    AboutDialog about;
    about.runModal(GetActiveWindow(), 0);
}

void MainDialog::closeWith(int quitCode) {
    DestroyWindow(window);
    PostQuitMessage(quitCode);
}
