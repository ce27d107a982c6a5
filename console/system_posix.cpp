#include "console/system.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

std::vector<ArgumentText> programArguments(int argc, char** argv) {
    return std::vector<ArgumentText>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::string shownText(const ArgumentText& text) { return text; }
std::string shownPath(const std::string& writerPath) { return writerPath; }

ArgumentText folderOf(const ArgumentText& given) { return given; }

ArgumentText yearFolderOf(const ArgumentText& folder, std::int32_t year) {
    std::string name = std::to_string(year);
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

DirectoryVerdict pageDirectoryOf(const ArgumentText& folder, std::string& directory) {
    directory = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    return DirectoryVerdict::kUsable;
}

unsigned codePage() { return 0; }

bool makeFolders(const ArgumentText& folder, ArgumentText& failed, unsigned long& error) {
    if (folder.empty()) return true;
    // Without its trailing slashes, so that a file in its place is "Not a directory" in
    // either spelling.
    std::string::size_type end = folder.find_last_not_of('/');
    std::string path = end == std::string::npos ? "/" : folder.substr(0, end + 1);
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    failed = folder;
    error = static_cast<unsigned long>(failure.value());
    return !failure;
}

std::string systemErrorText(unsigned long error) { return std::strerror(static_cast<int>(error)); }

bool errorOutputIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void writeOutput(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void writeError(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }
