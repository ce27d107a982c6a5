// hold_file <path> <event> [shared]: opens the file for reading and writing, signals the
// named event, and keeps the file open until it is ended. Without "shared" it shares
// nothing, so other processes cannot open the file at all; with it, it lets others read
// and write too, as an editor that keeps a file open might.
#include <cstring>

#include <windows.h>

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "shared") == 0)) return 2;
    DWORD sharing = argc == 4 ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
    HANDLE file = CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, sharing, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    SetEvent(ready);
    Sleep(INFINITE);
    return 0;
}
