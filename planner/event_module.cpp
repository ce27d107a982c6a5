// monthwright-events.so: the calendar files read and placed (planner/event_reader.h), and
// a watch on the time it takes. libical has no bound of its own: a rule that can never
// recur (FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30) keeps icalrecur_iterator_next searching
// every second until the year 2582, within one call. So the reading has a limit of time
// (of the clock: rules are followed on several threads), past which the program ends
// with the file and a line it was placing.
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "planner/event_calendar.h"
#include "planner/event_placement.h"
#include "planner/event_times.h"
#include "res/messages.h"

namespace {

constexpr int kMostSeconds = 10;

PlacementWatch watch;

void writeOut(const char* text) {
    ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// Only what a signal handler may call: write(2) and _exit(2).
void onTimeUp(int) {
    char digits[16];
    int length = 0;
    for (unsigned line = static_cast<unsigned>(watch.line.load()); length == 0 || line > 0;
         line /= 10)
        digits[length++] = static_cast<char>('0' + line % 10);
    char number[16];
    for (int at = 0; at < length; ++at)
        number[at] = digits[length - 1 - at];
    number[length] = '\0';
    writeOut(kConsoleName);
    writeOut(": ");
    const char* file = watch.file.load();
    writeOut(file ? file : "");
    writeOut(":");
    writeOut(number);
    writeOut(": ");
    writeOut(kEventTooSlow);
    writeOut("\n");
    _exit(2);
}

class TimeLimit {
public:
    TimeLimit() {
        struct sigaction action{};
        action.sa_handler = onTimeUp;
        sigaction(SIGALRM, &action, &previous);
        struct itimerval limit{};
        limit.it_value.tv_sec = kMostSeconds;
        setitimer(ITIMER_REAL, &limit, nullptr);
    }
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;
    ~TimeLimit() {
        struct itimerval none{};
        setitimer(ITIMER_REAL, &none, nullptr);
        sigaction(SIGALRM, &previous, nullptr);
    }

private:
    struct sigaction previous;
};

} // namespace

extern "C" __attribute__((visibility("default"))) bool
monthwrightReadEvents(const EventRequest& request, const std::vector<PlannerSpan>& spans,
                      std::vector<PlannerEvents>& placed, EventFault& fault) {
    TimeLimit limit;
    placed.clear();
    std::string zoneName, zoneSource;
    icaltimezone* zone = plannerZone(request.timeZone, zoneName, zoneSource);
    if (!zone) {
        fault = {};
        std::string text(
            std::strlen(kConsoleUnknownPlannerZone) + zoneSource.size() + zoneName.size(), '\0');
        int length = std::snprintf(&text[0], text.size(), kConsoleUnknownPlannerZone,
                                   zoneSource.c_str(), zoneName.c_str());
        text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        fault.what = text;
        return false;
    }
    std::vector<std::unique_ptr<CalendarFile>> files;
    for (const CalendarSource& source : request.files) {
        files.emplace_back(new CalendarFile);
        watch.file = source.name.c_str();
        watch.line = 0;
        if (!readCalendarFile(source, *files.back(), fault)) return false;
    }
    std::vector<std::string> times;
    if (!startTimeTexts(request.language, times)) startTimeTexts("", times);
    for (const PlannerSpan& span : spans) {
        placed.emplace_back();
        placed.back().times = times;
        placeCalendarEvents(files, zone, span, placed.back(), watch);
    }
    return true;
}
