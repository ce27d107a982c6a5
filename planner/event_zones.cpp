/*
 * Turns zone names into libical zones, for the planner and for the TZIDs of a calendar file,
 * through one shared lookup that asks libical first and ICU's Windows table when that fails. The
 * planner's zone comes from the first source that gives a name; if that name is no zone the result
 * is null, and later sources are not tried. A file's own definitions win over the system's zones,
 * and only they are freed with it.
 */
#include "planner/event_zones.h"

#include <unicode/ucal.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

icaltimezone* systemZone(const std::string& name) {
    if (name.empty()) return nullptr;
    if (name == "UTC" || name == "Etc/UTC" || name == "GMT" || name == "Z")
        return icaltimezone_get_utc_timezone();
    if (icaltimezone* zone = icaltimezone_get_builtin_timezone(name.c_str())) return zone;
    // A Windows name: ICU's table (CLDR's windowsZones), for the world ("001").
    std::u16string windows(name.begin(), name.end());
    // Copying bytes into UTF-16 units one by one is right only for ASCII, so other names are
    // refused before ICU sees them.
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) return nullptr;
    }
    UChar iana[128];
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = ucal_getTimeZoneIDForWindowsID(
        windows.data(), static_cast<int32_t>(windows.size()), nullptr, iana, 128, &error);
    if (U_FAILURE(error) || length <= 0 || length >= 128) return nullptr;
    std::string found(iana, iana + length);
    return icaltimezone_get_builtin_timezone(found.c_str());
}

namespace {

// A zone's name from a path of the zone data: "/usr/share/zoneinfo/Europe/Berlin" is
// Europe/Berlin; a name is itself.
std::string zoneNameOf(const std::string& path) {
    std::size_t at = path.rfind("zoneinfo/");
    return at == std::string::npos ? path : path.substr(at + 9);
}

} // namespace

icaltimezone* plannerZone(const std::string& given, std::string& name, std::string& source) {
    if (!given.empty()) {
        name = given;
        source = "--time-zone";
        return systemZone(name);
    }
    if (const char* tz = std::getenv("TZ")) {
        name = zoneNameOf(tz[0] == ':' ? tz + 1 : tz);
        source = "TZ";
        // POSIX: an empty TZ is UTC.
        return name.empty() ? icaltimezone_get_utc_timezone() : systemZone(name);
    }
    char link[PATH_MAX];
    // readlink adds no terminator, so the returned length bounds the string; it is -1 when the
    // path is no link, and the search goes on.
    ssize_t length = readlink("/etc/localtime", link, sizeof link - 1);
    if (length > 0) {
        name = zoneNameOf(std::string(link, static_cast<std::size_t>(length)));
        source = "/etc/localtime";
        return systemZone(name);
    }
    // A copy rather than a link: Debian names it in /etc/timezone too.
    if (std::FILE* file = std::fopen("/etc/timezone", "r")) {
        char line[256] = {};
        bool read = std::fgets(line, sizeof line, file) != nullptr;
        std::fclose(file);
        name = read ? std::string(line, std::strcspn(line, " \t\r\n")) : "";
        if (!name.empty()) {
            source = "/etc/timezone";
            return systemZone(name);
        }
    }
    name = "UTC";
    source.clear();
    return icaltimezone_get_utc_timezone();
}

FileZones::~FileZones() {
    for (auto& entry : own)
        icaltimezone_free(entry.second, 1);
}

// Takes over the component whatever the result: a zone that accepts it frees it later, and both
// failing paths free it here, so the caller must not free it.
bool FileZones::add(icalcomponent* component) {
    icalproperty* tzid = icalcomponent_get_first_property(component, ICAL_TZID_PROPERTY);
    const char* name = tzid ? icalproperty_get_tzid(tzid) : nullptr;
    if (!name || !*name) {
        icalcomponent_free(component);
        return false;
    }
    std::string key = name;
    icaltimezone* zone = icaltimezone_new();
    if (!icaltimezone_set_component(zone, component)) {
        icaltimezone_free(zone, 1);
        icalcomponent_free(component);
        return false;
    }
    // A repeated TZID keeps the last definition; the earlier zone is freed, so pointers that find
    // returned for it are no longer valid.
    auto found = own.find(key);
    if (found != own.end()) icaltimezone_free(found->second, 1);
    own[key] = zone;
    return true;
}

icaltimezone* FileZones::find(const std::string& tzid) {
    auto found = own.find(tzid);
    if (found != own.end()) return found->second;
    auto known = system.find(tzid);
    if (known != system.end()) return known->second;
    icaltimezone* zone = systemZone(tzid);
    // Null is kept too, so an unknown TZID is searched for only once.
    system[tzid] = zone;
    return zone;
}
