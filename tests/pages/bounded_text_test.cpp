/*
 * Checks BoundedText's joined pieces, its decimal numbers and its cutting at the end of the
 * buffer. Where numbers or cuts matter, snprintf gives the expected text, so the two must agree
 * character for character.
 */
#include "pages/bounded_text.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(BoundedText, PutsThePiecesTogether) {
    char buffer[32];
    BoundedText text(buffer);
    // The count of 3 takes only "C:\" from the second piece.
    text.append("Cannot write ").append("C:\\x\\", 3).appendNumber(-2024).append(".htm");
    EXPECT_TRUE(text.whole());
    EXPECT_STREQ(text.text(), "Cannot write C:\\-2024.htm");
    EXPECT_EQ(text.length(), std::strlen(buffer));
}

// Numbers as printf's %d writes them.
TEST(BoundedText, NumbersInDecimal) {
    // The longest, INT32_MIN, needs 11 characters and the terminator.
    for (std::int32_t number : {0, 7, -7, 10, 2024, INT32_MAX, INT32_MIN}) {
        char buffer[16], expected[16];
        std::snprintf(expected, sizeof expected, "%d", static_cast<int>(number));
        EXPECT_STREQ(BoundedText(buffer).appendNumber(number).text(), expected);
    }
}

// What does not fit is cut off, as snprintf cuts it, and so is everything after it; the
// terminator is never written past the buffer.
TEST(BoundedText, APieceThatDoesNotFitCutsTheText) {
    struct Case {
        std::size_t size;
        const char* kept;
    };
    // The full text has 9 characters, so 10 is the first size that holds it with its terminator.
    // Size 7 cuts the number between its sign and its digits.
    const Case cases[] = {{1, ""},       {3, "ab"},      {5, "abcd"},     {6, "abcde"},
                          {7, "abcde-"}, {8, "abcde-1"}, {9, "abcde-12"}, {10, "abcde-12x"}};
    for (const Case& c : cases) {
        char buffer[16];
        // The fill makes a write at buffer[c.size] show.
        std::memset(buffer, '#', sizeof buffer);
        BoundedText text(buffer, c.size);
        text.append("ab").append("cde").appendNumber(-12).append("x");
        EXPECT_EQ(text.whole(), c.size == 10) << c.size;
        char expected[16];
        std::snprintf(expected, c.size, "ab%s%dx", "cde", -12);
        EXPECT_STREQ(text.text(), expected) << c.size;
        EXPECT_STREQ(text.text(), c.kept) << c.size;
        EXPECT_EQ(text.length(), std::strlen(c.kept)) << c.size;
        EXPECT_EQ(buffer[c.size], '#') << "written past the buffer of " << c.size;
    }
    // Without room for a terminator, even an empty piece does not fit.
    BoundedText none(nullptr, 0);
    EXPECT_FALSE(none.append("").whole());
}

} // namespace
