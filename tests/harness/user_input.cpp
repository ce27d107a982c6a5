/*
 * Builds keyboard and mouse events as INPUT records and hands each press or click to a single
 * SendInput call, so that no other input comes between its events.
 */
#include "tests/harness/user_input.h"

#include <vector>

namespace {

INPUT keyInput(WORD key, bool release) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT mouseInput(DWORD flags, POINT point) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the screen.
    input.mi.dx = MulDiv(point.x, 65536, GetSystemMetrics(SM_CXSCREEN));
    // MulDiv rounds and keeps a 64-bit product: on a screen 768 high, y = 384 gives 32768.
    input.mi.dy = MulDiv(point.y, 65536, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

} // namespace

void pressKey(WORD key, std::initializer_list<WORD> modifiers) {
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(keyInput(modifier, false));
    inputs.push_back(keyInput(key, false));
    inputs.push_back(keyInput(key, true));
    // Released in the reverse order: Ctrl and Shift with a key give Ctrl down, Shift down, key
    // down, key up, Shift up, Ctrl up.
    for (auto modifier = modifiers.end(); modifier != modifiers.begin();)
        inputs.push_back(keyInput(*--modifier, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void clickAt(POINT point) {
    INPUT inputs[] = {mouseInput(MOUSEEVENTF_MOVE, point), mouseInput(MOUSEEVENTF_LEFTDOWN, point),
                      mouseInput(MOUSEEVENTF_LEFTUP, point)};
    SendInput(3, inputs, sizeof(INPUT));
}
