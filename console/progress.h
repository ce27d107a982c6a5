// The progress of a run of many years, on one line of standard error that is rewritten as
// the years are written and ended with the run. Shown only on a terminal: in a log or a
// pipe it would be noise.
#pragma once

#include <cstdint>

// Runs of fewer years finish before a line would be read.
inline constexpr std::int64_t kYearsWithProgress = 100;

class Progress {
public:
    Progress(std::int64_t years, bool onTerminal);
    ~Progress() { end(); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Another year written; the line is rewritten when the share done changes.
    void yearWritten();
    // Ends the line, so that whatever follows starts on a line of its own.
    void end();

private:
    void show();
    void rewrite(int percent);

    std::int64_t years;
    std::int64_t written = 0;
    std::int64_t shownWritten = 0;
    int shownPercent = -1;
    bool shown;
    bool lineOpen = false;
};
