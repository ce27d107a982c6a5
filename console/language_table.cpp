#include "console/language_table.h"

#include "console/ascii_text.h"

// Each checked against ICU 72 and 76 and Wine 8 and 10 (tests/console/language_report.cpp
// prints what each platform gives). Left out: the right-to-left languages; Thai, whose
// ICU data counts the years of the Buddhist calendar; Georgian, whose letters have no
// capitals in a heading, which both platforms' upper case gives them (Mtavruli).
const LanguageEntry kLanguages[] = {
    {"af", "af-Latn-ZA"},      // Afrikaans
    {"am", "am-Ethi-ET"},      // Amharic
    {"az", "az-Latn-AZ"},      // Azerbaijani
    {"be", "be-Cyrl-BY"},      // Belarusian
    {"bg", "bg-Cyrl-BG"},      // Bulgarian
    {"bn", "bn-Beng-BD"},      // Bangla
    {"bs", "bs-Latn-BA"},      // Bosnian
    {"ca", "ca-Latn-ES"},      // Catalan
    {"cs", "cs-Latn-CZ"},      // Czech
    {"cy", "cy-Latn-GB"},      // Welsh
    {"da", "da-Latn-DK"},      // Danish
    {"de", "de-Latn-DE"},      // German
    {"de-AT", "de-Latn-AT"},   // German (Austria)
    {"de-CH", "de-Latn-CH"},   // German (Switzerland)
    {"el", "el-Grek-GR"},      // Greek
    {"en-US", "en-Latn-US"},   // English (United States)
    {"en-GB", "en-Latn-GB"},   // English (United Kingdom)
    {"es", "es-Latn-ES"},      // Spanish
    {"es-MX", "es-Latn-MX"},   // Spanish (Mexico)
    {"et", "et-Latn-EE"},      // Estonian
    {"eu", "eu-Latn-ES"},      // Basque
    {"fi", "fi-Latn-FI"},      // Finnish
    {"fil", "fil-Latn-PH"},    // Filipino
    {"fr", "fr-Latn-FR"},      // French
    {"fr-CA", "fr-Latn-CA"},   // French (Canada)
    {"ga", "ga-Latn-IE"},      // Irish
    {"gl", "gl-Latn-ES"},      // Galician
    {"gu", "gu-Gujr-IN"},      // Gujarati
    {"hi", "hi-Deva-IN"},      // Hindi
    {"hr", "hr-Latn-HR"},      // Croatian
    {"hu", "hu-Latn-HU"},      // Hungarian
    {"hy", "hy-Armn-AM"},      // Armenian
    {"id", "id-Latn-ID"},      // Indonesian
    {"is", "is-Latn-IS"},      // Icelandic
    {"it", "it-Latn-IT"},      // Italian
    {"ja", "ja-Jpan-JP"},      // Japanese
    {"kk", "kk-Cyrl-KZ"},      // Kazakh
    {"km", "km-Khmr-KH"},      // Khmer
    {"kn", "kn-Knda-IN"},      // Kannada
    {"ko", "ko-Kore-KR"},      // Korean
    {"ky", "ky-Cyrl-KG"},      // Kyrgyz
    {"lo", "lo-Laoo-LA"},      // Lao
    {"lt", "lt-Latn-LT"},      // Lithuanian
    {"lv", "lv-Latn-LV"},      // Latvian
    {"mk", "mk-Cyrl-MK"},      // Macedonian
    {"ml", "ml-Mlym-IN"},      // Malayalam
    {"mn", "mn-Cyrl-MN"},      // Mongolian
    {"mr", "mr-Deva-IN"},      // Marathi
    {"ms", "ms-Latn-MY"},      // Malay
    {"my", "my-Mymr-MM"},      // Burmese
    {"nb", "nb-Latn-NO"},      // Norwegian Bokmal
    {"ne", "ne-Deva-NP"},      // Nepali
    {"nl", "nl-Latn-NL"},      // Dutch
    {"nn", "nn-Latn-NO"},      // Norwegian Nynorsk
    {"no", "no-Latn-NO"},      // Norwegian
    {"pa", "pa-Guru-IN"},      // Punjabi
    {"pl", "pl-Latn-PL"},      // Polish
    {"pt-BR", "pt-Latn-BR"},   // Portuguese (Brazil)
    {"pt-PT", "pt-Latn-PT"},   // Portuguese (Portugal)
    {"ro", "ro-Latn-RO"},      // Romanian
    {"ru", "ru-Cyrl-RU"},      // Russian
    {"si", "si-Sinh-LK"},      // Sinhala
    {"sk", "sk-Latn-SK"},      // Slovak
    {"sl", "sl-Latn-SI"},      // Slovenian
    {"sq", "sq-Latn-AL"},      // Albanian
    {"sr-Cyrl", "sr-Cyrl-RS"}, // Serbian (Cyrillic)
    {"sr-Latn", "sr-Latn-RS"}, // Serbian (Latin)
    {"sv", "sv-Latn-SE"},      // Swedish
    {"sw", "sw-Latn-TZ"},      // Swahili
    {"ta", "ta-Taml-IN"},      // Tamil
    {"te", "te-Telu-IN"},      // Telugu
    {"tr", "tr-Latn-TR"},      // Turkish
    {"uk", "uk-Cyrl-UA"},      // Ukrainian
    {"uz", "uz-Latn-UZ"},      // Uzbek
    {"vi", "vi-Latn-VN"},      // Vietnamese
    {"zh-CN", "zh-Hans-CN"},   // Chinese (China)
    {"zh-TW", "zh-Hant-TW"},   // Chinese (Taiwan)
    {"zu", "zu-Latn-ZA"},      // Zulu
};
const std::size_t kLanguageCount = sizeof kLanguages / sizeof kLanguages[0];

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char asciiUpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `part` as a subtag of `length` letters (or, with `digits`, of as many digits), in the
// case that tags write it: lower, with a capital first (`capital`), or upper (`upper`).
bool readPart(std::string_view part, std::size_t length, bool digits, int capitals,
              std::string& into) {
    if (part.size() != length) return false;
    into.clear();
    for (char c : part) {
        if (digits ? !isAsciiDigit(c) : !isAsciiLetter(c)) return false;
        bool upper = capitals > static_cast<int>(into.size());
        into.push_back(upper ? asciiUpperCase(c) : asciiLowerCase(c));
    }
    return true;
}

