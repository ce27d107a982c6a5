/*
 * Walks a text by offset, gathering physical lines into one content line until a line that does
 * not continue it, then checks the joined bytes and splits them. The caller repeats `next` until
 * it answers false, then looks at the result to tell a fault from the end. The reader holds a
 * view, so the text must outlive it.
 */
#include "planner/content_lines.h"

namespace {

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The length of the UTF-8 character at `at`, 0 when none starts there: no overlong form,
// no surrogate, nothing past U+10FFFF.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    // Past the end this gives 0, which lies in no range tested below, so a character cut short is
    // refused without a bounds check of its own.
    auto byte = [&](std::size_t k) {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0u;
    };
    unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    auto follows = [&](std::size_t k, unsigned low, unsigned high) {
        return byte(k) >= low && byte(k) <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte's range depends on the lead: ED A0 80 would be the surrogate U+D800, so
        // after ED it ends at 9F.
        unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return follows(1, low, high) && follows(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(1, low, high) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Works on the unfolded line, so a character whose bytes a fold had parted is whole again.
ContentFault checkText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = utf8Length(text, at);
        if (length == 0) return ContentFault::kNotUtf8;
        unsigned char c = static_cast<unsigned char>(text[at]);
        if ((c < 0x20 && c != '\t') || c == 0x7F) return ContentFault::kControl;
        at += length;
    }
    return ContentFault::kNone;
}

// Name, parameters and value of one unfolded line.
ContentFault split(ContentLine& line) {
    // Name and parameters are appended to, so `line` must come with them empty.
    const std::string& text = line.text;
    std::size_t at = 0;
    while (at < text.size() && isNameCharacter(text[at]))
        line.name += upper(text[at++]);
    if (line.name.empty()) return ContentFault::kNoName;
    while (at < text.size() && text[at] == ';') {
        std::size_t start = ++at;
        while (at < text.size() && isNameCharacter(text[at]))
            ++at;
        if (at == start || at == text.size() || text[at] != '=') return ContentFault::kBadParameter;
        std::string name;
        for (std::size_t k = start; k < at; ++k)
            name += upper(text[k]);
        std::string value;
        ++at;
        // A value, or several separated by commas, each quoted or not.
        for (;;) {
            // Inside quotes a colon, semicolon or comma is plain text: `;X="a:b",c:v` gives X the
            // value `a:b,c` and the line the value `v`.
            if (at < text.size() && text[at] == '"') {
                std::size_t close = text.find('"', at + 1);
                if (close == std::string::npos) return ContentFault::kBadParameter;
                value.append(text, at + 1, close - at - 1);
                at = close + 1;
            } else {
                while (at < text.size() && text[at] != ';' && text[at] != ':' && text[at] != ',')
                    value += text[at++];
            }
            if (at < text.size() && text[at] == ',') {
                value += text[at++];
                continue;
            }
            break;
        }
        line.parameters.emplace_back(std::move(name), std::move(value));
    }
    // Text straight after a closing quote, as in `"a"b:`, ends up here too.
    if (at == text.size() || text[at] != ':') return ContentFault::kNoColon;
    line.value = text.substr(at + 1);
    return ContentFault::kNone;
}

} // namespace

const std::string* ContentLine::parameter(std::string_view wanted) const {
    for (const auto& entry : parameters) {
        if (entry.first == wanted) return &entry.second;
    }
    return nullptr;
}

ContentReader::ContentReader(std::string_view text) : text(text) {
    if (this->text.substr(0, 3) == "\xEF\xBB\xBF") this->text.remove_prefix(3);
}

bool ContentReader::next(ContentLine& line, ContentResult& result) {
    result = {};
    bool started = false;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        std::size_t following = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view physical = text.substr(at, end - at);
        if (!physical.empty() && physical.back() == '\r') physical.remove_suffix(1);
        bool continues = !physical.empty() && (physical[0] == ' ' || physical[0] == '\t');
        // Left before `at` and `number` move, so the next call reads this line again as its own
        // first.
        if (started && !continues) break; // the next content line begins here
        at = following;
        ++number;
        if (started) {
            // Drops just the one blank or tab that marks the fold; further blanks belong to the
            // text.
            line.text.append(physical.substr(1));
        } else if (!physical.empty()) {
            line = ContentLine{number, {}, {}, {}, std::string(physical)};
            started = true;
        }
    }
    // The result was cleared on entry, so false here reads as the end of the text.
    if (!started) return false;
    ContentFault fault = checkText(line.text);
    if (fault == ContentFault::kNone) fault = split(line);
    if (fault == ContentFault::kNone) return true;
    result = {fault, line.line};
    return false;
}
