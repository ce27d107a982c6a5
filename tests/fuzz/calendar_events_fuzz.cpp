// Calendar files read and placed, from any bytes: the last two choose the planner's start
// month and whether the file is of holidays, the rest is the file. A file is refused with
// its own name, a line that it has and a word of what is wrong, or read; what is read
// falls only on days of the twelve months and those either side, once a day for each
// event, at a minute of the day; and the plan's lines keep each day's events within their
// budget, the file written ASCII with no markup of a summary's. The rules kept to days or
// longer, and a few of them: one within a day that can never recur keeps libical's
// iterator searching for hours (the module's watch ends such a run; here it would stop
// the fuzzing).
#include <cstdint>
#include <set>
#include <string>
#include <tuple>

#include <fuzzer/FuzzedDataProvider.h>

#include "pages/page_format.h"
#include "planner/event_calendar.h"
#include "planner/event_placement.h"
#include "planner/html_writer.h"
#include "planner/sheet_plan.h"
#include "planner/text_width.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct Memory : PageOutput {
    std::string bytes;
    bool write(const char* data, std::size_t size) override {
        bytes.append(data, size);
        return true;
    }
};

std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Fast enough to fuzz: no rule within a day, at most three rules.
bool followable(const std::string& text) {
    std::string capitals = upper(text);
    for (const char* within : {"SECONDLY", "MINUTELY", "HOURLY"}) {
        if (capitals.find(within) != std::string::npos) return false;
    }
    int rules = 0;
    for (std::size_t at = capitals.find("RRULE"); at != std::string::npos;
         at = capitals.find("RRULE", at + 1))
        ++rules;
    return rules <= 3;
}

int physicalLines(const std::string& text) {
    int lines = 1;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int monthLength(int year, int month) { // month from 0
    static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 1 && isLeap(year) ? 29 : kLengths[month];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    int startMonth = input.ConsumeIntegralInRange<int>(0, 11);
    bool holidays = input.ConsumeBool();
    std::string text = input.ConsumeRemainingBytesAsString();
    if (!followable(text)) return 0;

    CalendarSource source{"fuzz.ics", text, holidays};
    std::vector<std::unique_ptr<CalendarFile>> files;
    files.emplace_back(new CalendarFile);
    EventFault fault;
    if (!readCalendarFile(source, *files.back(), fault)) {
        FUZZ_CHECK(fault.file == "fuzz.ics", "%s", fault.file.c_str());
        FUZZ_CHECK(fault.line >= 0 && fault.line <= physicalLines(text), "line %d", fault.line);
        FUZZ_CHECK(!fault.what.empty(), "no word of the fault");
        return 0;
    }
    PlannerEvents placed;
    PlacementWatch watch;
    placeCalendarEvents(files, icaltimezone_get_utc_timezone(), {2025, startMonth}, placed, watch);

    std::set<std::tuple<int, int, int, int>> seen; // order, year, month, day
    for (const PlannerEvent& event : placed.events) {
        int k = (event.year - 2025) * 12 + event.month - startMonth;
        FUZZ_CHECK(k >= -1 && k <= 12 && event.month >= 0 && event.month < 12,
                   "%d-%d outside the months and those either side", event.year, event.month);
        FUZZ_CHECK(event.day >= 1 && event.day <= monthLength(event.year, event.month), "day %d",
                   event.day);
        FUZZ_CHECK(event.minute >= -1 && event.minute < kMinutesPerDay, "minute %d", event.minute);
        FUZZ_CHECK(!event.continued || event.minute == -1, "a continued day with a start time");
        FUZZ_CHECK(event.dayOff == holidays, "day off %d", event.dayOff);
        FUZZ_CHECK(event.summary >= 0 && event.summary < static_cast<int>(placed.summaries.size()),
                   "summary %d", event.summary);
        FUZZ_CHECK(seen.insert({event.order, event.year, event.month, event.day}).second,
                   "event %d twice on %d-%d-%d", event.order, event.year, event.month, event.day);
    }

    PlannerOptions options;
    options.startMonth = startMonth;
    options.overview = true;
    SheetPlan plan;
    FUZZ_CHECK(planSheets(2025, 3, options, plan) == PlanRefusal::kNone, "not planned");
    placed.times.assign(kMinutesPerDay, "00:00");
    placeEvents(placed, plan);
    for (const PlanSheet& sheet : plan.sheets) {
        for (const PlanLine& line : sheet.lines) {
            int units =
                textWidthUnits(line.events) +
                (line.eventsLeftOut > 0 ? 2 + std::to_string(line.eventsLeftOut).size() : 0);
            FUZZ_CHECK(units <= plan.geometry.eventsUnits, "%d units of %d: %s", units,
                       plan.geometry.eventsUnits, line.events.c_str());
            FUZZ_CHECK(line.events.find('\n') == std::string::npos, "a line break");
        }
    }
    Memory out;
    FUZZ_CHECK(writePlannerHtml(out, plan), "not written");
    for (std::size_t at = 0; at < out.bytes.size(); ++at) {
        unsigned char c = static_cast<unsigned char>(out.bytes[at]);
        FUZZ_CHECK(c < 0x80, "byte %u at %zu", c, at);
    }
    // A summary's text is never markup: every element is the writer's own.
    for (std::size_t at = out.bytes.find('<'); at != std::string::npos;
         at = out.bytes.find('<', at + 1)) {
        std::string tag = out.bytes.substr(at + 1, 6);
        bool known = false;
        for (const char* name :
             {"!DOCTY", "html", "/html", "head",   "/head", "meta",   "title",  "/title", "style",
              "/style", "body", "/body", "div",    "/div",  "table",  "/table", "colgr",  "/colgr",
              "col ",   "col>", "thead", "/thead", "tfoot", "/tfoot", "tbody",  "/tbody", "tr",
              "/tr",    "td",   "/td",   "h1",     "/h1",   "a ",     "/a>"}) {
            known = known || tag.compare(0, std::string(name).size(), name) == 0;
        }
        FUZZ_CHECK(known, "an element <%s", tag.c_str());
    }
    return 0;
}