// Whether the full form `full` ("de-Latn-AT") has the parts of `subtags` that are given.
bool fits(std::string_view full, const LanguageSubtags& subtags) {
    std::size_t script = full.find('-') + 1;
    std::size_t region = full.find('-', script) + 1;
    return full.substr(0, script - 1) == subtags.language &&
           (subtags.script.empty() || full.substr(script, region - 1 - script) == subtags.script) &&
           (subtags.region.empty() || full.substr(region) == subtags.region);
}

const LanguageEntry* firstOf(const LanguageSubtags& subtags) {
    for (std::size_t at = 0; at < kLanguageCount; ++at) {
        if (fits(kLanguages[at].full, subtags)) return &kLanguages[at];
    }
    return nullptr;
}

} // namespace

std::string LanguageSubtags::tag() const {
    std::string text = language;
    if (!script.empty()) text += "-" + script;
    if (!region.empty()) text += "-" + region;
    return text;
}

bool readLanguageTag(std::string_view text, LanguageSubtags& subtags) {
    subtags = {};
    std::string_view parts[4];
    std::size_t count = 0;
    for (std::size_t start = 0;; ++count) {
        std::size_t dash = text.find('-', start);
        if (count == 3) return false;
        parts[count] = text.substr(start, dash == text.npos ? text.npos : dash - start);
        if (dash == text.npos) break;
        start = dash + 1;
    }
    std::size_t at = 0;
    if (!readPart(parts[at], 2, false, 0, subtags.language) &&
        !readPart(parts[at], 3, false, 0, subtags.language))
        return false;
    if (++at <= count && readPart(parts[at], 4, false, 1, subtags.script)) ++at;
    if (at <= count && (readPart(parts[at], 2, false, 2, subtags.region) ||
                        readPart(parts[at], 3, true, 0, subtags.region)))
        ++at;
    return at == count + 1;
}

const LanguageEntry* entryWithFullForm(const LanguageSubtags& full) {
    if (full.script.empty() || full.region.empty()) return nullptr;
    return firstOf(full);
}

const LanguageEntry* entryByOrder(const LanguageSubtags& subtags) { return firstOf(subtags); }

const LanguageEntry* nearestEntry(std::string_view text, std::string_view script) {
    std::string tag(text.substr(0, text.find_first_of(".@")));
    for (char& c : tag)
        if (c == '_') c = '-';
    LanguageSubtags subtags;
    if (!readLanguageTag(tag, subtags)) {
        // At least the language: "de-at-x", "de-".
        if (!readLanguageTag(tag.substr(0, tag.find('-')), subtags)) return nullptr;
    }
    if (const LanguageEntry* entry = entryByOrder(subtags)) return entry;
    subtags.region.clear();
    if (subtags.script.empty()) subtags.script = script;
    if (const LanguageEntry* entry = entryByOrder(subtags)) return entry;
    subtags.script.clear();
    return entryByOrder(subtags);
}

std::string languageTagList() {
    std::string list;
    for (std::size_t at = 0; at < kLanguageCount; ++at)
        list += (at ? ", " : "") + std::string(kLanguages[at].tag);
    return list;
}
