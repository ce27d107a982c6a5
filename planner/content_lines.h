// An iCalendar file (RFC 5545) as its content lines: folded lines joined again, each
// content line split into its name, parameters and value and kept with the number of its
// first physical line, so that a fault can be named where it is. Checked strictly, since
// libical takes much without a word: the whole file UTF-8, every line a name, its
// parameters and a colon. Plain text handling, apart from libical.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ContentLine {
    int line;          // of the file, from 1
    std::string name;  // in capitals: "DTSTART"
    std::string value; // after the colon that ends the parameters
    // Each parameter's name in capitals, and its value as given, quotes taken off.
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string text; // the whole content line, unfolded

    // The value of the parameter `name` (in capitals); null when not given.
    const std::string* parameter(std::string_view name) const;
};

enum class ContentFault {
    kNone,
    kNotUtf8,     // the line's bytes are not UTF-8
    kControl,     // a control character other than a tab
    kNoName,      // the line does not begin with a name of letters, digits and dashes
    kNoColon,     // no colon ends the name and parameters
    kBadParameter // a parameter without "=", or an unclosed quote
};

struct ContentResult {
    ContentFault fault = ContentFault::kNone;
    int line = 0; // where the fault is
};

// The content lines of a text, one at a time: a byte order mark before the first is taken
// off; lines end with CR LF or LF; a line that begins with a blank or a tab continues the
// one before; empty lines are passed over. Only one content line is held at a time.
class ContentReader {
public:
    explicit ContentReader(std::string_view text);

    // The next content line into `line`; false at the end of the text, or at a fault,
    // which `result` then holds.
    bool next(ContentLine& line, ContentResult& result);

private:
    std::string_view text;
    std::size_t at = 0;
    int number = 0; // the physical lines read
};
