// What Generate Results found in the console dumps of one benchmark, as plain
// values: per preset, one row per resolution with every run's figures. The
// results report is written from this; other outputs (raw data, checks of
// the screen size) can be built beside it from the same values.
#pragma once

#include <string>
#include <vector>

#include "results/ConsoleDump.h"
#include "results/DumpTable.h"
#include "results/SetupRecord.h"

namespace dv {

struct RunFigures {
    std::string listName;   // the dump-list entry ("dvl_3_1.lo")
    std::string fileName;   // the file read ("dvl_3_1.lo" or "dvl_3_1.lo.txt")
    bool hasValue = false;  // the dump gave a frame rate for this run
    DumpResult result;      // fps, frames, seconds, frame times, as the dump gives them
};

struct ResultRow {
    int index = 0;               // 0-based position in the preset: the resolution's place
    std::string requested;       // the setup record's resolution name for it ("640x480"), empty when unknown
    std::string modeDump;        // the dump-list entry the screen size was taken from
    bool hasMode = false;
    std::string width, height;   // as the game reported them
    std::vector<RunFigures> runs;
    bool cut = false;            // reading stopped inside this row
    bool hasAverage = false;
    std::string average;         // rounded to two decimals, shortest form ("38.07")
};

struct PresetResults {
    int preset = 0;              // index into detailPresets()
    std::vector<ResultRow> rows;
};

enum class ResultsStop {
    None,
    MissingDump,       // a dump missing where a row begins
    GroupShort,        // per-run: fewer list entries than a row of N runs needs
    MissingRunDump,    // per-run: a later run's dump of a row is missing
};

struct BenchmarkResults {
    SetupRecord setup;
    std::vector<PresetResults> presets;   // the presets with results, in their order
    ResultsStop stop = ResultsStop::None;
    std::string stopDump;                 // the list entry reading stopped at
    std::vector<std::string> problems;    // what was missing or unreadable, one line each
};

// Gathers the figures of the dumps in `table` (see readDumpTable) in the
// order the report shows them. Per-run mode needs setup.runs from 1 to 3.
BenchmarkResults collectResults(const SetupRecord& setup, const DumpTable& table);

} // namespace dv
