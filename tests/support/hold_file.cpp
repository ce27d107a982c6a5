// hold_file <path> <event>: opens the file with no sharing, signals the named event, and
// keeps the file open until it is ended. Other processes then cannot open it at all.
#include <windows.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    HANDLE file = CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    SetEvent(ready);
    Sleep(INFINITE);
    return 0;
}
