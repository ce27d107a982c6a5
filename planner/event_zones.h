// The time zones of the calendar files and of the planner, as libical's zones: a TZID
// from the file's own VTIMEZONE, else from the system's zone data by its IANA name, else
// a Windows zone name ("W. Europe Standard Time") through ICU's mapping to IANA's; the
// planner's from --time-zone, else TZ, else /etc/localtime, else UTC.
#pragma once

#include <libical/ical.h>

#include <map>
#include <string>

// The system's zone of an IANA name, or of a Windows zone name; null for none.
icaltimezone* systemZone(const std::string& name);

// The planner's zone: `given` (--time-zone) when not empty, else TZ's (a name, or a path
// of the zone data), else the one that /etc/localtime links to (or /etc/timezone names,
// where /etc/localtime is a copy), else UTC. Null when the name found is no zone; `name`
// then says which it was and `source` where it came from ("--time-zone", "TZ", ...).
icaltimezone* plannerZone(const std::string& given, std::string& name, std::string& source);

// A file's zones by TZID: its own VTIMEZONEs, then the system's. Owns those it made.
class FileZones {
public:
    FileZones() = default;
    FileZones(const FileZones&) = delete;
    FileZones& operator=(const FileZones&) = delete;
    ~FileZones();

    // Takes `component`, a VTIMEZONE; false when it has no TZID or libical refuses it.
    bool add(icalcomponent* component);
    // The zone of `tzid`, null for none.
    icaltimezone* find(const std::string& tzid);

private:
    std::map<std::string, icaltimezone*> own;
    std::map<std::string, icaltimezone*> system;
};
