// The resolution check: rows whose reported screen size differs from the
// size asked for, and the one message that lists them.
#include <gtest/gtest.h>

#include "results/ResolutionCheck.h"

namespace dv {
namespace {

// Each row has a single run at 40.0 fps; the check looks only at the sizes.
TimedRow row(const std::string& preset, const std::string& res, bool hasMode, const std::string& w,
             const std::string& h) {
    TimedRow r;
    r.preset = preset;
    r.resolution = res;
    r.hasMode = hasMode;
    r.width = w;
    r.height = h;
    r.runs.push_back(DumpResult{"40.0", "", "", std::nullopt});
    return r;
}

// Reported sizes are compared as numbers after trimming blanks, so " 1024 " and "0640" match. The
// message repeats the reported texts as written, "abc" included. Rows without a mode line, or with
// an empty requested size, are never judged.
TEST(ResolutionCheckTest, RowsJudgedOneByOne) {
    struct Case {
        const char* name;
        TimedRow r;
        const char* line;  // "" when the row is fine
    } cases[] = {
        {"same size", row("Normal", "640x480", true, "640", "480"), ""},
        {"blanks around the texts", row("High", "1024x768", true, " 1024 ", " 768"), ""},
        {"leading zeros are the same number", row("High", "640x480", true, "0640", "480"), ""},
        {"other size", row("High", "1600x1200", true, "1280", "1024"), "High 1600x1200: the game ran at 1280x1024"},
        {"only the height differs", row("Maximum", "856x480", true, "856", "512"),
         "Maximum 856x480: the game ran at 856x512"},
        {"no mode line is not judged", row("Custom", "800x600", false, "", ""), ""},
        {"odd reported text", row("Normal", "640x480", true, "abc", "480"), "Normal 640x480: the game ran at abcx480"},
        {"requested size unknown", row("Normal", "", true, "1", "1"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is checked on its own, as a one-row list.
        auto lines = wrongSizeRows({c.r});
        // Tests for the empty string, which marks a row that should pass.
        if (*c.line == 0) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.line);
        }
    }
}

TEST(ResolutionCheckTest, OneMessageListsEveryWrongRowInOrder) {
    std::vector<TimedRow> rows = {row("Normal", "640x480", true, "640", "480"),
                                  row("Normal", "1600x1200", true, "1280", "1024"),
                                  row("High", "640x480", true, "640", "480"),
                                  row("High", "1600x1200", true, "1280", "1024")};
    auto lines = wrongSizeRows(rows);
    ASSERT_EQ(lines.size(), 2u);
    // The message is a title line, then CRLF before every listed line (including the first, which
    // yields a blank line), with nothing after the last. The rows keep their input order.
    EXPECT_EQ(wrongSizeMessage(lines),
              "These results were not measured at the screen size asked for:\r\n"
              "\r\nNormal 1600x1200: the game ran at 1280x1024"
              "\r\nHigh 1600x1200: the game ran at 1280x1024");
}

TEST(ResolutionCheckTest, NoMessageWhenAllMatch) {
    std::vector<TimedRow> rows = {row("Normal", "640x480", true, "640", "480"),
                                  row("Custom", "856x480", true, "856", "480")};
    EXPECT_TRUE(wrongSizeRows(rows).empty());
    // An empty list gives an empty string, not a bare title.
    EXPECT_EQ(wrongSizeMessage({}), "");
}

} // namespace
} // namespace dv
