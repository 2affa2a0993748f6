// The frame-time columns of the raw-data file, the frames file beside each
// report, and what the comparison and the frame-time view read back.
#include <gtest/gtest.h>

#include <memory>

#include "results/Comparison.h"
#include "results/FrameColumns.h"
#include "results/FramesCsv.h"
#include "results/RawDataArchive.h"
#include "results/RawDataCsv.h"
#include "support/TempDir.h"

namespace dv {
namespace {

const char* kHeader =
    "edition,preset,resolution,width,height,run,frames,seconds,fps,frametime_min_ms,frametime_avg_ms,"
    "frametime_max_ms,frametime_stddev_ms,row_fps_sample_stddev,row_fps_cv_percent,row_noisy";
// Starts with a comma because it is appended to kHeader: first the per-run figures of a run's own
// log, then the same figures over every logged time of the run's row, repeated on each run line of
// that row.
const char* kFrameHeader =
    ",log_frame_times,log_resolution_ms,frametime_median_ms,frametime_p95_ms,frametime_p99_ms,frametime_p99_9_ms,"
    "fps_1pct_low_slowest_1pct_frames,fps_0_1pct_low_slowest_0_1pct_frames,stutter_frames_over_2x_median,"
    "row_log_frame_times,row_frametime_median_ms,row_frametime_p95_ms,row_frametime_p99_ms,row_frametime_p99_9_ms,"
    "row_fps_1pct_low_slowest_1pct_frames,row_fps_0_1pct_low_slowest_0_1pct_frames,"
    "row_stutter_frames_over_2x_median\r\n";

// Frames and seconds are fixed at 400 and 4.0. A non-empty `ms` becomes a shared log whose frame
// indexes count up from `first`, so run("40.0", {40, 40}, 5) holds frames 5 and 6. An empty `ms`
// leaves frameLog unset, and that run's own frame cells stay blank.
DumpResult run(const std::string& fps, std::vector<int> ms = {}, long first = 1) {
    DumpResult r;
    r.fps = fps;
    r.frames = "400";
    r.seconds = "4.0";
    if (!ms.empty()) {
        auto log = std::make_shared<FrameTimeLog>();
        for (std::size_t i = 0; i < ms.size(); ++i) log->frames.push_back({first + static_cast<long>(i), ms[i]});
        r.frameLog = log;
    }
    return r;
}

// Width and height are split at the first 'x', so "800x600" gives "800" and "600"; hasMode marks
// them as known so they are written as columns.
TimedRow row(const std::string& preset, const std::string& resolution, std::vector<DumpResult> runs) {
    TimedRow r;
    r.preset = preset;
    r.resolution = resolution;
    r.hasMode = true;
    r.width = resolution.substr(0, resolution.find('x'));
    r.height = resolution.substr(resolution.find('x') + 1);
    r.runs = std::move(runs);
    return r;
}

// Run 1 logged 10, 10, 20 ms: median 10, every percentile 20 (rank 3 of 3),
// both lows 1000 / 20 = 50 fps, no stutter (> 20). Run 2 has no log. The
// row's figures are over run 1's times alone; the next row's over 10, 10,
// 20, 40, 40: median 20, 1% low 1000 / 40.
TimedBenchmark twoRows() {
    TimedBenchmark b;
    b.edition = "quake3";
    b.rows.push_back(row("Normal", "640x480", {run("100.0", {10, 10, 20}), run("101.0")}));
    b.rows.push_back(row("High", "800x600", {run("50.0", {10, 10, 20}), run("40.0", {40, 40}, 5)}));
    return b;
}

TEST(FramesCsv, RawDataGetsTheFrameColumnsWhenARunHasALog) {
    // The row columns before the frame columns come from the frame rates alone. For Normal, 100
    // and 101 have a sample deviation of 0.71 and 0.71 / 100.5 = 0.70 percent. For High, 50 and 40
    // give 7.07 and 7.07 / 45 = 15.71 percent, which is flagged noisy. The frametime
    // min/avg/max/stddev cells are blank because no run sets frameTimes.
    EXPECT_EQ(rawDataCsv(twoRows()),
              std::string(kHeader) + kFrameHeader +
                  "quake3,Normal,640x480,640,480,1,400,4.0,100.0,,,,,0.71,0.70,0,"
                  "3,1,10,20,20,20,50.0,50.0,0,3,10,20,20,20,50.0,50.0,0\r\n"
                  "quake3,Normal,640x480,640,480,2,400,4.0,101.0,,,,,0.71,0.70,0,"
                  ",,,,,,,,,3,10,20,20,20,50.0,50.0,0\r\n"
                  "quake3,High,800x600,800,600,1,400,4.0,50.0,,,,,7.07,15.71,1,"
                  "3,1,10,20,20,20,50.0,50.0,0,5,20,40,40,40,25.0,25.0,0\r\n"
                  "quake3,High,800x600,800,600,2,400,4.0,40.0,,,,,7.07,15.71,1,"
                  "2,1,40,40,40,40,25.0,25.0,0,5,20,40,40,40,25.0,25.0,0\r\n");
    // Without a log anywhere the file is the same as ever.
    TimedBenchmark plain = twoRows();
    // Dropping every log must drop the frame columns from the header too.
    for (auto& r : plain.rows)
        for (auto& x : r.runs) x.frameLog = nullptr;
    // Only the header plus two characters is compared, which is enough to see "\r\n" right after
    // kHeader.
    EXPECT_EQ(rawDataCsv(plain).substr(0, std::string(kHeader).size() + 2), std::string(kHeader) + "\r\n");
}

// readRawDataCsv takes each row's 1% low back from the row columns. In the comparison, the Normal
// row of `b` has no log, so its side is empty. The High row exists only in `a` and still shows a's
// 25.0.
TEST(FramesCsv, TheComparisonShowsTheRows1PercentLows) {
    TimedBenchmark a, b;
    std::string error;
    ASSERT_TRUE(readRawDataCsv(rawDataCsv(twoRows()), a, error)) << error;
    EXPECT_EQ(a.rows[0].low1Fps, "50.0");
    EXPECT_EQ(a.rows[1].low1Fps, "25.0");
    TimedBenchmark plain;
    plain.edition = "quake3";
    plain.rows.push_back(row("Normal", "640x480", {run("90.0")}));
    ASSERT_TRUE(readRawDataCsv(rawDataCsv(plain), b, error)) << error;
    auto rows = compareBenchmarks(a, b);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].low1A, "50.0");
    EXPECT_EQ(rows[0].low1B, "");
    EXPECT_EQ(rows[1].low1A, "25.0");
}

