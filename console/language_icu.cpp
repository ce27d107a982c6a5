// ICU's names, loaded only when a language is asked for: linked in, its libraries would
// add about 1.5 ms and 3 MB to every start of the program (bench/ measures it). The
// library of the ICU this was built with, by its versioned names.
#include <dlfcn.h>

#include <unicode/uchar.h>
#include <unicode/udat.h>
#include <unicode/udatpg.h>
#include <unicode/uloc.h>

#include <cstring>
#include <string_view>

#include "console/formatted.h"
#include "console/language.h"
#include "res/messages.h"

namespace {

#define MONTHWRIGHT_TEXT(x)     #x
#define MONTHWRIGHT_NAME(x)     MONTHWRIGHT_TEXT(x)
#define MONTHWRIGHT_ICU_LIBRARY "libicui18n.so." MONTHWRIGHT_NAME(U_ICU_VERSION_MAJOR_NUM)
// Debian's package of that library.
#define MONTHWRIGHT_ICU_PACKAGE "libicu" MONTHWRIGHT_NAME(U_ICU_VERSION_MAJOR_NUM)

// The functions used, each found by the name the headers give it (udat_open_72).
struct Icu {
    decltype(&udat_open) open;
    decltype(&udat_close) close;
    decltype(&udat_getSymbols) getSymbols;
    decltype(&uloc_countAvailable) countLocales;
    decltype(&uloc_getAvailable) locale;
    decltype(&uloc_forLanguageTag) fromTag;
    decltype(&uloc_addLikelySubtags) likelySubtags;
    decltype(&uloc_getLanguage) language;
    decltype(&uloc_getScript) script;
    decltype(&uloc_getCountry) region;
    decltype(&uloc_isRightToLeft) rightToLeft;
    decltype(&udatpg_open) generatorOpen;
    decltype(&udatpg_close) generatorClose;
    decltype(&udatpg_getBestPattern) bestPattern;
    decltype(&u_toupper) upper;
};

template <class Function> bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when ICU's library or one of its functions is missing; then no language loads.
const Icu* icuFunctions() {
    static Icu functions;
    static bool loaded = [] {
        void* library = dlopen(MONTHWRIGHT_ICU_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        return library && find(library, MONTHWRIGHT_NAME(udat_open), functions.open) &&
               find(library, MONTHWRIGHT_NAME(udat_close), functions.close) &&
               find(library, MONTHWRIGHT_NAME(udat_getSymbols), functions.getSymbols) &&
               find(library, MONTHWRIGHT_NAME(uloc_countAvailable), functions.countLocales) &&
               find(library, MONTHWRIGHT_NAME(uloc_getAvailable), functions.locale) &&
               find(library, MONTHWRIGHT_NAME(uloc_forLanguageTag), functions.fromTag) &&
               find(library, MONTHWRIGHT_NAME(uloc_addLikelySubtags), functions.likelySubtags) &&
               find(library, MONTHWRIGHT_NAME(uloc_getLanguage), functions.language) &&
               find(library, MONTHWRIGHT_NAME(uloc_getScript), functions.script) &&
               find(library, MONTHWRIGHT_NAME(uloc_getCountry), functions.region) &&
               find(library, MONTHWRIGHT_NAME(uloc_isRightToLeft), functions.rightToLeft) &&
               find(library, MONTHWRIGHT_NAME(udatpg_open), functions.generatorOpen) &&
               find(library, MONTHWRIGHT_NAME(udatpg_close), functions.generatorClose) &&
               find(library, MONTHWRIGHT_NAME(udatpg_getBestPattern), functions.bestPattern) &&
               find(library, MONTHWRIGHT_NAME(u_toupper), functions.upper);
    }();
    return loaded ? &functions : nullptr;
}

// ICU's simple case mapping, the same in every language.
char32_t upperCase(char32_t point, const char*) {
    return static_cast<char32_t>(icuFunctions()->upper(static_cast<UChar32>(point)));
}

std::u16string symbol(const Icu& functions, UDateFormat* format, UDateFormatSymbolType type,
                      int index) {
    UChar buffer[128];
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = functions.getSymbols(format, type, index, buffer, 128, &error);
    if (U_FAILURE(error) || length <= 0 || length > 128) return {};
    return std::u16string(buffer, buffer + length);
}

// A locale's language, script and region once ICU's likely subtags complete it
// ("zh_TW" is "zh_Hant_TW"), and its whole name so; false when ICU cannot.
bool likelyForm(const Icu& functions, const char* locale, LanguageSubtags& subtags,
                std::string& name) {
    char likely[ULOC_FULLNAME_CAPACITY];
    char part[ULOC_FULLNAME_CAPACITY];
    UErrorCode error = U_ZERO_ERROR;
    functions.likelySubtags(locale, likely, sizeof likely, &error);
    if (U_FAILURE(error) || error == U_STRING_NOT_TERMINATED_WARNING) return false;
    name = likely;
    functions.language(likely, part, sizeof part, &error);
    subtags.language = part;
    functions.script(likely, part, sizeof part, &error);
    subtags.script = part;
    functions.region(likely, part, sizeof part, &error);
    subtags.region = part;
    return U_SUCCESS(error) && error != U_STRING_NOT_TERMINATED_WARNING;
}

// The locale of ICU's own list whose likely form is `full`: the data must be the
// language's own, not the root's or another's it would fall back to. Empty for none.
std::string listedLocale(const Icu& functions, const LanguageSubtags& full) {
    for (int32_t at = 0, count = functions.countLocales(); at < count; ++at) {
        const char* locale = functions.locale(at);
        // Only those of the language: each likely form takes a look-up.
        std::size_t length = full.language.size();
        if (std::strncmp(locale, full.language.c_str(), length) != 0 ||
            (locale[length] != '\0' && locale[length] != '_'))
            continue;
        LanguageSubtags subtags;
        std::string name;
        if (likelyForm(functions, locale, subtags, name) &&
            name == full.language + "_" + full.script + "_" + full.region)
            return locale;
    }
    return {};
}

} // namespace

LanguageLoad systemTagReading(const LanguageSubtags& typed, TagReading& reading,
                              std::string& detail) {
    const Icu* functions = icuFunctions();
    if (!functions) {
        detail = formatted(kConsoleIcuLibrary, MONTHWRIGHT_ICU_LIBRARY, MONTHWRIGHT_ICU_PACKAGE);
        return LanguageLoad::kNoLibrary;
    }
    reading = {};
    char locale[ULOC_FULLNAME_CAPACITY];
    UErrorCode error = U_ZERO_ERROR;
    std::string tag = typed.tag();
    functions->fromTag(tag.c_str(), locale, sizeof locale, nullptr, &error);
    LanguageSubtags likely;
    std::string name;
    if (U_FAILURE(error) || !likelyForm(*functions, locale, likely, name))
        return LanguageLoad::kLoaded;
    // The tag's own language: ICU would give "und-AT" Austrian German.
    if (likely.language == typed.language) reading.entry = entryWithFullForm(likely);
    if (!reading.entry) {
        reading.rightToLeft = functions->rightToLeft(name.c_str());
        reading.script = likely.script;
    }
    return LanguageLoad::kLoaded;
}

LanguageLoad systemLanguageData(const LanguageEntry& entry, LanguageData& data,
                                std::string& missing) {
    const Icu* functions = icuFunctions();
    LanguageSubtags full;
    readLanguageTag(entry.full, full);
    std::string locale = functions ? listedLocale(*functions, full) : std::string();
    if (locale.empty()) return LanguageLoad::kNotInSystem;

    UErrorCode error = U_ZERO_ERROR;
    UDateTimePatternGenerator* generator = functions->generatorOpen(locale.c_str(), &error);
    UChar pattern[64];
    int32_t length = 0;
    if (U_SUCCESS(error)) {
        length = functions->bestPattern(generator, u"yMMMM", -1, pattern, 64, &error);
        functions->generatorClose(generator);
    }
    if (U_FAILURE(error) || length <= 0 || length > 64) {
        missing = kConsoleLacksYearMonthForm;
        return LanguageLoad::kNameMissing;
    }
    data.yearMonthPattern.assign(pattern, pattern + length);

    error = U_ZERO_ERROR;
    UDateFormat* format = functions->open(UDAT_PATTERN, UDAT_PATTERN, locale.c_str(), nullptr, 0,
                                          pattern, length, &error);
    if (U_FAILURE(error)) return LanguageLoad::kNotInSystem;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        data.months[month] = symbol(*functions, format, UDAT_MONTHS, month);
        data.monthsAlone[month] = symbol(*functions, format, UDAT_STANDALONE_MONTHS, month);
    }
    // ICU counts weekdays from 1 = Sunday.
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        data.weekdays[weekday] =
            symbol(*functions, format, UDAT_STANDALONE_SHORT_WEEKDAYS, weekday + 1);
        data.shortWeekdays[weekday] =
            symbol(*functions, format, UDAT_STANDALONE_SHORTER_WEEKDAYS, weekday + 1);
        // Two ideographs (Chinese 周日) are wider than a grid's cell: the narrow name (日)
        // is as plain in those scripts.
        std::u16string& name = data.shortWeekdays[weekday];
        if (name.size() >= 2 && name[0] >= 0x2E80 && name[1] >= 0x2E80)
            name = symbol(*functions, format, UDAT_STANDALONE_NARROW_WEEKDAYS, weekday + 1);
    }
    functions->close(format);
    data.upperCase = upperCase;
    return LanguageLoad::kLoaded;
}
