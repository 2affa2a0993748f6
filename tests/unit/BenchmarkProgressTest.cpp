/*
 * Checks the helpers that follow a benchmark run. benchmarkSteps turns the list of dump names into
 * steps, and stepText names each step by preset, resolution and run. benchmarkProgress takes those
 * steps and a Seen vector. Entry i of Seen is the elapsed second at which step i's dump appeared,
 * or empty. From these it derives counts, the percentage, the current step, the slowest step and
 * the time left. stuckAfter and durationText are tested on their own.
 */
#include "results/BenchmarkProgress.h"

#include <gtest/gtest.h>

namespace dv {

namespace {

using Seen = std::vector<std::optional<double>>;

// Eight per-run dump names. The expectations below read them this way: 3 is 640x480, 6 is
// 1024x768, _1 or _2 is the run, .lo is Normal and .max is Maximum.
const std::vector<std::string> kPerRun = {"dvl_3_1.lo", "dvl_3_2.lo", "dvl_6_1.lo", "dvl_6_2.lo",
                                          "dvl_3_1.max", "dvl_3_2.max", "dvl_6_1.max", "dvl_6_2.max"};

} // namespace

TEST(BenchmarkProgress, StepsNamePresetResolutionAndRuns) {
    // The false argument gives one step per dump name. The name's own run number is shown against
    // the run count passed in.
    auto perRun = benchmarkSteps(kPerRun, false, 2);
    ASSERT_EQ(perRun.size(), 8u);
    EXPECT_EQ(stepText(perRun[0], 2), "Normal, 640x480, run 1 of 2");
    EXPECT_EQ(stepText(perRun[3], 2), "Normal, 1024x768, run 2 of 2");
    EXPECT_EQ(stepText(perRun[6], 2), "Maximum, 1024x768, run 1 of 2");

    // With true, each name is one step covering every run, shown as "runs 1 to N". The empty name
    // is dropped, so only two steps come back.
    auto grouped = benchmarkSteps({"dvl_0.hi", "dvl_11.cus", ""}, true, 3);
    ASSERT_EQ(grouped.size(), 2u);  // a blank line is no step
    EXPECT_EQ(stepText(grouped[0], 3), "High, 320x240, runs 1 to 3");
    EXPECT_EQ(stepText(grouped[1], 3), "Custom, 856x480, runs 1 to 3");
    // A single grouped run still reads "run 1 of 1", not "runs 1 to 1".
    EXPECT_EQ(stepText(benchmarkSteps({"dvl_9.max"}, true, 1)[0], 1), "Maximum, 1600x1200, run 1 of 1");

    // Extra sizes (r_mode -1) are steps like the video modes.
    EXPECT_EQ(stepText(benchmarkSteps({"dvl_1920x1080_2.lo"}, false, 3)[0], 3), "Normal, 1920x1080, run 2 of 3");
    EXPECT_EQ(stepText(benchmarkSteps({"dvl_2560x1440.hi"}, true, 2)[0], 2), "High, 2560x1440, runs 1 to 2");

    // A name that is none of the benchmark's shows as it stands.
    for (const char* odd : {"notes.txt", "dvl_x.lo", "dvl_3.zz", "dvl_99.lo", "dvl_1600x1200.lo", "dvl_10x10.lo"})
        EXPECT_EQ(stepText(benchmarkSteps({odd}, true, 1)[0], 1), odd);
}

TEST(BenchmarkProgress, FiguresAndEstimate) {
    auto steps = benchmarkSteps(kPerRun, false, 2);
    // In each case, seen holds the elapsed time of each dump, and now is the current elapsed time.
    // The other fields are the expected results.
    struct Case {
        const char* what;
        Seen seen;
        double now;
        std::size_t done;
        int percent;
        std::optional<std::size_t> current;
        double sinceLast, longest;
        std::optional<double> left;
    } cases[] = {
        {"nothing yet: no estimate", {}, 25, 0, 0, 0, 25, 0, std::nullopt},
        {"first dump: its time for each step to come", {30.0}, 30, 1, 12, 1, 0, 30, 7 * 30.0},
        {"the current step has run a while", {30.0}, 40, 1, 12, 1, 10, 30, 6 * 30.0 + 20},
        {"the current step at half the average", {30.0}, 45, 1, 12, 1, 15, 30, 6 * 30.0 + 15},
        {"a slow step: its rest shrinks, never to nothing", {30.0}, 90, 1, 12, 1, 60, 30,
         6 * 30.0 + 30.0 * 30 / 240},
        {"average over uneven steps", {20.0, 60.0, 80.0}, 80, 3, 37, 3, 0, 40, 5 * 80.0 / 3},
        {"a dump seen out of order counts as done", {10.0, std::nullopt, 30.0}, 35, 2, 25, 1, 5, 20,
         5 * 15.0 + 10},
        {"all done: nothing left, no current step", Seen(8, std::optional<double>(4.0)), 50, 8, 100, std::nullopt,
         46, 4, 0.0},
    };
    for (const Case& c : cases) {
        BenchmarkProgress p = benchmarkProgress(steps, c.seen, c.now);
        EXPECT_EQ(p.total, 8u) << c.what;
        EXPECT_EQ(p.done, c.done) << c.what;
        EXPECT_EQ(p.percent, c.percent) << c.what;
        EXPECT_EQ(p.current, c.current) << c.what;
        EXPECT_DOUBLE_EQ(p.elapsed, c.now) << c.what;
        EXPECT_DOUBLE_EQ(p.sinceLastDump, c.sinceLast) << c.what;
        EXPECT_DOUBLE_EQ(p.longestStep, c.longest) << c.what;
        // This is an ASSERT so the dereference below only runs when both estimates exist.
        ASSERT_EQ(p.left.has_value(), c.left.has_value()) << c.what;
        if (c.left) {
            EXPECT_NEAR(*p.left, *c.left, 1e-9) << c.what;
        }
    }
}

TEST(BenchmarkProgress, EmptyListHasNoSteps) {
    // With no steps the percentage stays 0 rather than dividing by zero.
    BenchmarkProgress p = benchmarkProgress({}, {}, 12);
    EXPECT_EQ(p.total, 0u);
    EXPECT_EQ(p.percent, 0);
    EXPECT_FALSE(p.current);
    EXPECT_FALSE(p.left);
}

TEST(BenchmarkProgress, StuckAfterTheLimitOrTwiceTheLongestStep) {
    struct Case {
        // The expectations are the larger of the limit and twice the longest step. For example,
        // 2·200 = 400 beats 300, while 2·150 equals 300.
        double limit, longest, expected;
    } cases[] = {{300, 0, 300}, {300, 100, 300}, {300, 150, 300}, {300, 200, 400}, {60, 45.5, 91}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(stuckAfter(c.limit, c.longest), c.expected) << c.limit << " " << c.longest;
}

TEST(BenchmarkProgress, Durations) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{0, "0:00"}, {-5, "0:00"}, {9.4, "0:09"}, {59.6, "1:00"}, {754, "12:34"}, {3600, "1:00:00"},
                 {3725, "1:02:05"}, {36000 + 61, "10:01:01"}};
    for (const Case& c : cases) EXPECT_EQ(durationText(c.seconds), c.text) << c.seconds;
}

} // namespace dv
