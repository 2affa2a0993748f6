// The timed runs of one benchmark as Generate Results found them, row by row:
// one row per preset and resolution, in the order the report lists them.
// The raw-data file, the resolution check and the comparison all work on it.
#pragma once

#include <string>
#include <vector>

#include "results/ConsoleDump.h"
#include "results/SystemInfo.h"

namespace dv {

struct TimedRow {
    std::string preset;           // "Normal", "High", "Maximum" or "Custom"
    std::string resolution;       // the size asked for ("1600x1200"); empty when unknown
    bool hasMode = false;         // the dump named the screen size
    std::string width, height;    // the size the game reported, as texts
    std::vector<DumpResult> runs; // the timed runs found, in run order
};

struct TimedBenchmark {
    std::string edition;          // the profile id: "quake3" or "rtcw"
    std::vector<TimedRow> rows;
    SystemInfo system;            // what it was measured on; see SystemInfo::recorded
};

} // namespace dv
