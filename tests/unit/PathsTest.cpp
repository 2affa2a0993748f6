/*
 * Checks that folderOf keeps the text before the last separator, keeps "/" for a file at the root,
 * and fails on an empty path or a bare name.
 */
#include <gtest/gtest.h>

#include "platform/Paths.h"

using dv::folderOf;

TEST(FolderRule, CutsAtTheLastSeparator) {
    std::string f;
    ASSERT_TRUE(folderOf("/games/quake3/quake3.exe", f));
    EXPECT_EQ(f, "/games/quake3");
    ASSERT_TRUE(folderOf("/quake3.exe", f));
    EXPECT_EQ(f, "/");
    EXPECT_FALSE(folderOf("", f));
    EXPECT_FALSE(folderOf("quake3.exe", f));
}
