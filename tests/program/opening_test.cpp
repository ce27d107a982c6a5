// How the program opens: the defaults in its fields, and how its window is first shown.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_test.h"
#include "tests/harness/expected.h"
#include "tests/harness/windows_helpers.h"

namespace {

int utcYear() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    return now.wYear;
}

std::string temporaryFilesDirectory() {
    char path[MAX_PATH];
    GetTempPathA(sizeof path, path);
    return path;
}

class Opening : public ProgramTest {
protected:
    ScratchFolder scratch{"opening"};
};

// Read as soon as the window is seen visible: they are there from the first moment on.
TEST_F(Opening, ShowsTheYearItsFirstWeekdayAndTheTemporaryFilesDirectory) {
    int yearBefore = utcYear();
    ASSERT_TRUE(start());
    std::string year = program().text(IDC_YEAR);
    std::string startDay = program().text(IDC_START_DAY);
    std::string directory = program().text(IDC_OUTPUT_DIR);
    int yearAfter = utcYear(); // the year may turn while the program starts

    ASSERT_TRUE(year == std::to_string(yearBefore) || year == std::to_string(yearAfter)) << year;
    int weekday = gregorianWeekdayOfNewYear(std::stoi(year));
    EXPECT_EQ(startDay, kWeekdayTexts[weekday]);
    EXPECT_EQ(program().selectedDay(), weekday);
    EXPECT_EQ(program().dayItems(), kWeekdayTexts);
    EXPECT_EQ(directory, temporaryFilesDirectory());
}

TEST_F(Opening, TheWindowOpensCentredInTheWorkArea) {
    ASSERT_TRUE(start());
    RECT window;
    ASSERT_TRUE(GetWindowRect(program().window(), &window));
    Point expected = centredOn(workArea(), window);
    EXPECT_EQ(window.left, expected.x);
    EXPECT_EQ(window.top, expected.y);
}

TEST_F(Opening, OutputDirectoryIsTheTemporaryFilesDirectoryOfItsOwnProcess) {
    std::string own = scratch.file("own");
    ASSERT_TRUE(CreateDirectoryA(own.c_str(), nullptr));
    Launch launch;
    launch.environment = {"TMP=" + own, "TEMP=" + own};
    ASSERT_TRUE(start(launch));
    EXPECT_EQ(program().text(IDC_OUTPUT_DIR), own + "\\");
}

// The program's choice when the system cannot give the path in 260 characters.
TEST_F(Opening, TemporaryFilesDirectoryTooLongForTheFieldLeavesItEmpty) {
    std::string tooLong = "C:\\" + std::string(300, 't');
    Launch launch;
    launch.environment = {"TMP=" + tooLong, "TEMP=" + tooLong};
    ASSERT_TRUE(start(launch));
    EXPECT_EQ(program().text(IDC_OUTPUT_DIR), "");
    EXPECT_FALSE(program().text(IDC_YEAR).empty());
}

TEST_F(Opening, IgnoresItsCommandLine) {
    Launch launch;
    launch.arguments = "/min 1999 C:\\elsewhere\\ --year=2000";
    ASSERT_TRUE(start(launch));
    std::string year = program().text(IDC_YEAR);
    EXPECT_TRUE(year == std::to_string(utcYear()) || year == std::to_string(utcYear() - 1)) << year;
    EXPECT_EQ(program().text(IDC_OUTPUT_DIR), temporaryFilesDirectory());
    EXPECT_FALSE(IsIconic(program().window()));
}

struct ShowCase {
    const char* name;
    bool useShowWindow;
    WORD showWindow;
    bool minimised;
    bool foreground;
};

// What CTest shows of a case beside its name.
void PrintTo(const ShowCase& c, std::ostream* out) {
    if (c.useShowWindow)
        *out << "show command " << c.showWindow;
    else
        *out << "no show command";
}

class ShowCommand : public ProgramTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowCommand, DecidesHowTheWindowFirstShows) {
    const ShowCase& c = GetParam();
    Launch launch;
    launch.useShowWindow = c.useShowWindow;
    launch.showWindow = c.showWindow;
    ASSERT_TRUE(start(launch));
    HWND window = program().window();
    ASSERT_TRUE(program().respond()); // the window has been shown and, if at all, activated
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(IsIconic(window) != FALSE, c.minimised);
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(GetForegroundWindow() == window, c.foreground);
}

// Without STARTF_USESHOWWINDOW the program is shown with SW_SHOWDEFAULT: normally.
INSTANTIATE_TEST_SUITE_P(
    , ShowCommand,
    ::testing::Values(ShowCase{"NotGiven", false, 0, false, true},
                      ShowCase{"ShowNormal", true, SW_SHOWNORMAL, false, true},
                      ShowCase{"ShowMinNoActive", true, SW_SHOWMINNOACTIVE, true, false},
                      ShowCase{"ShowMinimized", true, SW_SHOWMINIMIZED, true, true}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

// The window is created hidden and shown only with the show command: told SW_HIDE, it
// never shows, although it is there, filled in and answering.
TEST(HiddenStart, WindowExistsWithItsDefaultsButNeverShows) {
    Launch launch;
    launch.useShowWindow = true;
    launch.showWindow = SW_HIDE;
    Program program(launch);
    ASSERT_TRUE(program.started());
    HWND window = program.waitForMainWindow(false);
    ASSERT_NE(window, nullptr);
    // Once it answers a message, its loop runs, and the show command has been carried out.
    ASSERT_TRUE(program.respond());
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(program.text(IDC_YEAR).empty());
    EXPECT_EQ(program.dayItems().size(), kWeekdayTexts.size());
    EXPECT_EQ(program.text(IDC_OUTPUT_DIR), temporaryFilesDirectory());
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 2u);
}

} // namespace
