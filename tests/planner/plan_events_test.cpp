// The events placed on a plan: each day's text in the order of all-day events (the
// holidays first), then by start time, then as the files give them; a holiday's day a day
// off; the grids' days marked; nothing beyond the half of the line that the layout gives.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "planner/event_line.h"
#include "planner/sheet_plan.h"
#include "planner/text_width.h"

namespace {

// One event as a test writes it. A minute of -1 means an all-day event, which gets no time in the
// day's text; from 0 up it is the minute of the day, so 540 is 9:00.
struct Placed {
    int month; // 0 = January
    int day;
    int minute;
    bool continued;
    bool dayOff;
    const char* summary;
};

// Builds the events by hand, without reading a file. Summaries are kept in their own list and each
// event holds an index into it; `order` counts up from 0 in list order, which settles ties between
// events at the same time.
PlannerEvents eventsOf(std::int32_t year, const std::vector<Placed>& list) {
    PlannerEvents events;
    // One text for each minute of the day, so that a minute is its own index. Nothing is padded:
    // 540 gives "9h0" and 605 gives "10h5".
    for (int minute = 0; minute < kMinutesPerDay; ++minute) {
        std::string text = std::to_string(minute / 60) + "h" + std::to_string(minute % 60);
        events.times.push_back(text);
    }
    int order = 0;
    for (const Placed& placed : list) {
        events.summaries.push_back(placed.summary);
        events.events.push_back({year, placed.month, placed.day, placed.minute, placed.continued,
                                 placed.dayOff, static_cast<int>(events.summaries.size()) - 1,
                                 order++});
    }
    return events;
}

// Looks through both sheets of a month that is broken in two, as a continued sheet has the same
// month number. The reference points into the plan, so the plan must outlive it.
const PlanLine& lineOf(const SheetPlan& plan, int month, int day) {
    for (const PlanSheet& sheet : plan.sheets) {
        if (sheet.kind != SheetKind::kMonth || sheet.month.month != month) continue;
        for (const PlanLine& line : sheet.lines) {
            if (line.day == day) return line;
        }
    }
    // Static, so the reference stays valid after the return; a missing day then fails the test
    // without ending it.
    static const PlanLine none{};
    ADD_FAILURE() << "no line for " << month << "/" << day;
    return none;
}

// Always plans 2025, whose 1 January is a Wednesday (3). The events go in last, because they are
// placed on lines and grids that planSheets has to make first.
SheetPlan plannedWith(const PlannerEvents& events, Paper paper = Paper::kA4) {
    PlannerOptions options;
    options.paper = paper;
    options.overview = true;
    options.miniCalendars = true;
    SheetPlan plan;
    EXPECT_EQ(planSheets(2025, 3, options, plan), PlanRefusal::kNone);
    placeEvents(events, plan);
    return plan;
}

TEST(PlanEvents, EachDayInThePlansOrder) {
    // Given out of order: the plan orders them.
    PlannerEvents events = eventsOf(2025, {
                                              {0, 2, 600, false, false, "T"},
                                              {0, 2, -1, false, false, "A"},
                                              {0, 2, 540, false, false, "N"},
                                              {0, 2, -1, false, true, "H"},
                                              {0, 2, 540, false, false, "N2"},
                                              {0, 3, -1, true, false, "Trip"},
                                          });
    SheetPlan plan = plannedWith(events);
    const PlanLine& second = lineOf(plan, 0, 2);
    // H is the holiday, A the other all-day event. N and N2 share 540 and stay as given, both
    // before T at 600.
    EXPECT_EQ(second.events, "H \u00B7 A \u00B7 9h0 N \u00B7 9h0 N2 \u00B7 10h0 T");
    EXPECT_EQ(second.eventsLeftOut, 0);
    EXPECT_TRUE(second.dayOff);
    const PlanLine& third = lineOf(plan, 0, 3);
    EXPECT_EQ(third.events, "\u2192 Trip");
    EXPECT_FALSE(third.dayOff);
    EXPECT_EQ(lineOf(plan, 0, 4).events, "");
    EXPECT_FALSE(lineOf(plan, 0, 4).dayOff);
}

TEST(PlanEvents, HolidaysAreDaysOffAndTheGridsMarkTheirDays) {
    PlannerEvents events = eventsOf(2025, {
                                              {0, 1, -1, false, true, "New Year"},
                                              {0, 4, -1, false, true, "On a Saturday"},
                                              {0, 9, 700, false, false, "Meeting"},
                                              {1, 14, -1, false, false, "Valentine"},
                                              {11, 31, -1, false, true, "Year's end"},
                                          });
    SheetPlan plan = plannedWith(events);
    EXPECT_TRUE(lineOf(plan, 0, 1).dayOff);
    const PlanLine& saturday = lineOf(plan, 0, 4);
    EXPECT_TRUE(saturday.dayOff);
    EXPECT_TRUE(saturday.weekend);
    EXPECT_EQ(saturday.events, "On a Saturday");
    const PlanGrid& january = plan.sheets[plan.overview].grids[0];
    // Bit d stands for day d, so bit 0 is unused and days 1 and 4 give 18.
    EXPECT_EQ(january.daysOff, 1u << 1 | 1u << 4);
    // Days 1 and 4 have events too, but holidays are marked in daysOff alone.
    EXPECT_EQ(january.daysWithEvents, 1u << 9);
    EXPECT_EQ(plan.sheets[plan.overview].grids[1].daysWithEvents, 1u << 14);
    // Day 31 takes the top bit of a 32-bit mask, hence the unsigned 1.
    EXPECT_EQ(plan.sheets[plan.overview].grids[11].daysOff, 1u << 31);
    // January's sheet: December 2024, beside the twelve, has none; February has its own.
    for (const PlanSheet& sheet : plan.sheets) {
        // A continued sheet has no small calendars, so it would fail the count of two below.
        if (sheet.kind != SheetKind::kMonth || sheet.month.month != 0 || sheet.continued) continue;
        ASSERT_EQ(sheet.grids.size(), 2u);
        EXPECT_EQ(sheet.grids[0].daysOff | sheet.grids[0].daysWithEvents, 0u);
        EXPECT_EQ(sheet.grids[1].daysWithEvents, 1u << 14);
    }
    // A year outside the plan's places nothing.
    PlannerEvents later = eventsOf(2026, {{0, 1, -1, false, true, "New Year"}});
    SheetPlan other = plannedWith(later);
    EXPECT_FALSE(lineOf(other, 0, 1).dayOff);
    EXPECT_EQ(other.sheets[other.overview].grids[0].daysOff, 0u);
}

// On every paper: the events' type is smaller than the day's, their box half of the rule,
// and the text with its count within the budget that box holds at 0.62 em a letter.
TEST(PlanEvents, WithinHalfTheLineOnEveryPaper) {
    std::string many;
    for (int k = 0; k < 40; ++k)
        many += "word" + std::to_string(k) + " ";
    std::vector<Placed> list;
    // Twelve timed events, 8h0 to 8h11, taking turns between four narrow letters and four East
    // Asian ones, which count two units each.
    for (int k = 0; k < 12; ++k)
        list.push_back({2, 5, 480 + k, false, false, k % 2 ? "\u4F1A\u8B70\u4F1A\u8B70" : "Call"});
    list.push_back({2, 6, -1, false, false, "placeholder"});
    PlannerEvents events = eventsOf(2025, list);
    // The event refers to its summary by index, so it now shows the long text. This works only
    // while the placeholder is last in the list.
    events.summaries.back() = many;
    for (Paper paper : {Paper::kA4OrLetter, Paper::kA4, Paper::kLetter, Paper::kA5,
                        Paper::kHalfLetter, Paper::kLegal}) {
        SheetPlan plan = plannedWith(events, paper);
        const SheetGeometry& sheet = plan.geometry;
        EXPECT_LT(sheet.eventsFontSize, sheet.fontSize);
        EXPECT_LE(2 * sheet.eventsWidth, sheet.ruleRight() - sheet.ruleLeft());
        EXPECT_GE(sheet.eventsUnits, 20);
        // Font sizes are in tenths of a point, and 3528 / 1000 turns them into hundredths of a
        // millimetre. At 7 pt, 20 units come to 20 * 70 * 3528 / 1000 = 4939, and 62 / 100 of that
        // is 3062, or 30.62 mm.
        EXPECT_LE(sheet.eventsUnits * sheet.eventsFontSize * 3528 / 1000 * 62 / 100,
                  sheet.eventsWidth);
        for (int day : {5, 6}) {
            const PlanLine& line = lineOf(plan, 2, day);
            EXPECT_FALSE(line.events.empty());
            // The count of events left out shares the budget with the text, but takes room only
            // when there is one.
            int units = textWidthUnits(line.events) +
                        (line.eventsLeftOut > 0 ? leftOutUnits(line.eventsLeftOut) : 0);
            EXPECT_LE(units, sheet.eventsUnits) << line.events;
        }
        EXPECT_GT(lineOf(plan, 2, 5).eventsLeftOut, 0);
    }
}

} // namespace
