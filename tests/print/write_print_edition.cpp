// write_print_edition <file> <year> <first weekday>: the print edition of one year, written
// with the library's writer, for the browser checks.
#include <cstdio>
#include <cstdlib>

#include "pages/print_edition.h"

namespace {

class File final : public PageOutput {
public:
    explicit File(std::FILE* file) : file(file) {}
    bool write(const char* bytes, std::size_t count) override {
        return std::fwrite(bytes, 1, count, file) == count;
    }

private:
    std::FILE* file;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: write_print_edition <file> <year> <first weekday>\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    File out(file);
    bool written = writePrintEdition(out, std::atoi(argv[2]), std::atoi(argv[3]));
    bool closed = std::fclose(file) == 0;
    if (written && closed) return 0;
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    std::remove(argv[1]);
    return 1;
}
