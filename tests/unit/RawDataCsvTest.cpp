// The raw-data file: exact bytes for per-run, grouped and cut-short
// benchmarks, RFC 4180 quoting, and reading it back.
#include <gtest/gtest.h>

#include "results/RawDataCsv.h"

namespace dv {
namespace {

// Every output of rawDataCsv starts with this line: sixteen columns ended by CRLF. The last three
// columns describe the whole row, so each run line of a row repeats them.
const char* kHeader =
    "edition,preset,resolution,width,height,run,frames,seconds,fps,frametime_min_ms,frametime_avg_ms,"
    "frametime_max_ms,frametime_stddev_ms,row_fps_sample_stddev,row_fps_cv_percent,row_noisy\r\n";

// The arguments come as frames, seconds, fps, while DumpResult holds fps first, so they are
// reordered here. There are no frame times, so the four frame-time columns stay blank.
DumpResult res(const std::string& frames, const std::string& seconds, const std::string& fps) {
    return DumpResult{fps, frames, seconds, std::nullopt};
}

// Builds a row that has a mode line, so width and height are written as given; the tests that need
// a row without one clear hasMode afterwards.
TimedRow row(const std::string& preset, const std::string& res, const std::string& w, const std::string& h,
             std::vector<DumpResult> runs) {
    TimedRow r;
    r.preset = preset;
    r.resolution = res;
    r.hasMode = true;
    r.width = w;
    r.height = h;
    r.runs = std::move(runs);
    return r;
}

// Spread of the first row: the mean of 37.9, 38.2 and 38.1 is 38.067; the squared deviations add
// up to 0.0467, and dividing by n-1 = 2 and taking the root gives 0.153, shown as "0.15". That is
// 0.40% of the mean, not noisy. The second row's 25.2 and 28.0 give a spread of 1.98, which is
// 7.44% of 26.6, and that row is flagged noisy.
TEST(RawDataCsvTest, PerRunBenchmarkBytes) {
    // Per-run dumps: every row has all its runs; the second row is noisy and
    // ran at another size than asked for (the file keeps both sizes).
    TimedBenchmark b;
    b.edition = "quake3";
    b.rows.push_back(row("Normal", "640x480", "640", "480",
                         {res("1260", "33.2", "37.9"), res("1260", "33.0", "38.2"), res("1260", "33.1", "38.1")}));
    b.rows.push_back(row("High", "1600x1200", "1280", "1024",
                         {res("1260", "50.0", "25.2"), res("1260", "45.0", "28.0")}));
    EXPECT_EQ(rawDataCsv(b), std::string(kHeader) +
                                 "quake3,Normal,640x480,640,480,1,1260,33.2,37.9,,,,,0.15,0.40,0\r\n"
                                 "quake3,Normal,640x480,640,480,2,1260,33.0,38.2,,,,,0.15,0.40,0\r\n"
                                 "quake3,Normal,640x480,640,480,3,1260,33.1,38.1,,,,,0.15,0.40,0\r\n"
                                 "quake3,High,1600x1200,1280,1024,1,1260,50.0,25.2,,,,,1.98,7.44,1\r\n"
                                 "quake3,High,1600x1200,1280,1024,2,1260,45.0,28.0,,,,,1.98,7.44,1\r\n");
}

// The four frame-time values fill the columns min, avg, max, stddev in that order. For 120.5 and
// 118.0: mean 119.25, sample deviation 1.77, 1.48%. With a single run the three spread columns are
// left blank rather than written as zero.
TEST(RawDataCsvTest, GroupedBenchmarkBytesWithFrameTimes) {
    // Grouped dumps of a current engine: its result lines carry frame times;
    // a row with one value has no spread.
    TimedBenchmark b;
    b.edition = "rtcw";
    DumpResult r1{"120.5", "2000", "16.6", FrameTimes{"3", "8.3", "25", "2.1"}};
    DumpResult r2{"118.0", "2000", "16.9", FrameTimes{"4", "8.5", "31", "2.6"}};
    b.rows.push_back(row("Maximum", "1024x768", "1024", "768", {r1, r2}));
    b.rows.push_back(row("Custom", "856x480", "856", "480", {res("2000", "10.0", "200.0")}));
    EXPECT_EQ(rawDataCsv(b), std::string(kHeader) +
                                 "rtcw,Maximum,1024x768,1024,768,1,2000,16.6,120.5,3,8.3,25,2.1,1.77,1.48,0\r\n"
                                 "rtcw,Maximum,1024x768,1024,768,2,2000,16.9,118.0,4,8.5,31,2.6,1.77,1.48,0\r\n"
                                 "rtcw,Custom,856x480,856,480,1,2000,10.0,200.0,,,,,,,\r\n");
}

// Worked spread for 37.9 and 38.2: mean 38.05, deviation 0.21, 0.56%. The partial row also keeps
// its blank frames and seconds, and its single run leaves the spread columns blank.
TEST(RawDataCsvTest, CutShortBenchmarkHoldsTheRunsFound) {
    // The game stopped during the second row: its one run found is kept, the
    // row with no run at all gives no line, a row without a mode line keeps
    // blank sizes.
    TimedBenchmark b;
    b.edition = "quake3";
    b.rows.push_back(row("Normal", "640x480", "640", "480", {res("1260", "33.2", "37.9"), res("1260", "33.0", "38.2")}));
    TimedRow partial = row("Normal", "800x600", "", "", {res("", "", "30.0")});
    partial.hasMode = false;
    b.rows.push_back(partial);
    b.rows.push_back(row("Normal", "1024x768", "1024", "768", {}));
    EXPECT_EQ(rawDataCsv(b), std::string(kHeader) +
                                 "quake3,Normal,640x480,640,480,1,1260,33.2,37.9,,,,,0.21,0.56,0\r\n"
                                 "quake3,Normal,640x480,640,480,2,1260,33.0,38.2,,,,,0.21,0.56,0\r\n"
                                 "quake3,Normal,800x600,,,1,,,30.0,,,,,,,\r\n");
}

// With no rows, only the header is written.
TEST(RawDataCsvTest, EmptyBenchmarkIsTheHeaderOnly) {
    TimedBenchmark b;
    b.edition = "quake3";
    EXPECT_EQ(rawDataCsv(b), kHeader);
}

// Judging by these cases, only a comma, a double quote, CR or LF makes a field quoted, and inner
// quotes are doubled. An empty field stays empty, and blanks at either end are kept without
// quoting.
TEST(RawDataCsvTest, FieldsQuotedOnlyWhenNeeded) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},          {"", ""},
        {"37.9", "37.9"},            {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"two\r\nlines", "\"two\r\nlines\""},
        {"lf\nonly", "\"lf\nonly\""}, {" blank ", " blank "},
    };
    // SCOPED_TRACE tags any failure with the input that caused it.
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(csvField(in), out);
    }
}

