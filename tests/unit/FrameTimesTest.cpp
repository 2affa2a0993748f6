// Frame-time logs as the engines write them, and the smoothness figures
// worked out from them: a table of small logs with figures computed by hand,
// the engine's ring for long plays, texts that are no logs, and Generate
// Results' finding of each run's log beside its dump.
#include <gtest/gtest.h>

#include "results/FrameLogs.h"
#include "results/FrameStats.h"
#include "results/FrameTimeLog.h"
#include "support/TempDir.h"

namespace dv {
namespace {

std::string logText(const std::string& firstLine, const std::vector<std::string>& lines) {
    std::string text = firstLine + "\n";
    for (const auto& l : lines) text += l + "\n";
    return text;
}

std::vector<std::string> repeat(std::size_t n, const std::string& line) { return std::vector<std::string>(n, line); }

struct FiguresCase {
    const char* name;
    std::string text;
    std::size_t count;
    const char *median, *p95, *p99, *p999, *low1, *low01;
    std::size_t stutter;
    std::size_t notes;
};

// Named by the case in test listings rather than dumped as bytes.
void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }

class LogFigures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(LogFigures, AreTheHandComputedOnes) {
    const FiguresCase& c = GetParam();
    std::string why;
    auto log = parseFrameTimeLog(c.text, why);
    ASSERT_TRUE(log) << why;
    EXPECT_EQ(log->notes.size(), c.notes);
    FrameStats s = frameStats(frameTimesOf(*log));
    EXPECT_EQ(s.count, c.count);
    EXPECT_EQ(s.medianMs, c.median);
    EXPECT_EQ(s.p95Ms, c.p95);
    EXPECT_EQ(s.p99Ms, c.p99);
    EXPECT_EQ(s.p999Ms, c.p999);
    EXPECT_EQ(s.low1Fps, c.low1);
    EXPECT_EQ(s.low01Fps, c.low01);
    EXPECT_EQ(s.stutterFrames, c.stutter);
}

std::vector<std::string> withStutter() {
    auto lines = repeat(199, "5");
    lines.insert(lines.begin() + 120, "200");
    return lines;
}

std::vector<std::string> tenSlowOfAThousand() {
    auto lines = repeat(990, "10");
    for (int i = 0; i < 10; ++i) lines.insert(lines.begin() + 50 * i, "40");
    return lines;
}

// Frame rates over the slowest frames: 1000 * k / their sum, one decimal,
// halves up. Percentiles by nearest rank: the time at rank ceil(P/100 * n).
INSTANTIATE_TEST_SUITE_P(
    Table, LogFigures,
    ::testing::Values(
        // One frame time (a play of two frames): every figure is that frame.
        FiguresCase{"OneFrame", logText("# 2 frames 0.0 seconds 62.5 fps 16.0/16.0/16.0/0.0 ms", {"16"}), 1, "16",
                    "16", "16", "16", "62.5", "62.5", 0, 0},
        // Ten equal frames: the 1% and 0.1% are one frame each, 1000 / 10.
        FiguresCase{"AllEqual", logText("# 11 frames 0.1 seconds 100.0 fps 10.0/10.0/10.0/0.0 ms", repeat(10, "10")),
                    10, "10", "10", "10", "10", "100.0", "100.0", 0, 0},
        // 199 frames of 5 ms and one of 200 ms: ranks 190 and 198 are 5 ms,
        // rank 200 is the stutter; the slowest 1% are 2 frames (200 + 5 ms:
        // 2000 / 205 = 9.76), the slowest 0.1% one (1000 / 200); only it
        // takes longer than twice the median (10 ms).
        FiguresCase{"OneHugeStutter",
                    logText("# 201 frames 1.2 seconds 167.5 fps 5.0/6.0/200.0/13.8 ms", withStutter()),
                    200, "5", "5", "5", "200", "9.8", "5.0", 1, 0},
        // A damaged line is left out and named; the others keep their
        // figures: 10, 12, 14, 16 has the median 13 and no stutter (> 26).
        FiguresCase{"DamagedLine", logText("# 6 frames 0.1 seconds 85.7 fps 10.0/11.7/16.0/2.2 ms",
                                           {"10", "12", "abc", "14", "16"}),
                    4, "13", "16", "16", "16", "62.5", "62.5", 0, 1},
        // An even count has the mean of the two middle times as its median
        // (11 and 20: 15.5); stutter is more than twice that (31).
        FiguresCase{"HalfMedian",
                    logText("# 5 frames 0.1 seconds 50.0 fps 10.0/20.0/22.0/5.3 ms", {"10", "11", "22", "20"}),
                    4, "15.5", "22", "22", "22", "45.5", "45.5", 0, 0},
        // Ten slow frames in a thousand: exactly the slowest 1% (10 x 40 ms
        // gives 25 fps); rank 990 is still 10 ms, rank 999 is 40 ms.
        FiguresCase{"SlowestOnePercent", logText("# 1001 frames 10.3 seconds 97.2 fps 10.0/10.3/40.0/3.0 ms",
                                                 tenSlowOfAThousand()),
                    1000, "10", "10", "10", "40", "25.0", "25.0", 10, 0},
        // Frames faster than the millisecond the log counts in: no frame
        // rate can be had from 0 ms.
        FiguresCase{"ZeroMilliseconds",
                    logText("# 4 frames 0.0 seconds 2000.0 fps 0.0/0.5/1.0/0.5 ms", {"0", "0", "0"}),
                    3, "0", "0", "0", "0", "", "", 0, 0},
        // A count that differs from the first line's is named; the times read.
        FiguresCase{"ShortLog", logText("# 10 frames 0.1 seconds 100.0 fps 6.0/10.0/12.0/2.0 ms", {"6", "12", "12"}),
                    3, "12", "12", "12", "12", "83.3", "83.3", 0, 1},
        // A play of one frame logs no frame time: no figures.
        FiguresCase{"NoFrameTime", logText("# 1 frames 0.0 seconds 1000.0 fps 0.0/1.0/0.0/0.0 ms", {}), 0, "", "", "",
                    "", "", "", 0, 0}),
    [](const ::testing::TestParamInfo<FiguresCase>& i) { return std::string(i.param.name); });

TEST(FrameTimeLog, ReadsTheEnginesFirstLineAndCrLfLines) {
    std::string why;
    auto log = parseFrameTimeLog("# 398 frames 4.2 seconds 94.7 fps 3.0/10.6/85.0/6.5 ms\r\n12\r\n9\r\n", why);
    ASSERT_TRUE(log) << why;
    EXPECT_EQ(log->playFrames, 398);
    EXPECT_EQ(log->engineAverageMs, "10.6");
    ASSERT_EQ(log->frames.size(), 2u);
    EXPECT_EQ(log->frames[1].index, 2);
    EXPECT_EQ(log->frames[1].ms, 9);
    // 397 were announced, 2 are there.
    ASSERT_EQ(log->notes.size(), 1u);
    EXPECT_EQ(log->notes[0], "holds 2 frame times where its first line announces 397");
}

TEST(FrameTimeLog, DamagedLinesKeepTheOthersInTheirFrames) {
    std::string why;
    auto log = parseFrameTimeLog("# 6 frames\n10\n12\nabc\n14\n\n", why);
    ASSERT_TRUE(log) << why;
    std::vector<long> indexes;
    for (const auto& f : log->frames) indexes.push_back(f.index);
    EXPECT_EQ(indexes, (std::vector<long>{1, 2, 4}));
    EXPECT_EQ(log->notes, (std::vector<std::string>{"line 4 is no frame time (\"abc\")",
                                                    "line 6 is no frame time (\"\")"}));
}

TEST(FrameTimeLog, ALongPlayKeepsTheLast4096InPlayOrder) {
    // 4100 frames: 4099 times, of which the engine's ring keeps the last 4096;
    // time k (from 0) sits at entry k mod 4096, so entries 0 to 2 hold the
    // newest three and entry 3 the oldest kept, frame time number 4.
    std::vector<std::string> ring(4096);
    for (int k = 0; k < 4099; ++k) ring[static_cast<std::size_t>(k % 4096)] = std::to_string(k % 250);
    std::string why;
    auto log = parseFrameTimeLog(logText("# 4100 frames 41.0 seconds 100.0 fps 0.0/10.0/249.0/72.0 ms", ring), why);
    ASSERT_TRUE(log) << why;
    EXPECT_TRUE(log->notes.empty());
    ASSERT_EQ(log->frames.size(), 4096u);
    EXPECT_EQ(log->frames.front().index, 4);
    EXPECT_EQ(log->frames.back().index, 4099);
    for (const auto& f : log->frames) ASSERT_EQ(f.ms, (f.index - 1) % 250) << f.index;
}

TEST(FrameTimeLog, TextsThatAreNoLogsAreRefusedWithTheirReason) {
    struct Case {
        std::string text, why;
    } cases[] = {
        {"", "it is empty"},
        {"12\n13\n", "its first line is not the engine's \"# N frames ...\" line"},
        {"# many frames\n12\n", "its first line is not the engine's \"# N frames ...\" line"},
        {"# 3 frames\nx\ny\n", "none of its lines is a frame time"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(parseFrameTimeLog(c.text, why)) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
}

// A grouped row of three runs by a current engine, its dump read as NAME.txt.
BenchmarkResults groupedRow() {
    BenchmarkResults b;
    b.setup.grouped = true;
    ResultRow row;
    row.requested = "640x480";
    for (const char* fps : {"94.7", "95.1", "93.9"}) {
        RunFigures run;
        run.listName = "dvl_3.lo";
        run.fileName = "dvl_3.lo.txt";
        run.hasValue = true;
        run.result.fps = fps;
        run.result.frameTimes = FrameTimes{"3.0", "10.6", "85.0", "6.5"};
        row.runs.push_back(run);
    }
    b.presets.push_back(PresetResults{0, {row}});
    return b;
}

TEST(FrameLogs, EachRunFindsItsOwnLogAndAMissingOneIsNamed) {
    test::TempDir data;
    data.write("dvl_3_1.lo_ft.txt", "# 4 frames 0.0 seconds 100.0 fps 10.0/10.0/10.0/0.0 ms\n10\n10\n10\n");
    data.write("dvl_3_3.lo_ft.txt", "# 3 frames 0.0 seconds 100.0 fps 10.0/10.0/10.0/0.0 ms\n10\nx\n");
    BenchmarkResults b = groupedRow();
    auto problems = readFrameLogs(b, FolderIndex(data.folder()));
    const auto& runs = b.presets[0].rows[0].runs;
    ASSERT_TRUE(runs[0].result.frameLog);
    EXPECT_EQ(runs[0].result.frameLog->frames.size(), 3u);
    EXPECT_FALSE(runs[1].result.frameLog);
    ASSERT_TRUE(runs[2].result.frameLog);
    // The runs keep their frame rates whatever became of their logs.
    EXPECT_EQ(runs[1].result.fps, "95.1");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].run, "Normal 640x480 run 2");
    EXPECT_EQ(problems[0].file, "dvl_3_2.lo_ft.txt");
    EXPECT_EQ(problems[0].reason, "is missing");
    EXPECT_EQ(problems[1].file, "dvl_3_3.lo_ft.txt");
    EXPECT_EQ(problems[1].reason, "line 3 is no frame time (\"x\")");
}

TEST(FrameLogs, OnlyRunsThatAskedForALogMissIt) {
    test::TempDir data;
    data.write("dvl_3_1.lo_ft.txt", "# 2 frames\n10\n");
    // Classic result lines, or dumps under their plain names: no log was
    // asked for, so none is missing.
    BenchmarkResults classic = groupedRow(), plain = groupedRow();
    for (auto& run : classic.presets[0].rows[0].runs) run.result.frameTimes.reset();
    for (auto& run : plain.presets[0].rows[0].runs) run.fileName = "dvl_3.lo";
    EXPECT_TRUE(readFrameLogs(classic, FolderIndex(data.folder())).empty());
    EXPECT_TRUE(readFrameLogs(plain, FolderIndex(data.folder())).empty());
    EXPECT_TRUE(plain.presets[0].rows[0].runs[0].result.frameLog);
}

TEST(FrameLogs, AnEngineThatWritesNoneMissesNone) {
    test::TempDir data;
    BenchmarkResults b = groupedRow();
    EXPECT_TRUE(readFrameLogs(b, FolderIndex(data.folder())).empty());
    for (const auto& run : b.presets[0].rows[0].runs) EXPECT_FALSE(run.result.frameLog);
}

TEST(FrameLogs, AFileThatIsNoLogIsNamedWithItsReason) {
    test::TempDir data;
    data.write("dvl_3_1.lo_ft.txt", "hello\n");
    BenchmarkResults b = groupedRow();
    auto problems = readFrameLogs(b, FolderIndex(data.folder()));
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].reason, "is no frame-time log: its first line is not the engine's \"# N frames ...\" line");
    EXPECT_EQ(problems[1].reason, "is missing");
    for (const auto& run : b.presets[0].rows[0].runs) EXPECT_FALSE(run.result.frameLog);
}

TEST(FrameLogs, PerRunEntriesNameTheirRun) {
    test::TempDir data;
    data.write("dvl_6_2.hi_ft.txt", "# 2 frames\n7\n");
    BenchmarkResults b;
    b.setup.grouped = false;
    ResultRow row;
    for (const char* name : {"dvl_6_1.hi", "dvl_6_2.hi"}) {
        RunFigures run;
        run.listName = name;
        run.fileName = std::string(name) + ".txt";
        run.hasValue = true;
        run.result.frameTimes = FrameTimes{"7.0", "7.0", "7.0", "0.0"};
        row.runs.push_back(run);
    }
    b.presets.push_back(PresetResults{1, {row}});
    auto problems = readFrameLogs(b, FolderIndex(data.folder()));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].run, "High run 1");
    EXPECT_EQ(problems[0].file, "dvl_6_1.hi_ft.txt");
    ASSERT_TRUE(b.presets[0].rows[0].runs[1].result.frameLog);
    EXPECT_EQ(b.presets[0].rows[0].runs[1].result.frameLog->frames[0].ms, 7);
}

} // namespace
} // namespace dv
