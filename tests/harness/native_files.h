// Small things the native tests share: a scratch folder, and reading and writing files.
#pragma once

#include <string>
#include <vector>

// An empty folder of its own under the temporary folder, removed with its contents.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return folder; }
    // A path inside it.
    std::string operator/(const std::string& name) const { return folder + "/" + name; }

private:
    std::string folder;
};

std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& bytes);
// The names in a folder, sorted; empty when there is no such folder.
std::vector<std::string> namesIn(const std::string& folder);
