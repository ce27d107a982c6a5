// The temporary files' names, as writers make them and as clean-up knows them.
#include "pages/temporary_name.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(TemporaryName, IsTheProcessIdAndThenASecondNumber) {
    struct Case {
        unsigned long processId;
        int attempt;
        const char* name;
    };
    // Attempt 0 adds no second number, so process 1234 first gets .monthwright-1234.tmp and only
    // attempt 1 appends -1.
    const Case cases[] = {
        {0, 0, ".monthwright-0.tmp"},
        {1234, 0, ".monthwright-1234.tmp"},
        {1234, 1, ".monthwright-1234-1.tmp"},
        {4294967295ul, 9, ".monthwright-4294967295-9.tmp"},
    };
    for (const Case& c : cases) {
        // The extra byte holds the terminating null, which neither kTemporaryNameMax nor the
        // returned length counts.
        char name[kTemporaryNameMax + 1];
        EXPECT_EQ(temporaryName(name, c.processId, c.attempt), std::string(c.name).size());
        EXPECT_STREQ(name, c.name);
    }
    // The limit is exactly 29 characters, reached by a ten-digit process id with a one-digit
    // attempt; a longer number in either place would not fit the buffer.
    EXPECT_EQ(std::string(".monthwright-4294967295-9.tmp").size(), kTemporaryNameMax);
}

TEST(TemporaryName, IsKnownInEightBitAndWideText) {
    struct Case {
        const char* name;
        bool temporary;
    };
    // A match needs one or two runs of digits and nothing after .tmp; the second run may be longer
    // than one digit, as in -12-345.
    const Case cases[] = {
        {".monthwright-1.tmp", true},      {".monthwright-1234-5.tmp", true},
        {".monthwright-12-345.tmp", true}, {".monthwright-.tmp", false},
        {".monthwright--1.tmp", false},    {".monthwright-1-.tmp", false},
        {".monthwright-1-2-3.tmp", false}, {".monthwright-notes.tmp", false},
        {".monthwright-1.tmpx", false},    {"monthwright-1.tmp", false},
        {".monthwright-1", false},         {"0.htm", false},
    };
    for (const Case& c : cases) {
        std::string text = c.name;
        // Copying char by char widens correctly because these names are all ASCII.
        std::wstring wide(text.begin(), text.end());
        EXPECT_EQ(isTemporaryName(text.c_str()), c.temporary) << c.name;
        EXPECT_EQ(isTemporaryName(wide.c_str()), c.temporary) << c.name;
    }
}

} // namespace
