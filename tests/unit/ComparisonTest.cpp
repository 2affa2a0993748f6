// The comparison of two archived results: rows paired by preset and
// resolution, averages, difference in percent and noisy flags.
#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "results/Comparison.h"
#include "results/RawDataCsv.h"
#include "support/TempDir.h"

namespace dv {
namespace {

// Splits "WxH" at the 'x' into width and height strings.
TimedRow row(const std::string& preset, const std::string& res, std::vector<std::string> fps) {
    TimedRow r;
    r.preset = preset;
    r.resolution = res;
    r.hasMode = true;
    std::size_t x = res.find('x');
    r.width = res.substr(0, x);
    r.height = res.substr(x + 1);
    for (auto& f : fps) r.runs.push_back(DumpResult{f, "", "", std::nullopt});
    return r;
}

// Flattens a row to one line. The noisy flags print as two digits, A then B.
std::string line(const ComparisonRow& r) {
    return r.preset + " " + r.resolution + " a=" + r.fpsA + " b=" + r.fpsB + " diff=" + r.diff +
           " noisy=" + (r.noisyA ? "1" : "0") + (r.noisyB ? "1" : "0");
}

TEST(ComparisonTest, RowsPairedByPresetAndResolution) {
    TimedBenchmark a, b;
    a.rows = {row("High", "640x480", {"37.9", "38.2", "38.1"}), row("High", "1024x768", {"25.1", "25.3", "25.2"}),
              row("Normal", "640x480", {"50", "60"}), row("Custom", "800x600", {"70"})};
    // B lists its rows in another order, lacks Custom and has a Maximum row.
    b.rows = {row("Normal", "640x480", {"50", "50"}), row("High", "1024x768", {"24.0", "24.1"}),
              row("High", "640x480", {"40.1"}), row("Maximum", "640x480", {"20"})};
    // The output follows the order Normal, High, Maximum, Custom, then size, not the order of
    // either input. A row found on one side only keeps its own figure with an empty other side and
    // no difference.
    auto rows = compareBenchmarks(a, b);
    std::vector<std::string> got;
    for (const auto& r : rows) got.push_back(line(r));
    // For Normal, (50 − 55)/55 gives −9.09%, and the 50/60 spread marks A noisy. For High 640x480
    // the difference uses the rounded 38.07, not 38.0667: 2.03/38.07 gives +5.33%.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "Normal 640x480 a=55 b=50 diff=-9.09% noisy=10",
                       "High 640x480 a=38.07 b=40.1 diff=+5.33% noisy=00",
                       "High 1024x768 a=25.2 b=24.05 diff=-4.56% noisy=00",
                       "Maximum 640x480 a= b=20 diff= noisy=00",
                       "Custom 800x600 a=70 b= diff= noisy=00",
                   }));
    EXPECT_DOUBLE_EQ(rows[1].valueA, 38.07);
    EXPECT_DOUBLE_EQ(rows[1].valueB, 40.1);
    // A missing side has a value of 0.
    EXPECT_DOUBLE_EQ(rows[3].valueA, 0);
}

TEST(ComparisonTest, SameResultsGiveZeroDifference) {
    TimedBenchmark a;
    a.rows = {row("Normal", "640x480", {"37.9", "38.2"})};
    auto rows = compareBenchmarks(a, a);
    ASSERT_EQ(rows.size(), 1u);
    // A zero difference shows no sign.
    EXPECT_EQ(rows[0].diff, "0.00%");
}

// With resolution cleared, the row still pairs with B's 640x480 through its width and height: (33
// − 30)/30 gives +10.00%.
TEST(ComparisonTest, RowWithoutRequestedSizeUsesReportedSize) {
    TimedBenchmark a, b;
    TimedRow r = row("High", "640x480", {"30"});
    r.resolution.clear();
    a.rows = {r};
    b.rows = {row("High", "640x480", {"33"})};
    auto rows = compareBenchmarks(a, b);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].diff, "+10.00%");
}

// The mean is rounded half to even at two decimals and trailing zeros are dropped. So 38.125 gives
// 38.12 and 38.135 gives 38.14, 0.005 gives 0, and 0.015 gives 0.02.
TEST(ComparisonTest, AveragesRoundHalvesToEven) {
    const struct {
        std::vector<std::string> v;
        const char* text;
    } cases[] = {
        {{"37.9", "38.2", "38.1"}, "38.07"}, {{"25.1", "25.3", "25.2"}, "25.2"}, {{"38.12", "38.13"}, "38.12"},
        {{"38.13", "38.14"}, "38.14"},       {{"38", "38"}, "38"},               {{"137.9", "7.9"}, "72.9"},
        {{"0.005", "0.005"}, "0"},           {{"0.015"}, "0.02"},
    };
    for (const auto& c : cases) {
        std::string text;
        double value = 0;
        ASSERT_TRUE(averageOfRuns(c.v, text, value));
        EXPECT_EQ(text, c.text);
    }
    std::string text;
    double value = 0;
    // An empty list, a run that is not a number and a value with seven decimals all give false.
    EXPECT_FALSE(averageOfRuns({}, text, value));
    EXPECT_FALSE(averageOfRuns({"38", "n/a"}, text, value));
    EXPECT_FALSE(averageOfRuns({"1.1234567"}, text, value));
}

// A run that is not a number leaves that side's figure empty, and the difference with it.
TEST(ComparisonTest, RowWhoseRunsAreNotNumbersHasNoFigure) {
    TimedBenchmark a, b;
    a.rows = {row("High", "640x480", {"oops"})};
    b.rows = {row("High", "640x480", {"40"})};
    auto rows = compareBenchmarks(a, b);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fpsA, "");
    EXPECT_EQ(rows[0].diff, "");
}

TEST(ComparisonTest, LoadsArchivedFiles) {
    test::TempDir dir;
    TimedBenchmark a;
    a.edition = "quake3";
    a.rows = {row("High", "640x480", {"37.9", "38.2", "38.1"})};
    dir.write("a.csv", rawDataCsv(a));
    dir.write("bad.csv", "no,header\r\n");
    TimedBenchmark back;
    std::string error;
    ASSERT_TRUE(loadRawData(dir / "a.csv", back, error)) << error;
    ASSERT_EQ(back.rows.size(), 1u);
    EXPECT_EQ(back.rows[0].runs.size(), 3u);
    EXPECT_FALSE(loadRawData(dir / "bad.csv", back, error));
    // Error messages name the file: a missing header column gives one message, an unreadable file
    // another.
    EXPECT_EQ(error, dir / "bad.csv" + ": the header has no column \"edition\"");
    EXPECT_FALSE(loadRawData(dir / "missing.csv", back, error));
    EXPECT_EQ(error, "cannot read " + dir / "missing.csv");
}

} // namespace
} // namespace dv
