#include "console/progress.h"

#include "console/report.h"
#include "console/system.h"
#include "res/messages.h"

Progress::Progress(std::int64_t years, bool onTerminal)
    : years(years), shown(onTerminal && years >= kYearsWithProgress) {
    show();
}

void Progress::yearWritten() {
    ++written;
    show();
}

void Progress::show() {
    if (!shown) return;
    int percent = static_cast<int>(written * 100 / years);
    if (percent == shownPercent) return;
    rewrite(percent);
}

void Progress::rewrite(int percent) {
    shownPercent = percent;
    shownWritten = written;
    writeError("\r" + std::string(kConsoleName) + ": " +
               formatted(kConsoleProgress, percent, static_cast<long long>(written),
                         static_cast<long long>(years)));
    lineOpen = true;
}

// The line ends with the number of years that were written.
void Progress::end() {
    if (!lineOpen) return;
    if (shownWritten != written) rewrite(shownPercent);
    writeError("\n");
    lineOpen = false;
}
