// After Generate Results: the raw-data file beside the archived report and
// the rows measured at the wrong size.
#include <gtest/gtest.h>

#include "results/RawDataExport.h"
#include "support/TempDir.h"

namespace dv {
namespace {

// frames and seconds are fixed; hasValue false marks a run that yielded no figure.
RunFigures run(const std::string& fps, bool hasValue = true) {
    RunFigures r;
    r.hasValue = hasValue;
    r.result.fps = fps;
    r.result.frames = "1260";
    r.result.seconds = "33.0";
    return r;
}

ResultRow row(const std::string& requested, const std::string& w, const std::string& h,
              std::vector<RunFigures> runs) {
    ResultRow r;
    r.requested = requested;
    r.hasMode = true;
    r.width = w;
    r.height = h;
    r.runs = std::move(runs);
    return r;
}

// One High preset with two rows. The first row has a middle run without a value; the second row
// asked for 1600x1200 but was reported at 1280x1024.
struct Fixture {
    test::TempDir dir;
    BenchmarkResults results;

    // Writes into "User Results/" inside the temp folder for edition "rtcw". Tests that expect
    // success create that folder first.
    RawDataOutcome keep(const std::string& reportName) const {
        return keepRawData(results, "rtcw", dir / "User Results/", reportName);
    }

    Fixture() {
        PresetResults high;
        high.preset = 1;  // High
        high.rows.push_back(row("640x480", "640", "480", {run("40.0"), run("", false), run("41.0")}));
        high.rows.push_back(row("1600x1200", "1280", "1024", {run("20.0"), run("20.5"), run("19.5")}));
        results.presets.push_back(high);
    }
};

TEST(RawDataExportTest, RowsCarryPresetNamesAndOnlyRunsWithValues) {
    Fixture f;
    // timedBenchmarkOf drops the run without a value, so runs[1] is the third run, "41.0". The
    // edition comes from this call, not from the fixture's "rtcw".
    TimedBenchmark b = timedBenchmarkOf(f.results, "quake3");
    ASSERT_EQ(b.rows.size(), 2u);
    EXPECT_EQ(b.edition, "quake3");
    EXPECT_EQ(b.rows[0].preset, "High");
    EXPECT_EQ(b.rows[0].resolution, "640x480");
    ASSERT_EQ(b.rows[0].runs.size(), 2u);
    EXPECT_EQ(b.rows[0].runs[1].fps, "41.0");
}

TEST(RawDataExportTest, WritesTheFileAndFindsTheWrongSize) {
    Fixture f;
    f.dir.mkdir("User Results");
    // The .csv name is derived from the report name and placed in the same folder. wrongSizes uses
    // the same line text as the resolution check.
    RawDataOutcome out = f.keep("rtcw_dvl_120602_191502.txt");
    EXPECT_FALSE(out.failure.has_value());
    EXPECT_EQ(out.path, f.dir / "User Results/rtcw_dvl_120602_191502.csv");
    std::string csv = f.dir.read("User Results/rtcw_dvl_120602_191502.csv");
    // All three runs of the second row have values, so the third keeps run number 3.
    EXPECT_NE(csv.find("\r\nrtcw,High,1600x1200,1280,1024,3,1260,33.0,19.5,"), std::string::npos) << csv;
    EXPECT_EQ(out.wrongSizes, std::vector<std::string>{"High 1600x1200: the game ran at 1280x1024"});
}

TEST(RawDataExportTest, NoWrongSizeWhenEverySizeMatches) {
    Fixture f;
    f.dir.mkdir("User Results");
    // Removes the 1600x1200 row, the only one whose reported size differs.
    f.results.presets[0].rows.pop_back();
    RawDataOutcome out = f.keep("dvl_1.txt");
    EXPECT_TRUE(f.dir.exists("User Results/dvl_1.csv"));
    EXPECT_FALSE(out.failure.has_value());
    EXPECT_TRUE(out.wrongSizes.empty());
}

TEST(RawDataExportTest, AFileThatCannotBeWrittenIsNamedAndTheSizesStillChecked) {
    Fixture f;
    // A plain file stands where the folder should be, so writing fails. The failure gives only the
    // file name, the intended path is still returned, the size check still runs, and the blocking
    // file keeps its content.
    f.dir.write("User Results", "not a folder");
    RawDataOutcome out = f.keep("dvl_1.txt");
    ASSERT_TRUE(out.failure.has_value());
    EXPECT_EQ(out.failure->name, "dvl_1.csv");
    EXPECT_FALSE(out.failure->reason.empty());
    EXPECT_EQ(out.path, f.dir / "User Results/dvl_1.csv");
    EXPECT_EQ(out.wrongSizes.size(), 1u);
    EXPECT_EQ(f.dir.read("User Results"), "not a folder");
}

} // namespace
} // namespace dv
