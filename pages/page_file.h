// Opening a page file: the one part of writing the pages that differs by platform.
#pragma once

#include <cstdio>

// Opens the file at `path` for writing bytes, created or emptied. On Windows no other
// writer may have it open meanwhile (readers may still read it), so that two programs
// writing the same page cannot mix their bytes in one file; elsewhere it opens as fopen
// does. Null when the system refuses.
std::FILE* openPageFile(const char* path);

// The system's code for why the last file operation failed: GetLastError() on Windows,
// errno elsewhere. Read it at once, before any other call can change it.
unsigned long lastFileError();
