// write_year_pages <directory> <year> <first weekday>: the writer's pages for one year.
#include <cstdlib>

#include "ui/generate_year.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    return generateYear(nullptr, std::atoi(argv[2]), std::atoi(argv[3]), argv[1]) == 0 ? 0 : 1;
}