// The comma in "3,5" and the quote in the width come back intact through quoting. rows[0] keeps
// exactly its two runs, so the next line, where the run number goes back to 1, begins the second
// row.
TEST(RawDataCsvTest, ReadsBackWhatItWrote) {
    TimedBenchmark b;
    b.edition = "quake3";
    b.rows.push_back(row("Normal", "640x480", "640", "480", {res("1260", "33.2", "37.9"), res("1260", "33.0", "38.2")}));
    // Two rows with the same key one after the other stay two rows.
    b.rows.push_back(row("Normal", "640x480", "640", "480", {res("1", "2", "3,5")}));
    b.rows.push_back(row("High", "640x480", "6\"40", "480", {DumpResult{"40", "9", "8", FrameTimes{"1", "2", "3", "4"}}}));
    TimedBenchmark back;
    std::string error;
    ASSERT_TRUE(readRawDataCsv(rawDataCsv(b), back, error)) << error;
    EXPECT_EQ(back.edition, "quake3");
    ASSERT_EQ(back.rows.size(), 3u);
    EXPECT_EQ(back.rows[0].runs.size(), 2u);
    EXPECT_EQ(back.rows[0].runs[1].fps, "38.2");
    EXPECT_EQ(back.rows[1].runs[0].fps, "3,5");
    EXPECT_EQ(back.rows[2].width, "6\"40");
    ASSERT_TRUE(back.rows[2].runs[0].frameTimes.has_value());
    EXPECT_EQ(back.rows[2].runs[0].frameTimes->stddev, "4");
    // Blank frame-time columns read back as no frame times at all, not as four empty strings.
    EXPECT_FALSE(back.rows[0].runs[0].frameTimes.has_value());
}

