// crash: an access violation nobody handles. Under the tests' Wine prefix it must end the
// process with a failure at once, not wait in a debugger or a crash dialog.
#include <windows.h>

int main() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
