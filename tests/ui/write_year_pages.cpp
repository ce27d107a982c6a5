// write_year_pages <directory> <year> <first weekday>: the writer's pages for one year.
#include <cstdlib>

#include <windows.h>

#include "ui/generate_year.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    wchar_t directory[MAX_PATH];
    if (MultiByteToWideChar(CP_ACP, 0, argv[1], -1, directory, MAX_PATH) == 0) return 2;
    return generateYear(nullptr, std::atoi(argv[2]), std::atoi(argv[3]), directory) == 0 ? 0 : 1;
}
