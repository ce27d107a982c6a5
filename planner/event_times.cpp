/*
 * Fills a table of start times indexed by minutes since midnight, from plain digits for an empty
 * language or through one ICU formatter for a tag. The table is reset on entry, so after a
 * failure, which can leave entries empty, a second call with an empty language fills it afresh.
 */
#include "planner/event_times.h"

#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include "planner/planner_events.h"

bool startTimeTexts(const std::string& language, std::vector<std::string>& texts) {
    texts.assign(kMinutesPerDay, std::string());
    if (language.empty()) {
        for (int minute = 0; minute < kMinutesPerDay; ++minute) {
            int hour = minute / 60, ofHour = minute % 60;
            char text[6] = {
                static_cast<char>('0' + hour / 10),   static_cast<char>('0' + hour % 10),   ':',
                static_cast<char>('0' + ofHour / 10), static_cast<char>('0' + ofHour % 10), '\0'};
            texts[minute] = text;
        }
        return true;
    }
    char locale[ULOC_FULLNAME_CAPACITY];
    UErrorCode error = U_ZERO_ERROR;
    uloc_forLanguageTag(language.c_str(), locale, sizeof locale, nullptr, &error);
    if (U_FAILURE(error)) return false;
    // In UTC, so that milliseconds since the epoch read as the time of day: minute 870 gives
    // 52,200,000, which is 14:30.
    UDateFormat* format = udat_open(UDAT_SHORT, UDAT_NONE, locale, u"UTC", -1, nullptr, 0, &error);
    if (U_FAILURE(error)) return false;
    for (int minute = 0; minute < kMinutesPerDay && U_SUCCESS(error); ++minute) {
        UChar wide[64];
        int32_t length = udat_format(format, minute * 60000.0, wide, 64, nullptr, &error);
        char bytes[256];
        int32_t written = 0;
        if (U_SUCCESS(error)) u_strToUTF8(bytes, sizeof bytes, &written, wide, length, &error);
        if (U_SUCCESS(error)) texts[minute].assign(bytes, static_cast<std::size_t>(written));
    }
    udat_close(format);
    return U_SUCCESS(error);
}
