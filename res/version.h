/* The program's name and version, shared by the resource script, the code and the build
   (CMakeLists.txt reads the numbers and the texts from here). */
#ifndef RES_VERSION_H
#define RES_VERSION_H

/* In columns, to be read at a glance. */
/* clang-format off */
#define PROGRAM_NAME        "Monthwright"
#define PROGRAM_FILE_NAME   "Monthwright.exe"
#define PROGRAM_MAKER       "The Monthwright developers"
#define PROGRAM_YEAR        "2026"
#define PROGRAM_COPYRIGHT   "Copyright (C) " PROGRAM_YEAR " " PROGRAM_MAKER

#define VERSION_MAJOR       1
#define VERSION_MINOR       0
#define VERSION_PATCH       0
#define VERSION_BUILD       1

#define VERSION_QUOTE_(text) #text
#define VERSION_QUOTE(number) VERSION_QUOTE_(number)

#define VERSION_NUMBERS     VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH, VERSION_BUILD
/* The version block's form, "1, 0, 0, 1"; the About box shows the short form, "1.0". */
#define VERSION_TEXT        VERSION_QUOTE(VERSION_MAJOR) ", " VERSION_QUOTE(VERSION_MINOR) ", " \
                            VERSION_QUOTE(VERSION_PATCH) ", " VERSION_QUOTE(VERSION_BUILD)
#define VERSION_SHORT_TEXT  VERSION_QUOTE(VERSION_MAJOR) "." VERSION_QUOTE(VERSION_MINOR)
#define VERSION_FULL_TEXT   VERSION_QUOTE(VERSION_MAJOR) "." VERSION_QUOTE(VERSION_MINOR) "." \
                            VERSION_QUOTE(VERSION_PATCH) "." VERSION_QUOTE(VERSION_BUILD)

/* clang-format on */

#endif
