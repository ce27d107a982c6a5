// The messages' conversions, formed without printf, against the texts printf would give.
#include "console/formatted.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

// Compares the whole string that formatted returns for %s, %d, %u, %lld and %%, alone, side by
// side and within text, with no state kept from one call to the next.
TEST(Formatted, ReplacesTheConversionsOfTheMessages) {
    EXPECT_EQ(formatted("no conversion"), "no conversion");
    EXPECT_EQ(formatted("'%s' is not a year", "2024x"), "'2024x' is not a year");
    EXPECT_EQ(formatted("%s", ""), "");
    EXPECT_EQ(formatted("cannot write %s: %s", "a/0.htm", "No space left on device"),
              "cannot write a/0.htm: No space left on device");
    EXPECT_EQ(formatted("%d%%, %lld of %lld years written", 7, 700LL, 10000LL),
              "7%, 700 of 10000 years written");
    // INT_MIN has no positive counterpart in an int, so digits made by plainly negating the value
    // would overflow here.
    EXPECT_EQ(formatted("%d|%d|%d", 0, INT_MIN, INT_MAX), "0|-2147483648|2147483647");
    EXPECT_EQ(formatted("(%u)", UINT_MAX), "(4294967295)");
    EXPECT_EQ(formatted("%lld %lld", LLONG_MIN, LLONG_MAX),
              "-9223372036854775808 9223372036854775807");
    EXPECT_EQ(formatted("%s%s%d", "a", "b", 1), "ab1");
    EXPECT_EQ(formatted("100%%"), "100%");
}

} // namespace
