// A day's events on its line, from tables: each in its order with its time and its mark of
// continuation, cut at a word with "…" to the budget with room for the count of those
// left out, a summary of any length or on several lines costing the same.
#include "planner/event_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "planner/text_width.h"

namespace {

struct Event {
    const char* summary;
    const char* time;
    bool continued;
};

EventLine lineOf(const std::vector<Event>& events, int budget) {
    std::vector<DayEventText> texts;
    for (const Event& event : events)
        texts.push_back({event.summary, event.time, event.continued});
    return eventLineOf(texts, budget);
}

TEST(EventLine, EachInItsOrderCutAtAWordWithTheCountLeftOut) {
    struct Case {
        std::vector<Event> events;
        int budget;
        const char* text;
        int leftOut;
    };
    const Case cases[] = {
        {{}, 30, "", 0},
        {{{"Dentist", "09:00", false}}, 30, "09:00 Dentist", 0},
        {{{"Holiday", "", false}, {"Lunch", "12:30", false}}, 30, "Holiday \u00B7 12:30 Lunch", 0},
        {{{"Trip to the coast", "", true}}, 30, "\u2192 Trip to the coast", 0},
        // Exactly the budget, and one over it: the last word goes, the count needs none.
        {{{"abcde fghij", "", false}}, 11, "abcde fghij", 0},
        {{{"abcde fghij", "", false}}, 10, "abcde\u2026", 0},
        // A word longer than the room is cut inside it.
        {{{"Supercalifragilistic", "", false}}, 10, "Supercali\u2026", 0},
        // The second does not fit at all: it and those after it are counted.
        {{{"Birthday of Anna", "", false}, {"Meeting", "10:00", false}, {"Gym", "18:00", false}},
         24,
         "Birthday of Anna",
         2},
        // The first fits, the second in part, the third is counted: room for " +3" is kept.
        {{{"Anna", "", false}, {"Team meeting room four", "10:00", false}, {"Gym", "18:00", false}},
         30,
         "Anna \u00B7 10:00 Team meeting\u2026",
         1},
        // CJK letters count two; without blanks the cut is at a letter.
        {{{"\u4F1A\u8B70\u4F1A\u8B70\u4F1A\u8B70", "", false}}, 7, "\u4F1A\u8B70\u4F1A\u2026", 0},
        // Line breaks and control characters of a summary are blanks, run together.
        {{{"  Two\nlines\t\x01 here  ", "", false}}, 30, "Two lines here", 0},
        // No room for any of the summary: counted whole.
        {{{"Dentist", "09:00", false}}, 7, "", 1},
    };
    for (const Case& test : cases) {
        EventLine line = lineOf(test.events, test.budget);
        EXPECT_EQ(line.text, test.text) << test.budget;
        EXPECT_EQ(line.leftOut, test.leftOut) << test.text;
        int units = textWidthUnits(line.text) + (line.leftOut > 0 ? leftOutUnits(line.leftOut) : 0);
        EXPECT_LE(units, test.budget) << test.text;
    }
}

// Any budget that holds the count ("x… +1" at the least).
TEST(EventLine, ALongSummaryCostsNoMoreThanItsBudget) {
    std::string huge(5000000, 'x');
    std::string cjk;
    for (int k = 0; k < 200000; ++k)
        cjk += "\u6F22";
    for (int budget : {5, 39, 60}) {
        EventLine line = lineOf({{huge.c_str(), "", false}, {cjk.c_str(), "09:00", false}}, budget);
        EXPECT_LE(textWidthUnits(line.text) + (line.leftOut ? leftOutUnits(line.leftOut) : 0),
                  budget);
    }
}

TEST(EventLine, TheCountTakesItsDigits) {
    EXPECT_EQ(leftOutUnits(1), 3);
    EXPECT_EQ(leftOutUnits(9), 3);
    EXPECT_EQ(leftOutUnits(10), 4);
    EXPECT_EQ(leftOutUnits(120), 5);
}

} // namespace
