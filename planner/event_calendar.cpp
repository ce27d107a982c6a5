/*
 * Reads one calendar in a single pass over its content lines, with a stack of open components
 * deciding what each line belongs to. A VTIMEZONE is collected as text and handed to libical at
 * its END; an event is filled line by line, checked at its END and moved into the file. What
 * depends on zones waits until the last line, since a zone may be defined after its use: TZIDs,
 * floating times and the order of start and end are settled then. The first fault ends the
 * reading.
 */
#include "planner/event_calendar.h"

#include <cstdio>
#include <cstring>

#include "planner/content_lines.h"
#include "res/messages.h"

namespace {

// The most instances that a rule with COUNT may have: they are followed from DTSTART.
constexpr int kMostCountedInstances = 100000;

// The buffer fits a format that uses each argument at most once, as %s. A format with a single %s
// leaves `b` unused.
std::string formattedText(const char* format, const char* a, const char* b = "") {
    std::size_t size = std::strlen(format) + std::strlen(a) + std::strlen(b) + 1;
    std::string text(size, '\0');
    int length = std::snprintf(&text[0], size, format, a, b);
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

bool isIgnoredKind(const std::string& kind) {
    return kind != "VCALENDAR" && kind != "VEVENT" && kind != "VTIMEZONE" && kind != "STANDARD" &&
           kind != "DAYLIGHT";
}

// Which of an event's values.
enum class Field { kStart, kEnd, kRecurrenceId, kRdate, kExdate };

// A value's TZID, to be found once the whole file is read (a VTIMEZONE may come after).
struct PendingZone {
    // The index the event gets when endEvent appends it. An index stays good while the vector
    // grows and moves its events; a pointer would not.
    std::size_t event; // in the file's events
    Field field;
    std::size_t index; // of an RDATE or EXDATE
    std::string tzid;
    int line;
    std::string property;
};

// Serves one file: nothing resets the stack or the pending lists for a second read.
class Reader {
public:
    Reader(const CalendarSource& source, CalendarFile& file, EventFault& fault)
        : source(source), file(file), fault(fault) {}

    bool read() {
        file.name = source.name;
        file.holidays = source.holidays;
        // Not iCalendar at all: neither its lines nor its bytes are then worth naming.
        std::string_view text = source.text;
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        if (text.empty()) return fail(0, kEventEmpty);
        if (!isKind(std::string(text.substr(0, 15)), "BEGIN:VCALENDAR"))
            return fail(1, kEventNotICalendar);
        ContentReader reader(text);
        ContentLine line;
        ContentResult result;
        for (bool first = true; reader.next(line, result); first = false) {
            // The test above saw just the first 15 bytes, so "BEGIN:VCALENDARX" passed it; here
            // the whole first line has to match.
            if (first && (line.name != "BEGIN" || !isKind(line.value, "VCALENDAR")))
                return fail(line.line, kEventNotICalendar);
            if (!readLine(line)) return false;
        }
        // `next` answers false at a fault as well as at the end, so this comes before the stack is
        // judged: after a fault, components are still open.
        if (result.fault != ContentFault::kNone) return contentFault(result);
        // Names the innermost open component, at the line of its BEGIN.
        if (!stack.empty()) {
            const std::string& kind = stack.back().kind;
            return fail(stack.back().line, formattedText(kEventNoEnd, kind.c_str(), kind.c_str()));
        }
        return resolveZones();
    }

private:
    struct Open {
        std::string kind;
        int line;
    };

    // Only `value` is raised to capitals, so `kind` must be given in capitals.
    static bool isKind(const std::string& value, const char* kind) {
        if (value.size() != std::strlen(kind)) return false;
        for (std::size_t at = 0; at < value.size(); ++at) {
            char c = value[at];
            if ((c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) != kind[at]) return false;
        }
        return true;
    }

    static std::string upper(const std::string& value) {
        std::string text = value;
        for (char& c : text) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        return text;
    }

    // Answers false so that callers can return it directly; as each stops there, no later fault
    // overwrites the first.
    bool fail(int line, const std::string& what) {
        fault.file = source.name;
        fault.line = line;
        fault.what = what;
        return false;
    }

    bool contentFault(const ContentResult& result) {
        switch (result.fault) {
        case ContentFault::kNone: break;
        case ContentFault::kNotUtf8: return fail(result.line, kEventNotUtf8);
        case ContentFault::kControl: return fail(result.line, kEventControl);
        case ContentFault::kNoName: return fail(result.line, kEventNoName);
        case ContentFault::kNoColon: return fail(result.line, kEventNoColon);
        case ContentFault::kBadParameter: return fail(result.line, kEventBadParameter);
        }
        return false;
    }

    // Searches the whole stack, since a component of a known kind may lie inside an ignored one.
    bool inIgnored() const {
        for (const Open& open : stack) {
            if (isIgnoredKind(open.kind)) return true;
        }
        return false;
    }

    bool readLine(const ContentLine& line) {
        if (line.name == "BEGIN") return begin(line);
        if (line.name == "END") return end(line);
        if (stack.empty()) return fail(line.line, kEventOutsideCalendar);
        // Inside a VALARM the innermost kind is not VEVENT, so an alarm's own DURATION or SUMMARY
        // does not replace the event's.
        bool inEvent = !zoneText && !inIgnored() && stack.back().kind == "VEVENT";
        // The values that place an event, strictly, before libical reads them its way.
        if (inEvent && !eventTime(line)) return false;
        // libical's own reading of the property: null for one it cannot take.
        icalproperty* property = icalproperty_new_from_string(line.text.c_str());
        if (!property) return fail(line.line, formattedText(kEventBadProperty, line.name.c_str()));
        // The answer is kept rather than returned at once, so that the property is freed on
        // success and failure alike.
        bool read = true;
        if (zoneText) {
            // Put back unfolded, one line each, for libical to parse as a whole component in
            // endZone.
            zoneText->append(line.text).append("\r\n");
        } else if (inEvent) {
            // Whatever is taken from the property must be copied in this call, as the property is
            // freed right after it.
            read = eventProperty(line, property);
        } else if (stack.size() == 1 && line.name == "X-WR-TIMEZONE") {
            // Taken only directly inside VCALENDAR, and looked up in resolveZones, so it may stand
            // before or after the zone it names.
            floatingZone = line.value;
            floatingLine = line.line;
        }
        icalproperty_free(property);
        return read;
    }

    bool begin(const ContentLine& line) {
        std::string kind = upper(line.value);
        if (kind.empty()) return fail(line.line, kEventNoName);
        if (stack.empty() && kind != "VCALENDAR") return fail(line.line, kEventOutsideCalendar);
        // Pushed before the depth is tested: VCALENDAR makes the size 1, so a size of 2 means a
        // component directly inside it.
        stack.push_back({kind, line.line});
        if (zoneText) {
            zoneText->append(line.text).append("\r\n");
        } else if (kind == "VTIMEZONE" && stack.size() == 2) {
            zoneText.reset(new std::string(line.text + "\r\n"));
            zoneLine = line.line;
        } else if (kind == "VEVENT" && stack.size() == 2) {
            // Starts from a blank event, so nothing of the one before remains. `ruleLine` points
            // at the event until an RRULE moves it.
            event = CalendarEvent{};
            event.line = event.ruleLine = line.line;
            hasStart = false;
        }
        return true;
    }

    bool end(const ContentLine& line) {
        std::string kind = upper(line.value);
        // Components must close in reverse order: END:VEVENT while a VALARM is open is a fault
        // that names the VALARM.
        if (stack.empty() || stack.back().kind != kind) {
            const char* open = stack.empty() ? "VCALENDAR" : stack.back().kind.c_str();
            return fail(line.line, formattedText(kEventWrongEnd, kind.c_str(), open));
        }
        // Popped before the tests below, so a size of 1 now means that a direct child of VCALENDAR
        // has closed.
        stack.pop_back();
        if (zoneText) {
            // The END line goes in before endZone runs, which needs the component complete.
            zoneText->append(line.text).append("\r\n");
            if (stack.size() == 1) return endZone();
            return true;
        }
        if (kind == "VEVENT" && stack.size() == 1) return endEvent();
        return true;
    }

    bool endZone() {
        icalcomponent* component = icalcomponent_new_from_string(zoneText->c_str());
        // Back to null, so that the lines after the zone are no longer collected as its text.
        zoneText.reset();
        if (!component || !file.zones.add(component)) return fail(zoneLine, kEventBadZone);
        return true;
    }

    bool endEvent() {
        // Comes first, because the checks below compare the other values with the start.
        if (!hasStart) return fail(event.line, kEventNoStart);
        if (event.hasEnd && event.hasDuration) return fail(event.line, kEventEndAndDuration);
        if (event.hasEnd && event.end.value.date != event.start.value.date)
            return fail(endLine, formattedText(kEventMixedKinds, "DTEND"));
        // Reported at the event's line, since the lines of its EXDATEs are not kept.
        for (EventTime& time : event.exdates) {
            if (time.value.date != event.start.value.date)
                return fail(event.line, formattedText(kEventMixedKinds, "EXDATE"));
        }
        // Noted before the event is appended, while the size is still its index. Whether the end
        // follows the start can be told only once zones are known.
        if (event.hasEnd) ends.push_back({file.events.size(), endLine});
        file.events.push_back(std::move(event));
        return true;
    }

    // Lets a pending zone find its value again in the stored event by the same field and index
    // with which timeValue filled it. `index` matters only for RDATE and EXDATE.
    static EventTime& fieldOf(CalendarEvent& event, Field field, std::size_t index) {
        switch (field) {
        case Field::kStart: return event.start;
        case Field::kEnd: return event.end;
        case Field::kRecurrenceId: return event.recurrenceId;
        case Field::kRdate: return event.rdates[index];
        case Field::kExdate: break;
        }
        return event.exdates[index];
    }

    // A DATE or DATE-TIME value of `name`, strictly; its TZID left to resolveZones.
    bool timeValue(const ContentLine& line, const std::string& text, Field field,
                   std::size_t index = 0) {
        EventTime& time = fieldOf(event, field, index);
        const std::string* kind = line.parameter("VALUE");
        bool date = kind && isKind(*kind, "DATE");
        bool dateTime = kind && isKind(*kind, "DATE-TIME");
        // A VALUE of DATE or DATE-TIME binds the text to that form. Otherwise a date-time is tried
        // first, then a date if the text has 8 characters, so "20250101" may stand without
        // VALUE=DATE.
        bool read = date       ? readIcalDate(text, time.value)
                    : dateTime ? readIcalDateTime(text, time.value)
                               : readIcalDateTime(text, time.value) ||
                                     (text.size() == 8 && readIcalDate(text, time.value));
        if (!read) {
            // Picks the message by the likelier intent: without VALUE, "2025010" is reported as a
            // bad date, "20250101T9" as a bad date-time.
            bool likeDate = date || (!dateTime && text.size() <= 8);
            return fail(line.line, formattedText(likeDate ? kEventNotADate : kEventNotADateTime,
                                                 line.name.c_str()));
        }
        time.zone = nullptr;
        // A UTC value takes its zone at once and its TZID is not looked at; nor is a date's.
        if (time.value.utc) {
            time.zone = icaltimezone_get_utc_timezone();
        } else if (!time.value.date) {
            // The zone stays null until resolveZones, with the line and property kept to name it
            // if no such zone is found.
            if (const std::string* tzid = line.parameter("TZID"))
                pending.push_back({file.events.size(), field, index, *tzid, line.line, line.name});
        }
        return true;
    }

    // Each of a list of values ("EXDATE:20250101,20250108").
    bool timeValues(const ContentLine& line, Field field) {
        std::vector<EventTime>& times = field == Field::kRdate ? event.rdates : event.exdates;
        // Several EXDATE or RDATE lines add up. With two values held, "20250101,20250108" has one
        // comma, so count is 2, the vector grows to 4 and the new values go to 2 and 3.
        std::size_t from = times.size();
        std::size_t count = 1;
        for (char c : line.value)
            count += c == ',' ? 1 : 0;
        // The slots must exist before timeValue runs, since fieldOf indexes into them.
        times.resize(from + count);
        std::size_t at = 0;
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t comma = line.value.find(',', at);
            std::string text =
                line.value.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            // A period (RDATE;VALUE=PERIOD) is taken by its start.
            const std::string* kind = line.parameter("VALUE");
            if (kind && isKind(*kind, "PERIOD")) {
                // "20250101T090000Z/PT1H" becomes "20250101T090000Z"; a text without a slash stays
                // whole. The copied line keeps just its TZID, so timeValue judges the start by its
                // form.
                text = text.substr(0, text.find('/'));
                ContentLine plain = line;
                plain.parameters.clear();
                if (const std::string* tzid = line.parameter("TZID"))
                    plain.parameters.push_back({"TZID", *tzid});
                if (!timeValue(plain, text, field, from + k)) return false;
            } else if (!timeValue(line, text, field, from + k)) {
                return false;
            }
            at = comma == std::string::npos ? line.value.size() : comma + 1;
        }
        return true;
    }

    // Only a check: the parsed value is dropped, and the rule itself is taken from libical. A rule
    // without UNTIL passes.
    bool checkUntil(const ContentLine& line) {
        std::string rule = upper(line.value);
        std::size_t at = rule.find("UNTIL=");
        if (at == std::string::npos) return true;
        std::size_t end = rule.find(';', at);
        // Skips the 6 characters of "UNTIL=": in "FREQ=DAILY;UNTIL=20250131" it is found at 11, so
        // the value runs from 17 to the end.
        std::string value =
            rule.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
        IcalTime until;
        if (readIcalDate(value, until) || readIcalDateTime(value, until)) return true;
        return fail(line.line, formattedText(kEventBadRule, "RRULE"));
    }

    // DTSTART, DTEND, RECURRENCE-ID, EXDATE and RDATE; true for any other line.
    bool eventTime(const ContentLine& line) {
        const std::string& name = line.name;
        if (name == "DTSTART") {
            hasStart = true;
            return timeValue(line, line.value, Field::kStart);
        }
        if (name == "DTEND") {
            event.hasEnd = true;
            // Kept because two later checks, in endEvent and resolveZones, report at the DTEND
            // line.
            endLine = line.line;
            return timeValue(line, line.value, Field::kEnd);
        }
        if (name == "RECURRENCE-ID") {
            event.hasRecurrenceId = true;
            return timeValue(line, line.value, Field::kRecurrenceId);
        }
        if (name == "EXDATE") return timeValues(line, Field::kExdate);
        if (name == "RDATE") return timeValues(line, Field::kRdate);
        return true;
    }

    // Reached only after eventTime has accepted the line; DTSTART and the other time values fall
    // through to the final true.
    bool eventProperty(const ContentLine& line, icalproperty* property) {
        const std::string& name = line.name;
        if (name == "DURATION") {
            event.duration = icaldurationtype_from_string(line.value.c_str());
            // A negative duration parses well but would end the event before its start, so it is
            // refused too.
            if (icaldurationtype_is_bad_duration(event.duration) || event.duration.is_neg)
                return fail(line.line, formattedText(kEventNotADuration, name.c_str()));
            event.hasDuration = true;
            return true;
        }
        if (name == "RRULE") {
            if (!checkUntil(line)) return false;
            // Held by the event itself, apart from the property. A second RRULE replaces the
            // first.
            event.rule.reset(new icalrecurrencetype(icalproperty_get_rrule(property)));
            if (event.rule->freq == ICAL_NO_RECURRENCE)
                return fail(line.line, formattedText(kEventBadRule, name.c_str()));
            // A COUNT of 100000 passes, 100001 does not.
            if (event.rule->count > kMostCountedInstances)
                return fail(line.line, kEventTooManyInstances);
            event.ruleLine = line.line;
            return true;
        }
        if (name == "SUMMARY") {
            const char* summary = icalproperty_get_summary(property);
            // Copied from libical's decoded text, with null taken as empty; the UID below is kept
            // as written in the file.
            event.summary = summary ? summary : "";
            return true;
        }
        if (name == "UID") {
            event.uid = line.value;
            return true;
        }
        if (name == "STATUS") {
            event.cancelled = isKind(line.value, "CANCELLED");
            return true;
        }
        return true;
    }

    // The order matters: named zones first, then the floating zone for times still without one,
    // and last the comparisons, which need both.
    bool resolveZones() {
        if (!floatingZone.empty()) {
            file.floating = file.zones.find(floatingZone);
            if (!file.floating)
                return fail(floatingLine, formattedText(kEventUnknownZone, "X-WR-TIMEZONE",
                                                        floatingZone.c_str()));
        }
        for (const PendingZone& zone : pending) {
            EventTime& time = fieldOf(file.events[zone.event], zone.field, zone.index);
            time.zone = file.zones.find(zone.tzid);
            if (!time.zone)
                return fail(zone.line, formattedText(kEventUnknownZone, zone.property.c_str(),
                                                     zone.tzid.c_str()));
        }
        // A floating time is in the file's X-WR-TIMEZONE where it gives one.
        for (CalendarEvent& event : file.events) {
            for (EventTime* time : {&event.start, &event.end, &event.recurrenceId}) {
                // UTC and TZID times already have a zone and keep it. Without X-WR-TIMEZONE
                // `file.floating` is null, and floating times stay without one.
                if (!time->value.date && !time->zone) time->zone = file.floating;
            }
            for (auto* times : {&event.rdates, &event.exdates}) {
                for (EventTime& time : *times) {
                    if (!time.value.date && !time.zone) time.zone = file.floating;
                }
            }
        }
        for (const auto& end : ends) {
            if (!endsAfterStart(file.events[end.first]))
                return fail(end.second, formattedText(kEventEndBeforeStart, "DTEND"));
        }
        return true;
    }

    // An end equal to the start passes. Testing the start's kind is enough, as endEvent has
    // refused an event whose two kinds differ.
    static bool endsAfterStart(const CalendarEvent& event) {
        const IcalTime& a = event.start.value;
        const IcalTime& b = event.end.value;
        if (a.date)
            return dayNumberOf(b.year, b.month, b.day) >= dayNumberOf(a.year, a.month, a.day);
        // Compares moments, not clock readings: 10:00 two hours ahead of UTC is 08:00 UTC, so an
        // end at 09:30 UTC is later. libical takes a null zone as UTC, so two floating times
        // compare by the clock.
        auto instant = [](const EventTime& time) {
            struct icaltimetype t = icaltime_null_time();
            t.year = time.value.year;
            t.month = time.value.month;
            t.day = time.value.day;
            t.hour = time.value.hour;
            t.minute = time.value.minute;
            t.second = time.value.second;
            return icaltime_as_timet_with_zone(t, time.zone);
        };
        return instant(event.end) >= instant(event.start);
    }

    const CalendarSource& source;
    CalendarFile& file;
    EventFault& fault;
    std::vector<Open> stack;
    // Null outside a VTIMEZONE, and so also the sign of being in one.
    std::unique_ptr<std::string> zoneText; // inside a VTIMEZONE: its text so far
    int zoneLine = 0;
    CalendarEvent event;
    bool hasStart = false;
    // Not cleared between events; it means something only while `event.hasEnd` is set.
    int endLine = 0;
    std::vector<PendingZone> pending;
    std::vector<std::pair<std::size_t, int>> ends; // events with DTEND, and its line
    std::string floatingZone;
    int floatingLine = 0;
};

} // namespace

bool readCalendarFile(const CalendarSource& source, CalendarFile& file, EventFault& fault) {
    // On failure `file` may already hold the events and zones read before the fault.
    return Reader(source, file, fault).read();
}
