// After Generate Results: the raw-data file beside the archived report and
// the one message about rows measured at the wrong size.
#include <gtest/gtest.h>

#include "profile/GameProfile.h"
#include "results/RawDataExport.h"
#include "support/MemoryView.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"

namespace dv {
namespace {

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

struct Fixture {
    test::TempDir dir;
    test::RecordingPlatform platform;
    test::MemoryView view;
    App app{rtcwProfile(), platform, view, dir.folder()};
    BenchmarkResults results;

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
    TimedBenchmark b = timedBenchmarkOf(f.results, "quake3");
    ASSERT_EQ(b.rows.size(), 2u);
    EXPECT_EQ(b.edition, "quake3");
    EXPECT_EQ(b.rows[0].preset, "High");
    EXPECT_EQ(b.rows[0].resolution, "640x480");
    ASSERT_EQ(b.rows[0].runs.size(), 2u);
    EXPECT_EQ(b.rows[0].runs[1].fps, "41.0");
}

TEST(RawDataExportTest, WritesTheFileAndNamesTheWrongSizeOnce) {
    Fixture f;
    f.dir.mkdir("User Results");
    keepRawDataAndCheckSizes(f.app, f.results, "rtcw_dvl_120602_191502.txt");
    std::string csv = f.dir.read("User Results/rtcw_dvl_120602_191502.csv");
    EXPECT_NE(csv.find("\r\nrtcw,High,1600x1200,1280,1024,3,1260,33.0,19.5,"), std::string::npos) << csv;
    ASSERT_EQ(f.platform.messages.size(), 1u);
    const MessageSpec& m = f.platform.messages[0];
    EXPECT_EQ(m.title, "Druvalo-RTCW");
    EXPECT_EQ(m.icon, Icon::Exclamation);
    EXPECT_EQ(m.text,
              "These results were not measured at the screen size asked for:\r\n\r\n"
              "High 1600x1200: the game ran at 1280x1024");
}

TEST(RawDataExportTest, NoMessageWhenEverySizeMatches) {
    Fixture f;
    f.dir.mkdir("User Results");
    f.results.presets[0].rows.pop_back();
    keepRawDataAndCheckSizes(f.app, f.results, "dvl_1.txt");
    EXPECT_TRUE(f.dir.exists("User Results/dvl_1.csv"));
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(RawDataExportTest, AFileThatCannotBeWrittenIsSaid) {
    Fixture f;
    f.dir.write("User Results", "not a folder");
    f.results.presets[0].rows.pop_back();
    keepRawDataAndCheckSizes(f.app, f.results, "dvl_1.txt");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text.rfind("The raw data file " + f.dir / "User Results/dvl_1.csv" + " could not be written (", 0), 0u)
        << f.platform.messages[0].text;
    EXPECT_EQ(f.dir.read("User Results"), "not a folder");
}

} // namespace
} // namespace dv
