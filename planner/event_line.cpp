#include "planner/event_line.h"

#include "planner/text_width.h"
#include "planner/utf8.h"

namespace {

bool isBlank(char32_t point) { return point == ' ' || point == 0xA0 || point == 0x3000; }

// Any character that would break the line or the file (a line feed of a summary's own
// text, another control character) is a blank.
bool isControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point < 0xA0); }

// A summary on one line, its blanks run together and trimmed, read no further than
// `most` units and one character beyond: a summary of any length costs the same.
std::string oneLine(std::string_view summary, int most) {
    std::string line;
    int units = 0;
    bool blank = false;
    for (std::size_t at = 0; at < summary.size() && units <= most;) {
        std::size_t start = at;
        char32_t point = nextCodePoint(summary, at);
        if (isControl(point) || isBlank(point)) {
            blank = !line.empty();
            continue;
        }
        if (blank) {
            line += ' ';
            ++units;
            blank = false;
        }
        line.append(summary.substr(start, at - start));
        units += isWideCharacter(point) ? 2 : 1;
    }
    return line;
}

// The longest start of `text` within `room` units, ended at a word when a blank lies
// after `keep` bytes, else at a character; the blanks before the cut dropped.
std::string cutAtWord(const std::string& text, std::size_t keep, int room) {
    int units = 0;
    std::size_t fits = 0;    // the bytes that fit
    std::size_t wordEnd = 0; // before the last blank that fits, past `keep`
    for (std::size_t at = 0; at < text.size();) {
        std::size_t start = at;
        char32_t point = nextCodePoint(text, at);
        units += isWideCharacter(point) ? 2 : 1;
        if (units > room) break;
        if (isBlank(point) && start > keep) wordEnd = start;
        fits = at;
    }
    std::size_t cut = wordEnd > 0 ? wordEnd : fits;
    while (cut > keep && text[cut - 1] == ' ')
        --cut;
    return text.substr(0, cut);
}

} // namespace

int leftOutUnits(int leftOut) {
    int digits = 1;
    for (int rest = leftOut; rest >= 10; rest /= 10)
        ++digits;
    return 2 + digits;
}

EventLine eventLineOf(const std::vector<DayEventText>& events, int budget) {
    EventLine line;
    int count = static_cast<int>(events.size());
    // Room for the count of all of them, which no count left out can exceed.
    int reserve = leftOutUnits(count);
    int cutUnits = textWidthUnits(kCutMark);
    int units = 0;
    for (int at = 0; at < count; ++at) {
        const DayEventText& event = events[at];
        std::string piece = at > 0 ? kEventSeparator : "";
        if (event.continued) piece += kContinuedMark;
        if (!event.time.empty()) piece.append(event.time).append(" ");
        std::size_t before = piece.size(); // what comes before the summary's own text
        piece += oneLine(event.summary, budget);
        int pieceUnits = textWidthUnits(piece);
        int after = at + 1 < count ? reserve : 0;
        if (units + pieceUnits + after <= budget) {
            line.text += piece;
            units += pieceUnits;
            continue;
        }
        // The first that does not fit whole: as much of it as fits, if any of its summary.
        std::string cut = cutAtWord(piece, before, budget - units - after - cutUnits);
        if (cut.size() > before) {
            line.text += cut + kCutMark;
            line.leftOut = count - at - 1;
        } else {
            line.leftOut = count - at;
        }
        return line;
    }
    return line;
}
