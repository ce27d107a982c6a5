// monthwright_driver: works the real program from outside, for tools/run.sh and
// tools/screenshots.sh, and checks what it answers.
//   monthwright_driver demo <Monthwright.exe> <pages directory\> <handshake directory\>
//     sets the Output directory, presses Generate, expects "Finished!", then a picture.
//   monthwright_driver screenshots <Monthwright.exe> <handshake directory\>
//     a picture of the main window as it opens, then one of the About box.
// For each picture it writes <handshake>\<name>.rect ("x y width height" on the screen)
// and waits for the script to make <handshake>\<name>.done. At the end it closes the
// window and expects the exit code 2. Exits with 0 when every step went as expected.
#include <cstdio>
#include <cstring>
#include <string>

#include "res/resource.h"
#include "tests/harness/program.h"
#include "tests/harness/windows_helpers.h"

namespace {

constexpr DWORD kPictureTimeoutMs = 60000;

bool fail(const char* what) {
    std::printf("FAILED: %s\n", what);
    return false;
}

class Driver {
public:
    Driver(const char* executable, std::string handshake)
        : program(launchOf(executable)), handshake(std::move(handshake)) {}

    bool start() {
        if (!program.started()) return fail("cannot start the program");
        if (!program.waitForMainWindow()) return fail("the main window did not appear");
        std::printf("main window is up: year %s, start day %s, output directory %s\n",
                    program.text(IDC_YEAR).c_str(), program.text(IDC_START_DAY).c_str(),
                    program.text(IDC_OUTPUT_DIR).c_str());
        return true;
    }

    bool generateInto(const std::string& directory) {
        program.setText(IDC_OUTPUT_DIR, directory);
        if (program.text(IDC_OUTPUT_DIR) != directory)
            return fail("the Output directory field did not take the text");
        program.press(IDC_GENERATE);
        ShownMessage answer = program.answerMessageBox();
        std::printf("Generate answered \"%s\"\n", answer.text.c_str());
        return answer.text == "Finished!" || fail("expected \"Finished!\"");
    }

    bool openAbout(HWND& about) {
        // Posted straight to the window: another process cannot work its system menu.
        PostMessageA(program.window(), WM_SYSCOMMAND, IDM_ABOUT, 0);
        about = program.waitForAboutBox();
        return about || fail("the About box did not appear");
    }

    bool closeAbout(HWND about) {
        return pressOkAndWait(about) || fail("the About box did not close");
    }

    bool picture(const char* name, HWND window) {
        // In front, and painted: until the program has answered and Wine has put its
        // drawing on the screen. (Wine may still draw the caption of a window it made
        // active while the window was hidden as inactive.)
        SetForegroundWindow(window);
        program.respond();
        Sleep(700);
        RECT box;
        GetWindowRect(window, &box);
        std::string rect = handshake + name + ".rect";
        std::string partial = rect + ".partial";
        std::FILE* file = std::fopen(partial.c_str(), "w");
        if (!file) return fail("cannot write the picture request");
        std::fprintf(file, "%ld %ld %ld %ld\n", box.left, box.top, box.right - box.left,
                     box.bottom - box.top);
        std::fclose(file);
        MoveFileExA(partial.c_str(), rect.c_str(), MOVEFILE_REPLACE_EXISTING);
        std::string done = handshake + name + ".done";
        if (!waitFor([&] { return fileExists(done); }, kPictureTimeoutMs))
            return fail("no picture was taken");
        std::printf("picture %s taken\n", name);
        return true;
    }

    bool close() {
        PostMessageA(program.window(), WM_CLOSE, 0, 0);
        if (!program.waitForExit())
            return fail("the program did not exit when its window was closed");
        std::printf("closed: exit code %lu\n", program.exitCode());
        return program.exitCode() == 2 || fail("expected the exit code 2");
    }

    HWND mainWindow() const { return program.window(); }

private:
    Program program;
    std::string handshake;
};

std::string withBackslash(std::string directory) {
    if (directory.empty() || directory.back() != '\\') directory += '\\';
    return directory;
}

int usage() {
    std::fprintf(stderr,
                 "usage: monthwright_driver demo <Monthwright.exe> <pages\\> <handshake\\>\n"
                 "       monthwright_driver screenshots <Monthwright.exe> <handshake\\>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Lines reach the script's log as they happen, not when the driver ends.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc == 5 && std::strcmp(argv[1], "demo") == 0) {
        Driver driver(argv[2], withBackslash(argv[4]));
        bool ok = driver.start() && driver.generateInto(withBackslash(argv[3])) &&
                  driver.picture("main-window", driver.mainWindow()) && driver.close();
        return ok ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "screenshots") == 0) {
        Driver driver(argv[2], withBackslash(argv[3]));
        HWND about = nullptr;
        bool ok = driver.start() && driver.picture("main-window", driver.mainWindow()) &&
                  driver.openAbout(about) && driver.picture("about-box", about) &&
                  driver.closeAbout(about) && driver.close();
        return ok ? 0 : 1;
    }
    return usage();
}
