// companion_bench pages <program> <floor> <scratch> <rounds> <argument>...: times the companion,
// `<program> -o <scratch>/out <argument>...`, against the floors of the same run
// (pages_floor_posix.c, pages_floor_windows.c): the same files, the same bytes, in the
// same order, written by a minimal safe writer (each into a temporary file, then renamed)
// into a new folder, and over the tree already there with one check a file that it may be
// written; and, for scale, in plain writes (one open, write and close a file). A first run
// of the program gives the files that the floors write. In each round the program and the
// floors each write into an emptied folder, then the program and the floor write over the
// tree, taking turns in an order that alternates from round to round; every run's files
// must be those of the first run, nothing more. Each is timed as a whole process, from its
// start to its exit, a floor less the time it took to read its records. The records are
// left in <scratch>/records for tools/bench.sh.
// companion_bench startup <scratch> <runs> <program> <anchor>...: times `--version` of each,
// from its start to its exit, taking turns in an alternating order; the first is compared
// with each of the others. Each must say what the first says.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"

#ifdef _WIN32
#include <windows.h>

#include "tests/harness/windows_helpers.h"
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/harness/native_files.h"

extern char** environ;
#endif

namespace {

// The tests' files, in the platform's own calls.
#ifdef _WIN32
constexpr char kSeparator = '\\';
std::vector<std::string> namesIn(const std::string& folder) { return filesIn(folder + '\\'); }
#else
constexpr char kSeparator = '/';
void removeTree(const std::string& folder) {
    std::error_code failure;
    std::filesystem::remove_all(folder, failure);
}
bool fileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
#endif

std::string in(const std::string& folder, const std::string& name) {
    return folder + kSeparator + name;
}

struct Run {
    bool exited = false; // with status 0
    double microseconds = 0;
};

#ifdef _WIN32
Run runProgram(const std::vector<std::string>& command, const std::string& outputFile) {
    Run run;
    std::string line;
    for (const std::string& argument : command)
        line += (line.empty() ? "\"" : " \"") + argument + "\"";
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE output = CreateFileA(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process;
    double start = nowMicroseconds();
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        run.microseconds = nowMicroseconds() - start;
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        run.exited = code == 0;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(output);
    return run;
}
#else
Run runProgram(const std::vector<std::string>& command, const std::string& outputFile) {
    Run run;
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0666);
    pid_t child;
    double start = nowMicroseconds();
    if (posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0) {
        int status = 0;
        if (waitpid(child, &status, 0) == child) {
            run.microseconds = nowMicroseconds() - start;
            run.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}
#endif

struct File {
    std::string path; // as the program names it
    std::string reference;
    std::size_t size;
};

// The folders and files of the first run, in the order the program makes them: the
// folder, then each year's folder, in ascending order, with its pages and print.htm.
struct Layout {
    std::vector<std::string> folders;
    std::vector<std::vector<File>> files; // of each year's folder
    std::size_t fileCount = 0, bytes = 0;
};

bool readLayout(const std::string& reference, const std::string& out, Layout& layout) {
    std::vector<long long> years;
    for (const std::string& name : namesIn(reference))
        years.push_back(std::atoll(name.c_str()));
    std::sort(years.begin(), years.end());
    layout.folders.push_back(out);
    for (long long year : years) {
        std::string folder = in(out, std::to_string(year));
        std::string from = in(reference, std::to_string(year));
        layout.folders.push_back(folder);
        std::vector<File> files;
        std::vector<std::string> names;
        for (int month = 0; month < 12; ++month)
            names.push_back(std::to_string(month) + ".htm");
        names.push_back("print.htm");
        for (const std::string& name : names) {
            if (!fileExists(in(from, name))) continue;
            files.push_back({in(folder, name), in(from, name), readFile(in(from, name)).size()});
            layout.bytes += files.back().size;
        }
        layout.fileCount += files.size();
        if (namesIn(from).size() != files.size()) return false;
        layout.files.push_back(files);
    }
    return !years.empty();
}

void putNumber(std::ofstream& records, std::size_t number) {
    for (int shift = 0; shift < 32; shift += 8)
        records.put(static_cast<char>((number >> shift) & 0xFF));
}

void putText(std::ofstream& records, const std::string& text) {
    records.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The floor's records (bench/pages_floor.h), a file at a time.
bool writeRecords(const Layout& layout, const std::string& path) {
    std::ofstream records(path, std::ios::binary);
    for (std::size_t folder = 0; folder < layout.folders.size(); ++folder) {
        records.put('D');
        putNumber(records, layout.folders[folder].size());
        putText(records, layout.folders[folder]);
        records.put('\0');
        if (folder == 0) continue;
        for (const File& file : layout.files[folder - 1]) {
            records.put('F');
            putNumber(records, file.path.size());
            putText(records, file.path);
            putNumber(records, file.size);
            putText(records, readFile(file.reference));
        }
    }
    return static_cast<bool>(records.flush());
}

// The run left the first run's files and nothing else.
bool sameFiles(const Layout& layout, const std::string& out) {
    if (namesIn(out).size() != layout.files.size()) return false;
    for (std::size_t year = 0; year < layout.files.size(); ++year)
        if (namesIn(layout.folders[year + 1]).size() != layout.files[year].size()) return false;
    for (const std::vector<File>& files : layout.files)
        for (const File& file : files)
            if (readFile(file.path) != readFile(file.reference)) return false;
    return true;
}

struct Way {
    std::string name;
    std::vector<std::string> command;
    bool floor;
    std::vector<double> milliseconds;
};

void printRow(const Way& way) {
    Summary s = summarise(way.milliseconds);
    std::printf("  %-34s %9.2f %9.2f %9.2f %9.2f %9.2f\n", way.name.c_str(), s.median, s.p10, s.p90,
                s.min, s.max);
}

void printRatio(const Way& program, const Way& floor) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < program.milliseconds.size(); ++round)
        ratios.push_back(program.milliseconds[round] / floor.milliseconds[round]);
    Summary ratio = summarise(ratios);
    std::printf("  %s / %s: %.3f of the medians; the rounds' ratios: median %.3f, p10 %.3f, "
                "p90 %.3f\n",
                program.name.c_str(), floor.name.c_str(),
                summarise(program.milliseconds).median / summarise(floor.milliseconds).median,
                ratio.median, ratio.p10, ratio.p90);
}

int pages(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: companion_bench pages <program> <floor> <scratch> <rounds> "
                             "<argument>...\n");
        return 2;
    }
    std::string program = argv[0], floor = argv[1];
    std::string scratch = argv[2];
    int rounds = std::max(1, std::atoi(argv[3]));
    std::vector<std::string> arguments(argv + 4, argv + argc);
    std::string out = in(scratch, "out"), reference = in(scratch, "reference"),
                records = in(scratch, "records"), floorOutput = in(scratch, "floor-output"),
                programOutput = in(scratch, "program-output");

