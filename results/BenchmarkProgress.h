// How far a running benchmark has come, from what the game leaves behind: the
// dump list names the console dumps in the order the game writes them, and a
// dump that has appeared in the data folder is a finished step. The times are
// seconds on one monotonic clock, counted from the game's start; the caller
// notes when each dump was first seen.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dv {

// One entry of the dump list: the plays its dump holds.
struct BenchmarkStep {
    std::string dumpName;    // "dvl_3_1.lo"
    std::string preset;      // "Normal", "High", "Maximum", "Custom"; empty for a name of no preset
    std::string resolution;  // "640x480"; empty for a name of no known video mode
    int firstRun = 1;        // per run: the run; grouped: 1
    int lastRun = 1;         // per run: the run; grouped: the number of runs
};

// The steps of a dump list. Grouped, every entry holds all `runs` plays; per
// run, an entry "dvl_M_R.ext" holds play R.
std::vector<BenchmarkStep> benchmarkSteps(const std::vector<std::string>& dumpList, bool grouped, int runs);

struct BenchmarkProgress {
    std::size_t total = 0;            // steps in the list
    std::size_t done = 0;             // steps whose dump has appeared
    int percent = 0;                  // done of total, rounded down
    std::optional<std::size_t> current;  // the first step whose dump has not appeared; none when all have
    double elapsed = 0;               // since the start
    double sinceLastDump = 0;         // since the last dump appeared (or the start)
    double longestStep = 0;           // the longest time between two dumps seen so far
    std::optional<double> left;       // the estimate of the time left; none before the first dump
};

// The figures at `now`. `seenAt` holds, for each step, when its dump was first
// seen (none while it has not been); a shorter vector leaves the rest unseen.
// The estimate takes the average time of the finished steps for each step
// still to come, less what the step now playing has run; past half the
// average, what is left of that step shrinks ever more slowly instead of
// reaching nothing while a slow play goes on.
BenchmarkProgress benchmarkProgress(const std::vector<BenchmarkStep>& steps,
                                    const std::vector<std::optional<double>>& seenAt, double now);

// The time without a new dump after which the game seems stuck: the user's
// limit, or twice the longest step seen so far when that is longer.
double stuckAfter(double userLimitSeconds, double longestStep);

// "High, 640x480, run 2 of 3"; grouped with more than one run "High, 640x480,
// runs 1 to 3". A name of no preset or mode shows the dump's name instead.
std::string stepText(const BenchmarkStep& step, int runs);

// A time as "m:ss", or "h:mm:ss" from an hour on; negative times as "0:00".
std::string durationText(double seconds);

} // namespace dv
