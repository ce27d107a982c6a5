// Keys and mouse clicks through the system's input queue, as a user's: they go to the
// foreground window and take the real keyboard path (the dialog manager, default
// buttons, mnemonics, menus). They are injected, not queued for a window, so the caller
// waits for their effect.
#pragma once

#include <initializer_list>

#include <windows.h>

// Presses and releases `key` while the modifiers (VK_MENU, VK_SHIFT, VK_CONTROL) are held.
void pressKey(WORD key, std::initializer_list<WORD> modifiers = {});
// A left click at a point of the screen.
void clickAt(POINT point);
