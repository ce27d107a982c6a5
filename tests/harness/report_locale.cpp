// report_locale acp|lcid: exits with the ANSI code page or the user's locale id that Wine
// gave this process, so that a test can see what a program started the same way runs under.
#include <cstring>

#include <windows.h>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "acp") == 0) return static_cast<int>(GetACP());
    if (argc == 2 && std::strcmp(argv[1], "lcid") == 0)
        return static_cast<int>(GetUserDefaultLCID());
    return -1;
}
