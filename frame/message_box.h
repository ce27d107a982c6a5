// showMessage: the one way the program tells the user something.
#pragma once

#include "frame/windows_services.h"

// A modal box owned by `owner`, captioned with the program's name, with one OK button.
// `icon` is MB_ICONERROR for every failure and MB_ICONINFORMATION for success.
void showMessage(HWND owner, const char* text, UINT icon);
