// The fair yardstick for start-up: the bare dialog program that also opens the way
// Monthwright does. It makes the same system calls before its window shows (COM for the
// thread, the common controls with the same classes, the centring, the two icons, the
// weekday list, the year of the system time, one date parsed as Get first day parses it,
// the temporary-files folder, the About item of the system menu), in plain calls and
// without the program's frame. The window it shows holds what Monthwright's holds.
// Closing the window ends it with 2, as Monthwright does.
#include <charconv>

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <oleauto.h>

#include "frame/program_start.h"
#include "pages/calendar.h"
#include "res/resource.h"

namespace {

void centreOnWorkArea(HWND dialog) {
    RECT window;
    GetWindowRect(dialog, &window);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    int x = area.left + ((area.right - area.left) - (window.right - window.left)) / 2;
    int y = area.top + ((area.bottom - area.top) - (window.bottom - window.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void setIcon(HWND dialog, WPARAM which, int widthMetric, int heightMetric) {
    HANDLE icon =
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON,
                   GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR);
    SendMessageA(dialog, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
}

// The weekday of 1 January of the year in the Year field, read as Get first day reads it.
int firstWeekday(HWND dialog) {
    char year[8];
    GetDlgItemTextA(dialog, IDC_YEAR, year, sizeof year);
    wchar_t date[32] = L"01-01-";
    MultiByteToWideChar(CP_ACP, 0, year, -1, date + 6, 32 - 6);
    BSTR text = SysAllocString(date);
    const LCID kEnglishUnitedStates =
        MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    DATE parsed;
    SYSTEMTIME fields;
    bool read = text &&
                SUCCEEDED(VarDateFromStr(text, kEnglishUnitedStates,
                                         VAR_DATEVALUEONLY | LOCALE_NOUSEROVERRIDE, &parsed)) &&
                VariantTimeToSystemTime(parsed, &fields);
    SysFreeString(text);
    return read ? fields.wDayOfWeek : 0;
}

void fillControls(HWND dialog) {
    SYSTEMTIME now;
    GetSystemTime(&now);
    HWND days = GetDlgItem(dialog, IDC_START_DAY);
    for (const char* name : kWeekdayNames)
        SendMessageA(days, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    char year[8] = {};
    std::to_chars(year, year + sizeof year - 1, now.wYear);
    SetDlgItemTextA(dialog, IDC_YEAR, year);
    SendMessageA(days, CB_SETCURSEL, firstWeekday(dialog), 0);
    char temporaryFiles[MAX_PATH];
    DWORD length = GetTempPathA(sizeof temporaryFiles, temporaryFiles);
    if (length == 0 || length >= sizeof temporaryFiles) temporaryFiles[0] = '\0';
    SetDlgItemTextA(dialog, IDC_OUTPUT_DIR, temporaryFiles);
}

void appendAboutItem(HWND dialog) {
    HMENU systemMenu = GetSystemMenu(dialog, FALSE);
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    char text[255];
    if (LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUT_MENU, text, sizeof text) != 0)
        AppendMenuA(systemMenu, MF_STRING, IDM_ABOUT, text);
}

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        centreOnWorkArea(dialog);
        setIcon(dialog, ICON_BIG, SM_CXICON, SM_CYICON);
        setIcon(dialog, ICON_SMALL, SM_CXSMICON, SM_CYSMICON);
        fillControls(dialog);
        appendAboutItem(dialog);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        DestroyWindow(dialog);
        PostQuitMessage(LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

} // namespace

int runProgram(HINSTANCE instance, int showCommand) {
    CoInitialize(nullptr);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_COOL_CLASSES};
    InitCommonControlsEx(&controls);
    HWND dialog =
        CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, dialogProcedure, 0);
    MSG message = {};
    if (dialog) {
        ShowWindow(dialog, showCommand);
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            if (IsDialogMessageA(dialog, &message)) continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    CoUninitialize();
    return static_cast<int>(message.wParam);
}
