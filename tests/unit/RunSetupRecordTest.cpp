// The setup record "dvl_setup.ini" and the clock texts it carries.
#include <gtest/gtest.h>

#include "run/SetupRecordWriter.h"
#include "support/TempDir.h"
#include "tests/unit/RunTestSupport.h"

using namespace dv;

// Each case ties one DateTime to its result file name and its 12-hour clock text. The name orders
// month, day, two-digit year, then 24-hour time, so 2002-12-06 19:15:02 gives
// "dvl_120602_191502.txt". The clock text turns hour 19 into "07 ... PM", hour 0 into "12 ... AM"
// and hour 12 into "12 ... PM".
TEST(RunSetupRecord, ClockTexts) {
    struct Case {
        DateTime t;
        const char* file;
        const char* time;
    };
    const Case cases[] = {
        {{2002, 12, 6, 19, 15, 2}, "dvl_120602_191502.txt", "07:15:02 PM"},
        {{2010, 1, 9, 0, 5, 9}, "dvl_010910_000509.txt", "12:05:09 AM"},
        {{2024, 7, 31, 12, 0, 0}, "dvl_073124_120000.txt", "12:00:00 PM"},
        {{2024, 7, 31, 9, 59, 59}, "dvl_073124_095959.txt", "09:59:59 AM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resultFileName(c.t), c.file);
        EXPECT_EQ(timeAmPm(c.t), c.time);
    }
    // startTimeText joins the date text and the clock text with two spaces between them.
    EXPECT_EQ(startTimeText("Friday, December 06, 2002", {2002, 12, 6, 19, 15, 2}),
              "Friday, December 06, 2002  07:15:02 PM");
}

TEST(RunSetupRecord, LinesInOrderAndWrittenWithCrlf) {
    RunPlan p;
    p.modes = {3, 6, 11};
    p.presets = {DetailPresetId::High, DetailPresetId::Custom};
    p.runs = 2;
    p.perRunDumps = false;
    p.demo = "FOUR";
    // Expected order: "con3" while perRunDumps is false, then the demo, the preset count and each
    // preset name, the mode count and each mode as a resolution text, the run count, the file
    // name, the start time, and the last argument as the final line.
    auto lines = setupRecordLines(p, "dvl_120602_191502.txt", "Friday, December 06, 2002  07:15:02 PM", "");
    std::vector<std::string> expected = {"con3",    "FOUR",     "2",       "High",
                                         "Custom",  "3",        "640x480", "1024x768",
                                         "856x480", "2",        "dvl_120602_191502.txt",
                                         "Friday, December 06, 2002  07:15:02 PM", ""};
    EXPECT_EQ(lines, expected);
    p.perRunDumps = true;
    EXPECT_EQ(setupRecordLines(p, "x", "y", "z").front(), "con1");

    dv::test::TempDir dir;
    // writeSetupRecord gives a false value on success. Every line, the empty last one included,
    // ends with CR LF in the file.
    ASSERT_FALSE(writeSetupRecord(lines, dir.folder()));
    EXPECT_EQ(dv::runtest::contentOf(dir.folder() + "dvl_setup.ini"),
              "con3\r\nFOUR\r\n2\r\nHigh\r\nCustom\r\n3\r\n640x480\r\n1024x768\r\n856x480\r\n2\r\n"
              "dvl_120602_191502.txt\r\nFriday, December 06, 2002  07:15:02 PM\r\n\r\n");
}
