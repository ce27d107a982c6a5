// What monthwright-pages does with its command line: writes the pages of each year into
// its folder, or shows the help, the version or the usage error.
#pragma once

#include "console/arguments.h"
#include "console/system.h"

enum ExitStatus {
    kAllWritten = 0,
    kNotAllWritten = 1, // a page or a folder could not be written, or the help or version
    kUsageError = 2,    // nothing was written
};

ExitStatus runCommand(const Command<ArgumentChar>& command);
