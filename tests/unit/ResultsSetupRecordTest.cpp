/*
 * Checks how a setup record, given as a list of text lines, becomes a dv::SetupRecord.
 * parseSetupRecord reads the lines by position and either fills every field or returns false with
 * a reason in the error string. readSetupRecord does the same from a CRLF file on disk.
 * wholeNumberOf turns the runs text into a rounded whole number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/SetupRecord.h"
#include "support/ResultsFixture.h"
#include "support/TempDir.h"

namespace {

// Lines by position: grouping flag, demo, preset count and presets, resolution count and
// resolutions, runs, results file, start time and comment; "con3" reads as grouped.
const std::vector<std::string> kRecord = {
    "con3", "FOUR", "2", "Normal", "High", "2", "640x480", "1024x768", "3", "dvl_120602_191502.txt",
    "Friday, December 06, 2002  07:15:02 PM", "new driver"};

TEST(ResultsSetupRecord, ReadsEveryField) {
    dv::SetupRecord r;
    std::string error;
    ASSERT_TRUE(dv::parseSetupRecord(kRecord, r, error)) << error;
    EXPECT_TRUE(r.grouped);
    EXPECT_EQ(r.demo, "FOUR");
    EXPECT_EQ(r.presets, (std::vector<std::string>{"Normal", "High"}));
    EXPECT_EQ(r.resolutions, (std::vector<std::string>{"640x480", "1024x768"}));
    EXPECT_EQ(r.runsText, "3");
    EXPECT_EQ(r.runs, 3);
    EXPECT_EQ(r.resultFile, "dvl_120602_191502.txt");
    EXPECT_EQ(r.startTime, "Friday, December 06, 2002  07:15:02 PM");
    EXPECT_EQ(r.comment, "new driver");
}

// An empty last line is kept as an empty comment, "con1" reads as not grouped, and a file that
// does not exist is refused.
TEST(ResultsSetupRecord, ReadsTheFileWithItsEmptyComment) {
    dv::test::TempDir dir;
    auto lines = kRecord;
    lines[0] = "con1";
    lines.back() = "";
    dir.write("dvl_setup.ini", dvtest::crlf(lines));
    dv::SetupRecord r;
    std::string error;
    ASSERT_TRUE(dv::readSetupRecord(dir.folder() + "dvl_setup.ini", r, error)) << error;
    EXPECT_FALSE(r.grouped);
    EXPECT_EQ(r.comment, "");
    EXPECT_EQ(r.startTime, "Friday, December 06, 2002  07:15:02 PM");
    EXPECT_FALSE(dv::readSetupRecord(dir.folder() + "missing.ini", r, error));
}

// Fields are taken by position, so a demo starting with dvl_ stays the demo and does not displace
// the results file on the tenth line.
TEST(ResultsSetupRecord, ADemoNamedLikeTheReportIsNotTakenForIt) {
    auto lines = kRecord;
    lines[1] = "dvl_demo";
    dv::SetupRecord r;
    std::string error;
    ASSERT_TRUE(dv::parseSetupRecord(lines, r, error)) << error;
    EXPECT_EQ(r.demo, "dvl_demo");
    EXPECT_EQ(r.resultFile, "dvl_120602_191502.txt");
}

TEST(ResultsSetupRecord, DamagedRecordsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> lines;
        std::string reason;
    };
    auto noDvl = kRecord;
    noDvl[9] = "result.txt";
    auto badCount = kRecord;
    badCount[2] = "two";
    auto escape = kRecord;
    escape[9] = "dvl_../../evil.txt";
    // Each kind of damage is refused with its own message: a results name without the dvl_ start,
    // a count that is not a number, a record cut off inside its presets or right after its first
    // line, and a name holding path parts.
    std::vector<Case> cases = {
        {noDvl, "it names no results file"},
        {badCount, "the number of presets \"two\" is no number"},
        {{"con3", "FOUR", "2", "Normal"}, "it ends before the names of its presets"},
        {{"con3"}, "it ends before the number of presets"},
        {escape, "the results file name \"dvl_../../evil.txt\" is no plain file name"},
    };
    for (const auto& c : cases) {
        dv::SetupRecord r;
        std::string error;
        EXPECT_FALSE(dv::parseSetupRecord(c.lines, r, error));
        EXPECT_EQ(error, c.reason);
    }
}

// Leading blanks are skipped and trailing text is ignored. Halves go to the even neighbour (2.5 to
// 2, 3.5 to 4), while 2.51 rounds up to 3. Text with no number gives -1.
TEST(ResultsSetupRecord, RunsLineAsAWholeNumber) {
    struct Case {
        const char* text;
        int n;
    } cases[] = {{"3", 3}, {"  2", 2}, {"2.5", 2}, {"3.5", 4}, {"2.51", 3}, {"1abc", 1}, {"", -1}, {"x", -1}};
    for (const auto& c : cases) EXPECT_EQ(dv::wholeNumberOf(c.text), c.n) << c.text;
}

} // namespace
