// page_writer_bench <directory> [rounds] [year]: times generateYear against plain writes
// of the same twelve pages, one fopen, fwrite and fclose per page of bytes prepared
// beforehand. generateYear does more than that least: each page is replaced whole (a check
// of the old page, a temporary file, a move into place), so the figure shows what that
// safety costs on top of the formatting. Both write into subdirectories of <directory>
// (best on a RAM-backed file system, so the disk does not dominate), interleaved,
// alternating which goes first. A third figure, the pages formatted into memory alone,
// shows how much of the difference is the formatting rather than the files.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "pages/calendar.h"
#include "pages/page_format.h"
#include "tests/harness/expected.h"
#include "tests/harness/page_bytes.h"
#include "tests/harness/windows_helpers.h"
#include "ui/generate_year.h"

namespace {

constexpr int kWarmUpRounds = 20;

// Takes a page's bytes and keeps nothing but their count: the formatting timed alone is
// generateYear's, page buffer included, without an allocation or a copy of its own.
class CountedPage final : public PageOutput {
public:
    bool write(const char*, std::size_t count) override {
        bytes += count;
        return true;
    }
    std::size_t bytes = 0;
};

// The writer's work apart from the files: the twelve pages formatted, in one write each.
std::size_t formatYear(std::int32_t year, int firstWeekday) {
    CountedPage pages;
    int weekday = firstWeekday;
    for (int month = 0; month < kMonthsPerYear; ++month)
        if (!writeMonthPage(pages, month, year, daysInMonth(month, year), weekday)) return 0;
    return pages.bytes;
}

bool writeRaw(const std::vector<std::string>& pages, const std::string& directory) {
    for (int month = 0; month < kMonthsPerYear; ++month) {
        std::FILE* file = std::fopen(pagePath(directory, month).c_str(), "wb");
        if (!file) return false;
        const std::string& bytes = pages[month];
        bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (std::fclose(file) != 0 || !written) return false;
    }
    return true;
}

bool sameBytes(const std::vector<std::string>& expected, const std::string& directory) {
    for (int month = 0; month < kMonthsPerYear; ++month)
        if (readFile(pagePath(directory, month)) != expected[month]) return false;
    return true;
}

void printRow(const char* name, const Summary& s) {
    std::printf("  %-22s %9.1f %9.1f %9.1f %9.1f %9.1f   %5.1f%%\n", name, s.median, s.p10, s.p90,
                s.min, s.max, 100.0 * (s.p90 - s.p10) / s.median);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: page_writer_bench <directory\\> [rounds] [year]\n");
        return 2;
    }
    std::string root = argv[1];
    if (root.back() != '\\') root += '\\';
    int rounds = argc > 2 ? std::atoi(argv[2]) : 200;
    std::int32_t year = argc > 3 ? std::atoi(argv[3]) : 2024;
    if (rounds < 1) rounds = 1;
    int firstWeekday = gregorianFirstWeekday(year);

    std::string writerDirectory = root + "generateYear\\";
    std::wstring wideWriterDirectory = wideOf(writerDirectory);
    std::string rawDirectory = root + "raw\\";
    // A directory that is not there would stop generateYear in a message box no one answers.
    for (const std::string& directory : {writerDirectory, rawDirectory}) {
        CreateDirectoryA(directory.c_str(), nullptr);
        if (GetFileAttributesA(directory.c_str()) == INVALID_FILE_ATTRIBUTES) {
            std::fprintf(stderr, "page_writer_bench: cannot make %s\n", directory.c_str());
            return 1;
        }
    }
    // The pages generateYear writes, formed in memory beforehand as the tests expect them.
    std::vector<std::string> raw = yearPages(year, firstWeekday);
    std::size_t totalBytes = 0;
    for (const std::string& page : raw)
        totalBytes += page.size();

    std::vector<double> writerTimes, rawTimes, ratios, formatTimes;
    for (int round = -kWarmUpRounds; round < rounds; ++round) {
        double writerTime = 0, rawTime = 0;
        for (int turn = 0; turn < 2; ++turn) {
            bool writerTurn = (turn == 0) == (round % 2 == 0);
            double start = nowMicroseconds();
            bool ok = writerTurn ? generateYear(nullptr, year, firstWeekday,
                                                wideWriterDirectory.c_str()) == 0
                                 : writeRaw(raw, rawDirectory);
            double elapsed = nowMicroseconds() - start;
            if (!ok) {
                std::fprintf(stderr, "page_writer_bench: writing failed\n");
                return 1;
            }
            (writerTurn ? writerTime : rawTime) = elapsed;
        }
        double start = nowMicroseconds();
        bool formatted = formatYear(year, firstWeekday) == totalBytes;
        double formatTime = nowMicroseconds() - start;
        if (!formatted) {
            std::fprintf(stderr, "page_writer_bench: formatting gave other pages\n");
            return 1;
        }
        if (round < 0) continue;
        formatTimes.push_back(formatTime);
        writerTimes.push_back(writerTime);
        rawTimes.push_back(rawTime);
        ratios.push_back(writerTime / rawTime);
    }
    if (!sameBytes(raw, writerDirectory) || !sameBytes(raw, rawDirectory)) {
        std::fprintf(stderr, "page_writer_bench: the two ways wrote different pages\n");
        return 1;
    }

    Summary writer = summarise(writerTimes), direct = summarise(rawTimes);
    std::printf("Page writer: year %d, 12 pages, %u bytes, into %s\n", static_cast<int>(year),
                static_cast<unsigned>(totalBytes), root.c_str());
    std::printf("%d rounds after %d warm-up rounds, the two ways interleaved; pages identical\n",
                rounds, kWarmUpRounds);
    std::printf("  microseconds per year  %9s %9s %9s %9s %9s   %s\n", "median", "p10", "p90",
                "min", "max", "(p90-p10)/median");
    printRow("generateYear", writer);
    printRow("one fwrite per page", direct);
    printRow("formatting, no files", summarise(formatTimes));
    Summary ratio = summarise(ratios);
    std::printf(
        "  ratio generateYear / one fwrite per page: %.3f of the medians; the rounds' ratios: "
        "median %.3f, p10 %.3f, p90 %.3f\n",
        writer.median / direct.median, ratio.median, ratio.p10, ratio.p90);
    return 0;
}
