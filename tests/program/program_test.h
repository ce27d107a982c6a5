// The fixture of the tests that drive Monthwright.exe: it starts the program, and ends it
// when the test is over, whatever the test's outcome.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "res/resource.h"
#include "tests/harness/program.h"

class ProgramTest : public ::testing::Test {
protected:
    // Starts the program and waits for its main window to show; false when it did not.
    bool start(const Launch& launch = {}) {
        running = std::make_unique<Program>(launch);
        return running->started() && running->waitForMainWindow();
    }
    Program& program() { return *running; }
    // Ends the program at once, as another program ending it would.
    void stop() { running.reset(); }

    // Before the fixture's members go: the program must not outlive the directories that
    // a test gave it.
    void TearDown() override { running.reset(); }

    // The three inputs of a generation, set as a user would leave them.
    void fillIn(const std::string& year, int day, const std::string& directory) {
        program().setText(IDC_YEAR, year);
        program().selectDay(day);
        program().setText(IDC_OUTPUT_DIR, directory);
    }

    // Presses Generate and answers the message box it brings up.
    ShownMessage generate() {
        program().press(IDC_GENERATE);
        return program().answerMessageBox();
    }

    // A message box of the program: its caption, owned by the main window, with this icon.
    // A missing box is fatal, so that a loop of cases stops instead of waiting for each.
    void expectMessage(const ShownMessage& message, const std::string& text, UINT icon) {
        ASSERT_FALSE(message.text.empty()) << "no message box came up, expected: " << text;
        EXPECT_EQ(message.text, text);
        EXPECT_EQ(message.caption, "Monthwright");
        EXPECT_EQ(message.owner, program().window());
        EXPECT_EQ(message.icon, icon) << message.text;
    }
    void expectError(const ShownMessage& message, const std::string& text) {
        expectMessage(message, text, MB_ICONERROR);
    }

private:
    std::unique_ptr<Program> running;
};
