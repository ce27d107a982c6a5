// ScratchFolder: an empty folder of a test's own under the temporary-files folder,
// removed with everything in it when the object goes; the same for the native tests
// (native_files.cpp) and under Wine (windows_helpers.cpp).
#pragma once

#include <string>

class ScratchFolder {
public:
    explicit ScratchFolder(const char* name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, ending with the platform's separator, as the page writer takes folders.
    const std::string& path() const { return folder; }
    // A path inside it.
    std::string file(const std::string& name) const { return folder + name; }

private:
    std::string folder;
};
