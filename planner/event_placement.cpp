#include "planner/event_placement.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "pages/calendar.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// A wall time counted in seconds as if every day had 86400 of them.
std::int64_t wallSeconds(int year, int month, int day, int hour, int minute, int second) {
    return dayNumberOf(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

std::int64_t wallSeconds(const IcalTime& time) {
    return wallSeconds(time.year, time.month, time.day, time.hour, time.minute, time.second);
}

std::int64_t wallSeconds(const struct icaltimetype& time) {
    return wallSeconds(time.year, time.month, time.day, time.is_date ? 0 : time.hour,
                       time.is_date ? 0 : time.minute, time.is_date ? 0 : time.second);
}

struct icaltimetype icalTimeOf(std::int64_t wall, bool date) {
    struct icaltimetype time = icaltime_null_time();
    dateOfDayNumber(floorDiv(wall, kSecondsPerDay), time.year, time.month, time.day);
    std::int64_t ofDay = wall - floorDiv(wall, kSecondsPerDay) * kSecondsPerDay;
    time.is_date = date ? 1 : 0;
    if (!date) {
        time.hour = static_cast<int>(ofDay / 3600);
        time.minute = static_cast<int>(ofDay / 60 % 60);
        time.second = static_cast<int>(ofDay % 60);
    }
    return time;
}

bool recursWithinADay(const struct icalrecurrencetype& rule) {
    return rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
           rule.freq == ICAL_HOURLY_RECURRENCE;
}

// The wall times of a rule of days or longer from `fromDay` to `toDay` (day numbers), in
// order: libical's iterator, set on to `fromDay` when the rule has no COUNT (it keeps
// the rule's step there), and nothing else of the program's, so that rules can be
// followed side by side.
std::vector<std::int64_t> ruleInstances(const struct icalrecurrencetype& rule,
                                        const struct icaltimetype& start, std::int64_t fromDay,
                                        std::int64_t toDay, std::atomic<int>& line, int ruleLine) {
    std::vector<std::int64_t> walls;
    line = ruleLine;
    icalrecur_iterator* iterator = icalrecur_iterator_new(rule, start);
    if (!iterator) return walls;
    std::int64_t fromWall = fromDay * kSecondsPerDay;
    if (rule.count == 0 && fromWall > wallSeconds(start))
        icalrecur_iterator_set_start(iterator, icalTimeOf(fromWall, start.is_date));
    for (;;) {
        struct icaltimetype wall = icalrecur_iterator_next(iterator);
        if (icaltime_is_null_time(wall)) break;
        std::int64_t day = dayNumberOf(wall.year, wall.month, wall.day);
        if (day > toDay) break;
        if (day >= fromDay) walls.push_back(wallSeconds(wall));
    }
    icalrecur_iterator_free(iterator);
    return walls;
}

class Placer {
public:
    Placer(icaltimezone* zone, const PlannerSpan& span, PlannerEvents& placed,
           PlacementWatch& watch)
        : zone(zone), placed(placed), watch(watch) {
        // The twelve months and the month on either side, which the small calendars show.
        firstDay = dayNumberOf(span.year, span.startMonth + 1, 1) - 1;
        int year, month, day;
        dateOfDayNumber(firstDay, year, month, day);
        firstDay -= day - 1;
        int afterMonth = span.startMonth + 12; // from 0, the month after the twelfth
        std::int32_t afterYear = span.year + afterMonth / 12;
        afterMonth %= 12;
        lastDay = dayNumberOf(afterYear, afterMonth + 1, daysInMonth(afterMonth, afterYear));
        stamps.assign(static_cast<std::size_t>(lastDay - firstDay + 1), -1);
    }

    void placeFile(const CalendarFile& file) {
        watch.file = file.name.c_str();
        events = file.events.data();
        // The instances that RECURRENCE-ID takes from their rule, by UID.
        std::map<std::string, std::set<std::int64_t>> moved;
        for (const CalendarEvent& event : file.events) {
            if (event.hasRecurrenceId) moved[event.uid].insert(keyOf(event.recurrenceId));
        }
        expandRules(file);
        for (const CalendarEvent& event : file.events) {
            ++eventNumber;
            watch.line = event.ruleLine;
            current = &event;
            if (event.cancelled) continue;
            summary = -1;
            holidays = file.holidays;
            if (event.hasRecurrenceId) {
                placeInstance(event.start.value.date
                                  ? icalTimeOf(wallSeconds(event.start.value), true)
                                  : icalTimeOf(wallSeconds(event.start.value), false));
                continue;
            }
            auto found = moved.find(event.uid);
            const std::set<std::int64_t>* taken = found != moved.end() ? &found->second : nullptr;
            placeSeries(event, taken);
        }
    }

private:
    // The window of days in which a rule's instances are looked for: far enough back for
    // an instance that began before the first day but covers it, in any zone; far enough
    // on for one that falls on the last day in the planner's.
    std::int64_t fromDayOf(const CalendarEvent& event) const {
        std::int64_t length = lengthOf(event);
        return firstDay - (event.start.value.date ? length : length / kSecondsPerDay + 1) - 2;
    }

    // Every rule of days or longer followed first, on threads of their own: libical's
    // iterator takes some microseconds an instance (Debian's steps through ICU's
    // calendar), and the rules are independent of each other.
    void expandRules(const CalendarFile& file) {
        std::vector<std::size_t> rules;
        for (std::size_t at = 0; at < file.events.size(); ++at) {
            const CalendarEvent& event = file.events[at];
            current = &event;
            if (event.rule && !event.cancelled && !event.hasRecurrenceId &&
                !recursWithinADay(*event.rule))
                rules.push_back(at);
        }
        expanded.assign(file.events.size(), {});
        std::vector<std::int64_t> fromDays(file.events.size());
        for (std::size_t at : rules) {
            current = &file.events[at];
            fromDays[at] = fromDayOf(file.events[at]);
        }
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t k; (k = next++) < rules.size();) {
                const CalendarEvent& event = file.events[rules[k]];
                bool date = event.start.value.date;
                expanded[rules[k]] =
                    ruleInstances(*event.rule, icalTimeOf(wallSeconds(event.start.value), date),
                                  fromDays[rules[k]], lastDay + 2, watch.line, event.ruleLine);
            }
        };
        unsigned threads = std::min<std::size_t>(std::thread::hardware_concurrency(), 8);
        threads = std::min<std::size_t>(threads, rules.size() / 64 + 1);
        std::vector<std::thread> helpers;
        for (unsigned k = 1; k < threads; ++k)
            helpers.emplace_back(work);
        work();
        for (std::thread& helper : helpers)
            helper.join();
    }

    // An instance's identity among RECURRENCE-ID and EXDATE: its UTC time where it has a
    // zone, its wall time where it floats, its day where it is a date.
    std::int64_t keyOf(const EventTime& time) const {
        if (time.value.date) return dayNumberOf(time.value.year, time.value.month, time.value.day);
        return time.zone ? instantOf(wallSeconds(time.value), time.zone) : wallSeconds(time.value);
    }

    std::int64_t keyOfInstance(const struct icaltimetype& wall) const {
        if (current->start.value.date) return dayNumberOf(wall.year, wall.month, wall.day);
        std::int64_t seconds = wallSeconds(wall);
        return current->start.zone ? instantOf(seconds, current->start.zone) : seconds;
    }

    // The start of the planner's day after the one `wall` (the event's) falls on, as a
    // wall time of the event's zone.
    std::int64_t nextLocalDay(const struct icaltimetype& wall) const {
        icaltimezone* own = current->start.zone;
        std::int64_t local = localOf(wallSeconds(wall), own);
        std::int64_t next = (floorDiv(local, kSecondsPerDay) + 1) * kSecondsPerDay;
        if (!own || own == zone) return next;
        std::int64_t instant = instantOf(next, zone);
        return wallSeconds(icaltime_from_timet_with_zone(static_cast<time_t>(instant), 0, own));
    }

    // The first time from `wall` on whose hour and minute a rule's BYHOUR and BYMINUTE
    // allow: no instance lies before it, and libical need not search through the seconds
    // between.
    static std::int64_t firstAllowed(const struct icalrecurrencetype& rule, std::int64_t wall) {
        auto allowed = [](const short* list, int value) {
            if (list[0] == ICAL_RECURRENCE_ARRAY_MAX) return true;
            for (int at = 0; list[at] != ICAL_RECURRENCE_ARRAY_MAX; ++at) {
                if (list[at] == value) return true;
            }
            return false;
        };
        // At most a day of hours and an hour of minutes: the lists hold valid ones.
        for (int hours = 0;
             hours < 25 && !allowed(rule.by_hour, static_cast<int>(wall / 3600 % 24)); ++hours)
            wall = (floorDiv(wall, 3600) + 1) * 3600;
        for (int minutes = 0;
             minutes < 61 && !allowed(rule.by_minute, static_cast<int>(wall / 60 % 60)); ++minutes)
            wall = (floorDiv(wall, 60) + 1) * 60;
        return wall;
    }

    // The UTC time of a wall time in `timeZone`.
    static std::int64_t instantOf(std::int64_t wall, icaltimezone* timeZone) {
        struct icaltimetype time = icalTimeOf(wall, false);
        return static_cast<std::int64_t>(icaltime_as_timet_with_zone(time, timeZone));
    }

    // A wall time of the event's zone as the planner's wall time.
    std::int64_t localOf(std::int64_t wall, icaltimezone* timeZone) const {
        if (!timeZone || timeZone == zone) return wall;
        std::int64_t instant = instantOf(wall, timeZone);
        struct icaltimetype local =
            icaltime_from_timet_with_zone(static_cast<time_t>(instant), 0, zone);
        return wallSeconds(local);
    }

    // The event's length: days for an all-day event (at least one), seconds of wall time
    // for a timed one.
    std::int64_t lengthOf(const CalendarEvent& event) const {
        const IcalTime& start = event.start.value;
        if (event.hasDuration) {
            const struct icaldurationtype& d = event.duration;
            std::int64_t seconds =
                (static_cast<std::int64_t>(d.weeks) * 7 + d.days) * kSecondsPerDay +
                d.hours * 3600 + d.minutes * 60 + d.seconds;
            if (start.date) return seconds / kSecondsPerDay > 0 ? seconds / kSecondsPerDay : 1;
            return seconds;
        }
        if (!event.hasEnd) return start.date ? 1 : 0;
        if (start.date) {
            std::int64_t days =
                dayNumberOf(event.end.value.year, event.end.value.month, event.end.value.day) -
                dayNumberOf(start.year, start.month, start.day);
            return days > 0 ? days : 1;
        }
        // DTEND in another zone than DTSTART: both as the planner's wall times.
        std::int64_t length = localOf(wallSeconds(event.end.value), event.end.zone) -
                              localOf(wallSeconds(start), event.start.zone);
        return length > 0 ? length : 0;
    }

    void placeSeries(const CalendarEvent& event, const std::set<std::int64_t>* taken) {
        std::set<std::int64_t> excluded;
        for (const EventTime& time : event.exdates)
            excluded.insert(keyOf(time));
        if (taken) excluded.insert(taken->begin(), taken->end());
        bool date = event.start.value.date;
        auto place = [&](const struct icaltimetype& wall) {
            if (excluded.empty() || excluded.count(keyOfInstance(wall)) == 0) placeInstance(wall);
        };
        struct icaltimetype start = icalTimeOf(wallSeconds(event.start.value), date);
        if (!event.rule) {
            place(start);
        } else {
            placeRule(event, start, place);
        }
        for (const EventTime& time : event.rdates)
            place(icalTimeOf(wallSeconds(time.value), date));
    }

    template <class Place>
    void placeRule(const CalendarEvent& event, const struct icaltimetype& start, Place& place) {
        const struct icalrecurrencetype& rule = *event.rule;
        std::int64_t fromDay = fromDayOf(event);
        std::int64_t toDay = lastDay + 2;
        if (!icaltime_is_null_time(rule.until) &&
            dayNumberOf(rule.until.year, rule.until.month, rule.until.day) < fromDay)
            return;
        std::int64_t startDay = dayNumberOf(start.year, start.month, start.day);
        if (startDay > toDay) return;
        // RFC 5545: DTSTART is the first instance, whether the rule gives it or not
        // (libical passes over one that its BY parts do not give).
        place(start);
        if (!recursWithinADay(rule)) {
            for (std::int64_t wall : expanded[static_cast<std::size_t>(&event - events)])
                place(icalTimeOf(wall, start.is_date));
            return;
        }
        // A rule that recurs within a day goes on from the planner's next day once it has
        // an instance on one: a new iterator whose DTSTART is the rule's first time in step
        // from there (libical's set_start loses the step of an INTERVAL within a day, and
        // takes as long as the iterations it passes over). Not for HOURLY with BYHOUR,
        // where libical passes over the first day's hours of a DTSTART they do not give.
        std::int64_t step = rule.freq == ICAL_SECONDLY_RECURRENCE          ? 1
                            : rule.freq == ICAL_MINUTELY_RECURRENCE        ? 60
                            : rule.by_hour[0] == ICAL_RECURRENCE_ARRAY_MAX ? 3600
                                                                           : 0;
        step *= rule.interval > 0 ? rule.interval : 1;
        bool skips = step > 0 && rule.count == 0;
        std::int64_t first = wallSeconds(start);
        auto from = [&](std::int64_t wall) {
            wall = firstAllowed(rule, wall);
            std::int64_t steps = wall > first ? (wall - first + step - 1) / step : 0;
            return icalrecur_iterator_new(rule, icalTimeOf(first + steps * step, false));
        };
        std::int64_t fromWall = fromDay * kSecondsPerDay;
        icalrecur_iterator* iterator =
            skips && fromWall > first ? from(fromWall) : icalrecur_iterator_new(rule, start);
        while (iterator) {
            struct icaltimetype wall = icalrecur_iterator_next(iterator);
            if (icaltime_is_null_time(wall)) break;
            std::int64_t day = dayNumberOf(wall.year, wall.month, wall.day);
            if (day > toDay) break;
            if (day < fromDay) continue;
            place(wall);
            if (skips) {
                icalrecur_iterator_free(iterator);
                iterator = from(nextLocalDay(wall));
            }
        }
        if (iterator) icalrecur_iterator_free(iterator);
    }

    void placeInstance(const struct icaltimetype& wall) {
        const CalendarEvent& event = *current;
        std::int64_t length = lengthOf(event);
        if (event.start.value.date) {
            std::int64_t first = dayNumberOf(wall.year, wall.month, wall.day);
            for (std::int64_t day = first; day < first + length; ++day)
                placeDay(day, -1, day != first);
            return;
        }
        std::int64_t startWall = wallSeconds(wall);
        std::int64_t local = localOf(startWall, event.start.zone);
        std::int64_t end = length > 0 ? localOf(startWall + length, event.start.zone) - 1 : local;
        std::int64_t first = floorDiv(local, kSecondsPerDay);
        std::int64_t last = floorDiv(end < local ? local : end, kSecondsPerDay);
        int minute = static_cast<int>((local - first * kSecondsPerDay) / 60);
        for (std::int64_t day = first; day <= last; ++day)
            placeDay(day, day == first ? minute : -1, day != first);
    }

    void placeDay(std::int64_t day, int minute, bool continued) {
        if (day < firstDay || day > lastDay) return;
        // Once a day for each event: the first of its instances there.
        int& stamp = stamps[static_cast<std::size_t>(day - firstDay)];
        if (stamp == eventNumber) return;
        stamp = eventNumber;
        if (summary < 0) {
            summary = static_cast<int>(placed.summaries.size());
            placed.summaries.push_back(current->summary);
        }
        PlannerEvent event{};
        int year, month, ofMonth;
        dateOfDayNumber(day, year, month, ofMonth);
        event.year = year;
        event.month = month - 1;
        event.day = ofMonth;
        event.minute = minute;
        event.continued = continued;
        event.dayOff = holidays;
        event.summary = summary;
        event.order = eventNumber;
        placed.events.push_back(event);
    }

    icaltimezone* zone;
    PlannerEvents& placed;
    PlacementWatch& watch;
    std::int64_t firstDay;
    std::int64_t lastDay;
    std::vector<int> stamps; // the last event placed on each day
    int eventNumber = -1;
    int summary = -1; // the current event's in `placed`, once placed
    bool holidays = false;
    const CalendarEvent* current = nullptr;
    const CalendarEvent* events = nullptr; // the file's
    // Each event's instances, in wall times, of a rule of days or longer.
    std::vector<std::vector<std::int64_t>> expanded;
};

} // namespace

void placeCalendarEvents(const std::vector<std::unique_ptr<CalendarFile>>& files,
                         icaltimezone* zone, const PlannerSpan& span, PlannerEvents& placed,
                         PlacementWatch& watch) {
    Placer placer(zone, span, placed, watch);
    for (const auto& file : files)
        placer.placeFile(*file);
}
