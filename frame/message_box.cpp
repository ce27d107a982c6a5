/*
 * Fixes the caption and the button for all callers.
 */
#include "frame/message_box.h"

#include "res/version.h"

void showMessage(HWND owner, const char* text, UINT icon) {
    MessageBoxA(owner, text, PROGRAM_NAME, MB_OK | icon);
}
