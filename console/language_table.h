// The languages --lang takes: one table of tags whose names both platforms' locale data
// hold (ICU's natively, the national-language data on Windows), and how a typed tag is
// read and found in it. Plain code, tested in both builds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The texts kept in the entry itself rather than pointed to: a pointer would be a
// relocation of the Windows exe's.
struct LanguageEntry {
    char tag[8];   // as the help lists it and the print edition's lang attribute: "de-AT"
    char full[12]; // with the script and the region that the tag implies: "de-Latn-AT"
};

// In an order that a shorter tag names the first of its language that fits it: "zh"
// names "zh-CN", "zh-Hant" names "zh-TW", "sr" names "sr-Cyrl".
extern const LanguageEntry kLanguages[];
extern const std::size_t kLanguageCount;

// A tag's parts, each empty when the tag has none, in the case that tags write them:
// "zh", "Hant", "TW".
struct LanguageSubtags {
    std::string language;
    std::string script;
    std::string region;

    // "zh-Hant-TW", without the parts that are empty.
    std::string tag() const;
};

// A language of two or three letters, then a script of four letters and a region of two
// letters or three digits, each if given, joined by "-", in any case; false for anything
// else ("de_AT", "de-", "german").
bool readLanguageTag(std::string_view text, LanguageSubtags& subtags);

// The entry whose full form is the language, script and region of `full`; null for none.
const LanguageEntry* entryWithFullForm(const LanguageSubtags& full);

// The entry that `subtags` names by the table's order: the first of its language with the
// script and region given, each where given. For every tag made of the table's parts this
// is the entry that ICU's likely subtags lead to (a native test holds the two together):
// the Windows build, which has no ICU, finds the entry so.
const LanguageEntry* entryByOrder(const LanguageSubtags& subtags);

// The accepted tag nearest to `text`, which names no entry: the entry it names once "_"
// is read as "-" and a ".charset" or "@modifier" left off ("de_AT.UTF-8"); else the
// first of its language in `script` (the script that the platform takes it to imply, ""
// for none known), or of its language. Null when the table has not its language.
const LanguageEntry* nearestEntry(std::string_view text, std::string_view script);

// Every tag of the table, "af, am, az, ...".
std::string languageTagList();
