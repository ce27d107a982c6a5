// The Windows services Monthwright calls, in their ANSI forms where there is a choice,
// but for the fields' texts, read wide so that their conversion to the code page can be
// checked (ui/field_text.h, ui/output_directory.h):
//   user32    dialogs from templates, dialog procedures, controls, message boxes, the
//             message loop, the system menu, icons, window placement and the monitors'
//             work areas;
//   kernel32  thread identity, critical sections, code memory and the instruction cache,
//             the system time, the temporary-files path, code-page conversion;
//   ole32     COM for the thread; oleaut32 the date parser; comctl32 the control classes.
// The build defines STRICT and the Windows version targeted (see CMakeLists.txt).
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <oleauto.h>
