// The run of Monthwright's main thread: prepare the process, show the main dialog, pump
// messages until it closes, and tear everything down in the reverse order.
#include "frame/app_module.h"
#include "frame/message_loop.h"
#include "frame/program_start.h"
#include "ui/main_dialog.h"

namespace {

// The quit code the main dialog posts (1 for IDOK, 2 for IDCANCEL), or 0 when it cannot
// be created. The loop is detached before it goes out of scope, whichever way this ends.
int runApplication(int showCommand) {
    MessageLoop loop;
    gAppModule.attachLoop(&loop);
    MainDialog mainDialog;
    if (!mainDialog.createModeless(nullptr, 0)) {
        gAppModule.detachLoop();
        return 0;
    }
    // The template is not visible: this is what shows the window.
    ShowWindow(mainDialog.window, showCommand);
    int quitCode = loop.pumpMessages();
    gAppModule.detachLoop();
    return quitCode;
}

} // namespace

int runProgram(HINSTANCE instance, int showCommand) {
    CoInitialize(nullptr);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_COOL_CLASSES};
    InitCommonControlsEx(&controls);
    gAppModule.startUp(instance);
    int exitCode = runApplication(showCommand);
    gAppModule.tearDown();
    CoUninitialize();
    return exitCode;
}
