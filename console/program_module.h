// A module of the program's own: a library that only some options need (the PDF writer
// with Cairo and Pango, say), opened when one of them is given, so that no other run
// loads it or what it links. Found beside the program in its build tree, and in the
// modules' folder when installed (<prefix>/lib/<multiarch>/monthwright-pages/ for
// <prefix>/bin/). Natively only.
#pragma once

#include <string>

class ProgramModule {
public:
    ProgramModule() = default;
    ProgramModule(const ProgramModule&) = delete;
    ProgramModule& operator=(const ProgramModule&) = delete;
    // Kept open until the program ends: what it made may still be in use.
    ~ProgramModule() = default;

    // Opens monthwright-<name>.so; false, with the system's words in `reason`, when it
    // cannot be found or opened (a library it links missing, say).
    bool open(const char* name, std::string& reason);
    // The module's function of that name, or null.
    void* function(const char* name) const;

private:
    void* library = nullptr;
};
