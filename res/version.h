/* The program's name and version, shared by the resource script and the code. */
#ifndef RES_VERSION_H
#define RES_VERSION_H

#define PROGRAM_NAME        "Monthwright"
#define PROGRAM_FILE_NAME   "Monthwright.exe"
#define PROGRAM_MAKER       "The Monthwright developers"
#define PROGRAM_YEAR        "2026"
#define PROGRAM_COPYRIGHT   "Copyright (C) " PROGRAM_YEAR " " PROGRAM_MAKER

#define VERSION_NUMBERS     1, 0, 0, 1
#define VERSION_TEXT        "1, 0, 0, 1"
#define VERSION_SHORT_TEXT  "1.0"

#endif