// The columns are found by their header names, not their positions. The unknown "note" column is
// ignored, and missing columns such as frames and seconds are allowed. The two lines share a key
// and carry runs 1 and 2, so they become one row.
TEST(RawDataCsvTest, ReadsEditedFiles) {
    // Saved again by a spreadsheet: byte-order mark, LF line ends, columns
    // moved and one added, a blank line at the end.
    std::string text =
        "\xEF\xBB\xBFnote,fps,run,preset,resolution,width,height,edition\n"
        "x,40.5,1,High,640x480,640,480,quake3\n"
        "\"y, z\",41.5,2,High,640x480,640,480,quake3\n"
        "\n";
    TimedBenchmark back;
    std::string error;
    ASSERT_TRUE(readRawDataCsv(text, back, error)) << error;
    ASSERT_EQ(back.rows.size(), 1u);
    ASSERT_EQ(back.rows[0].runs.size(), 2u);
    EXPECT_EQ(back.rows[0].runs[1].fps, "41.5");
}

// The header counts as record 1, so the first data line is record 2. Faults in quoting are
// reported by line, and faults in fields by record. The expected messages must match exactly.
TEST(RawDataCsvTest, BadFilesAreRefusedWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "the file is empty"},
        {"edition,preset,resolution,width,height,run\r\n", "the header has no column \"fps\""},
        {"edition,preset,resolution,width,height,run,fps\r\nq,High,640x480,640,480,1\r\n",
         "record 2 has 6 fields, the header has 7"},
        {"edition,preset,resolution,width,height,run,fps\r\nq,High,640x480,640,480,one,4\r\n",
         "record 2: the run number is not a positive number"},
        {"edition,preset,resolution,width,height,run,fps\r\nq,\"High,640x480,640,480,1,4\r\n",
         "line 2: a quoted field is not closed"},
        {"edition,preset,resolution,width,height,run,fps\r\nq,\"High\"x,640x480,640,480,1,4\r\n",
         "line 2: text after a closing quote"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        TimedBenchmark back;
        std::string error;
        EXPECT_FALSE(readRawDataCsv(text, back, error));
        EXPECT_EQ(error, reason);
    }
}

// A trailing ".txt" in any case becomes ".csv"; any other name gets ".csv" appended. A name made
// only of ".txt" is kept whole, giving ".txt.csv".
TEST(RawDataCsvTest, FileNameBesideTheReport) {
    EXPECT_EQ(rawDataFileName("dvl_120602_191502.txt"), "dvl_120602_191502.csv");
    EXPECT_EQ(rawDataFileName("rtcw_dvl_120602_191502.txt"), "rtcw_dvl_120602_191502.csv");
    EXPECT_EQ(rawDataFileName("dvl_x.TXT"), "dvl_x.csv");
    EXPECT_EQ(rawDataFileName("dvl_noext"), "dvl_noext.csv");
    EXPECT_EQ(rawDataFileName(".txt"), ".txt.csv");
}

} // namespace
} // namespace dv
