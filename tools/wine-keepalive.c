/* One idle client of Wine's desktop for the whole run (see tools/wine-env.sh). */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)instance, (void)previous, (void)commandLine, (void)show;
    GetDesktopWindow();
    Sleep(INFINITE);
    return 0;
}