// One line per logged frame, in row and run order. Normal run 2 has no log and adds no line, and
// the frame column keeps the log's own index, so High run 2 starts at 5.
TEST(FramesCsv, EveryFrameOfEveryLoggedRun) {
    EXPECT_EQ(framesCsv(twoRows()),
              "preset,resolution,run,frame,frametime_ms\r\n"
              "Normal,640x480,1,1,10\r\nNormal,640x480,1,2,10\r\nNormal,640x480,1,3,20\r\n"
              "High,800x600,1,1,10\r\nHigh,800x600,1,2,10\r\nHigh,800x600,1,3,20\r\n"
              "High,800x600,2,5,40\r\nHigh,800x600,2,6,40\r\n");
}

// f.rows[i].runs holds indexes into f.runs: the High row owns logged runs 1 and 2. The figures are
// worked out again from the read frames, so the row's five times give median 20 and 1000 / 40 =
// 25.0.
TEST(FramesCsv, ReadsBackRunsRowsAndTheirFigures) {
    FramesFile f;
    std::string error;
    ASSERT_TRUE(readFramesCsv(framesCsv(twoRows()), f, error)) << error;
    ASSERT_EQ(f.runs.size(), 3u);
    ASSERT_EQ(f.rows.size(), 2u);
    EXPECT_EQ(f.rows[1].runs, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(f.runs[2].run, 2);
    EXPECT_EQ(f.runs[2].frames[0].index, 5);
    EXPECT_EQ(f.runs[0].stats.low1Fps, "50.0");
    EXPECT_EQ(f.rows[1].stats.count, 5u);
    EXPECT_EQ(f.rows[1].stats.medianMs, "20");
    EXPECT_EQ(f.rows[1].stats.low1Fps, "25.0");
}

// Records are counted with the header as record 1, so the first data line is "record 2". A run
// number of 0 is refused as not positive.
TEST(FramesCsv, BadFilesAreRefusedWithAReason) {
    const std::string h = "preset,resolution,run,frame,frametime_ms\r\n";
    const std::pair<std::string, const char*> cases[] = {
        {"", "the file is empty"},
        {"preset,resolution,run,frame\r\n", "the header has no column \"frametime_ms\""},
        {h + "High,640x480,1,1\r\n", "record 2 has 4 fields, the header has 5"},
        {h + "High,640x480,0,1,5\r\n", "record 2: the run number is not a positive number"},
        {h + "High,640x480,1,x,5\r\n", "record 2: the frame number is not a positive number"},
        {h + "High,640x480,1,1,5.5\r\n", "record 2: the frame time is not a whole number of milliseconds"},
    };
    // Failures are labelled with the expected reason.
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        FramesFile f;
        std::string error;
        EXPECT_FALSE(readFramesCsv(text, f, error));
        EXPECT_EQ(error, reason);
    }
}

TEST(FramesCsv, KeptBesideTheReportAndNotTakenForRawData) {
    // The extension after the last dot is replaced whatever its case (".TXT" too), and a name
    // without one gets ".frames.csv" appended.
    EXPECT_EQ(framesFileName("dvl_120602_191502.txt"), "dvl_120602_191502.frames.csv");
    EXPECT_EQ(framesFileName("rtcw_dvl_1.TXT"), "rtcw_dvl_1.frames.csv");
    EXPECT_EQ(framesFileName("dvl_noext"), "dvl_noext.frames.csv");
    test::TempDir results;
    results.write("dvl_1.txt");
    results.write("dvl_1.csv");
    results.write("dvl_1.frames.csv");
    results.write("dvl_2.FRAMES.CSV");
    // A ".frames.csv" file is not raw data even though it ends in ".csv", and frames files are
    // found whatever the case of their name.
    EXPECT_EQ(archivedRawDataFiles(results.folder()), (std::vector<std::string>{results / "dvl_1.csv"}));
    EXPECT_EQ(archivedFramesFiles(results.folder()),
              (std::vector<std::string>{results / "dvl_2.FRAMES.CSV", results / "dvl_1.frames.csv"}));
    // Writing into a folder that does not exist returns a failure, named by the frames name
    // derived from the report name.
    auto failure = keepFramesFile(twoRows(), results.folder() + "missing/", "dvl_3.txt");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->name, "dvl_3.frames.csv");
}

} // namespace
} // namespace dv
