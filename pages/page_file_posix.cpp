#include "pages/page_file.h"

#include <cerrno>

std::FILE* openPageFile(const char* path) { return std::fopen(path, "wb"); }

unsigned long lastFileError() { return static_cast<unsigned long>(errno); }
