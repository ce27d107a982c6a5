// Run by with_file_size_limit.sh under a file-size limit of 2 KiB, so that the writes of
// January's page (2,075 bytes for 2024) fail part of the way through, on a regular file.
#include <gtest/gtest.h>

#include "tests/harness/message_boxes.h"
#include "tests/harness/windows_helpers.h"
#include "ui/generate_year.h"

namespace {

TEST(GenerateYearUnderFileSizeLimit, RemovesThePageItCouldNotFinish) {
    ScratchFolder directory("limit");
    OwnerWindow owner;
    MessageBoxes boxes;
    EXPECT_EQ(generateYear(owner.handle(), 2024, 1, wideOf(directory.path()).c_str()), -1);
    std::vector<ShownMessage> shown = boxes.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Cannot write file " + directory.file("0.htm"));
    EXPECT_EQ(shown[0].icon, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(filesIn(directory.path()).empty()) << "no part of a page is left";
}

} // namespace
