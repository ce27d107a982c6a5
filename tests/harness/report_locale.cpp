// report_locale <file>: writes the ANSI code page and the user's locale id that Wine gave
// this process into the file ("932 1041"), so that a test can see what a program started
// the same way runs under. The file appears whole or not at all. An answer in a file
// rather than in the exit code: the process lives a few milliseconds, and one started
// from a Unix shell can be gone before a test finds it among the running processes.
#include <cstdio>
#include <string>

#include <windows.h>

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    std::string part = std::string(argv[1]) + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) return 1;
    std::fprintf(out, "%u %lu\n", GetACP(), static_cast<unsigned long>(GetUserDefaultLCID()));
    if (std::fclose(out) != 0) return 1;
    return MoveFileA(part.c_str(), argv[1]) ? 0 : 1;
}
