/*
 * Finds a module's file from the running program's own location, loads it with dlopen and looks up
 * its functions by name. open() sets the handle that function() needs; without one, a lookup gives
 * null.
 */
#include "console/program_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace {

// The folder of the program's own file.
std::string programFolder() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    // readlink adds no terminator, so the length has to bound the text.
    std::string folder(path, static_cast<std::size_t>(length));
    return folder.substr(0, folder.rfind('/') + 1);
}

} // namespace

bool ProgramModule::open(const char* name, std::string& reason) {
    std::string file = std::string("monthwright-") + name + ".so";
    std::string folder = programFolder();
    // Installed first: a build tree is a folder of its own, never <prefix>/bin.
    std::string installed = folder + MONTHWRIGHT_MODULE_PATH "/" + file;
    for (const std::string& path : {installed, folder + file}) {
        // Only an absent file moves the search on; one that exists but fails to load ends it with
        // its own reason.
        if (access(path.c_str(), F_OK) != 0) continue;
        // RTLD_NOW makes an unresolved function fail here, where it can be reported, not at its
        // first call.
        library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library) return true;
        const char* said = dlerror();
        reason = said ? said : path + ": cannot be opened";
        return false;
    }
    reason = installed + " is not installed";
    return false;
}

void* ProgramModule::function(const char* name) const {
    return library ? dlsym(library, name) : nullptr;
}
