#include "console/progress.h"

#include "console/report.h"
#include "console/system.h"
#include "res/messages.h"

namespace {

// Without a known width, the width of a terminal unless told otherwise.
constexpr int kDefaultColumns = 80;

} // namespace

// One column short of the width: a line that fills the last column wraps on some
// terminals.
Progress::Progress(int years, bool onTerminal, int columns)
    : years(years), shown(onTerminal && years >= kYearsWithProgress),
      widest(static_cast<std::size_t>((columns > 1 ? columns : kDefaultColumns) - 1)) {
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

// The text is ASCII: a byte a column. Too wide, it is cut after its last word that fits
// (within a word only when none does). The line goes out in one write, after the carriage
// return that takes the cursor back to its start.
void Progress::rewrite(int percent) {
    shownPercent = percent;
    shownWritten = written;
    std::string line = formatted("\r%s: ", kConsoleName);
    line += formatted(kConsoleProgress, percent, static_cast<long long>(written),
                      static_cast<long long>(years));
    std::size_t columns = line.size() - 1; // after the carriage return
    if (columns > widest) {
        std::size_t blank = line.rfind(' ', widest + 1);
        columns = blank != std::string::npos && blank > 1 ? blank - 1 : widest;
        line.resize(columns + 1);
    }
    if (columns < shownLength) columns = shownLength; // blanks over the longer line before
    line.resize(columns + 1, ' ');
    writeError(line);
    shownLength = columns;
    lineOpen = true;
}

void Progress::end() {
    if (!lineOpen) return;
    if (shownWritten != written) rewrite(shownPercent);
    writeError("\n");
    lineOpen = false;
}

void Progress::erase() {
    if (!lineOpen) return;
    std::string blanks(shownLength + 2, ' ');
    blanks.front() = blanks.back() = '\r';
    writeError(blanks);
    lineOpen = false;
}