    std::vector<std::string> first = {program, "-o", reference};
    first.insert(first.end(), arguments.begin(), arguments.end());
    removeTree(reference);
    Layout layout;
    if (!runProgram(first, programOutput).exited || !readLayout(reference, out, layout) ||
        !writeRecords(layout, records)) {
        std::fprintf(stderr, "companion_bench: the first run of %s failed; no anchor to measure\n",
                     program.c_str());
        return 1;
    }

    std::vector<std::string> command = {program, "-o", out};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<Way> fresh = {
        {"the program, new folder", command, false, {}},
        {"floor, new folder", {floor, records, "new"}, true, {}},
        {"floor, plain writes", {floor, records, "plain"}, true, {}},
    };
    std::vector<Way> over = {
        {"the program, over the tree", command, false, {}},
        {"floor, over the tree", {floor, records, "existing"}, true, {}},
    };
    // The warm-up round's files are checked, and the last round's.
    auto measure = [&](Way& way, bool emptied, int round) {
        if (emptied) removeTree(out);
        Run run = runProgram(way.command, way.floor ? floorOutput : programOutput);
        double prepared = way.floor ? std::atof(readFile(floorOutput).c_str()) : 0;
        bool check = round == -1 || round == rounds - 1;
        if (!run.exited || (check && !sameFiles(layout, out))) {
            std::fprintf(stderr, "companion_bench: %s %s\n", way.name.c_str(),
                         run.exited ? "wrote other files" : "failed");
            return false;
        }
        if (round >= 0) way.milliseconds.push_back((run.microseconds - prepared) / 1000);
        return true;
    };
    for (int round = -1; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < fresh.size(); ++turn)
            if (!measure(fresh[round % 2 == 0 ? turn : fresh.size() - 1 - turn], true, round))
                return 1;
        for (std::size_t turn = 0; turn < over.size(); ++turn)
            if (!measure(over[round % 2 == 0 ? turn : over.size() - 1 - turn], false, round))
                return 1;
    }
    removeTree(out);

    std::string shown;
    for (const std::string& argument : arguments)
        shown += " " + argument;
    std::printf("%s -o DIR%s: %zu folders, %zu files, %zu bytes, into %s\n", program.c_str(),
                shown.c_str(), layout.folders.size(), layout.fileCount, layout.bytes,
                scratch.c_str());
    std::printf("%d rounds after a warm-up round, taking turns; the files identical\n", rounds);
    std::printf("  milliseconds per run %22s %9s %9s %9s %9s\n", "median", "p10", "p90", "min",
                "max");
    for (const std::vector<Way>* ways : {&fresh, &over})
        for (const Way& way : *ways)
            printRow(way);
    printRatio(fresh[0], fresh[1]);
    printRatio(over[0], over[1]);
    printRatio(fresh[0], fresh[2]);
    return 0;
}

