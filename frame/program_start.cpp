#include "frame/program_start.h"

// msvcrt.dll's: what kind of program it serves, which decides how it shows a fatal error.
extern "C" __declspec(dllimport) void __cdecl __set_app_type(int type);

namespace {

constexpr int kWindowProgram = 2; // msvcrt's _GUI_APP

// How the starting program asked the window to show: STARTUPINFO's, if it said.
int showCommandOfStart() {
    STARTUPINFOA startup;
    GetStartupInfoA(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

} // namespace

// Linked with -nostartfiles (monthwright_window_exe in CMakeLists.txt): the C runtime's
// start-up prepares static constructors and destructors, thread-local data, arguments,
// signals and runtime relocations, which these programs have none of, and msvcrt.dll sets
// itself up when it loads. Of its work two things are kept: msvcrt is told it serves a
// window program, and the x87 unit is reset (fninit), as OLE Automation's date parser
// then finds it.
extern "C" [[noreturn]] __attribute__((used)) void WINAPI startProgram() {
    __set_app_type(kWindowProgram);
    __asm__ volatile("fninit");
    ExitProcess(static_cast<UINT>(runProgram(GetModuleHandleA(nullptr), showCommandOfStart())));
}
