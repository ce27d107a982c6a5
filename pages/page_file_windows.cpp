#include "pages/page_file.h"

#include <share.h>

#include <windows.h>

std::FILE* openPageFile(const char* path) { return _fsopen(path, "wb", _SH_DENYWR); }

// The C runtime's errno folds many system errors into one (a page held by another program
// and a read-only page are both EACCES); the system's own code tells them apart.
unsigned long lastFileError() { return GetLastError(); }