int startup(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: companion_bench startup <scratch> <runs> <program> <anchor>...\n");
        return 2;
    }
    std::string scratch = argv[0];
    int runs = std::max(1, std::atoi(argv[1]));
    std::vector<Way> ways;
    for (int index = 2; index < argc; ++index) {
        std::string path = argv[index];
        std::string name = path.substr(path.find_last_of("/\\") + 1);
        ways.push_back({name, {path, "--version"}, false, {}});
    }
    std::string said = in(scratch, "version");
    if (!runProgram(ways[0].command, said).exited) {
        std::fprintf(stderr, "companion_bench: %s --version failed\n", ways[0].name.c_str());
        return 1;
    }
    std::string first = readFile(said);
    for (int run = -3; run < runs; ++run) {
        for (std::size_t turn = 0; turn < ways.size(); ++turn) {
            Way& way = ways[run % 2 == 0 ? turn : ways.size() - 1 - turn];
            Run measured = runProgram(way.command, said);
            if (!measured.exited || (run < 0 && readFile(said) != first)) {
                std::fprintf(stderr, "companion_bench: %s --version %s\n", way.name.c_str(),
                             measured.exited ? "said something else" : "failed");
                return 1;
            }
            if (run >= 0) way.milliseconds.push_back(measured.microseconds / 1000);
        }
    }
    std::printf("Start-up: each program's --version, start to exit; %d runs after 3 warm-up "
                "runs, taking turns\n",
                runs);
    std::printf("  milliseconds per run %22s %9s %9s %9s %9s\n", "median", "p10", "p90", "min",
                "max");
    for (const Way& way : ways)
        printRow(way);
    for (std::size_t other = 1; other < ways.size(); ++other)
        printRatio(ways[0], ways[other]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "pages") return pages(argc - 2, argv + 2);
    if (mode == "startup") return startup(argc - 2, argv + 2);
    std::fprintf(stderr, "usage: companion_bench pages|startup ...\n");
    return 2;
}
