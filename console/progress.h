// The progress of a run of many years, on one line of standard error that is rewritten as
// the years are written. Shown only on a terminal: in a log or a pipe it would be noise.
// It never grows wider than the terminal (a line that wraps is rewritten on a new row each
// time); a run that went well erases it, one that failed or was interrupted ends it.
#pragma once

#include <string>

// Runs of fewer years finish before a line would be read.
inline constexpr int kYearsWithProgress = 100;

class Progress {
public:
    // `columns`: the terminal's width, 0 when unknown.
    // `years`: at most kMostYearsInARun, so that a share of them is an int's.
    Progress(int years, bool onTerminal, int columns);
    ~Progress() { end(); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Another year written; the line is rewritten when the share done changes.
    void yearWritten();
    // Ends the line with the years written and a new line, so that whatever follows
    // starts on a line of its own.
    void end();
    // Overwrites the line with blanks, which every terminal and console shows, and goes
    // back to its start: nothing is left on screen.
    void erase();

private:
    void show();
    void rewrite(int percent);

    int years;
    int written = 0;
    int shownWritten = 0;
    int shownPercent = -1;
    bool shown;
    std::size_t widest; // the most characters a line may have
    std::size_t shownLength = 0;
    bool lineOpen = false;
};
