// Generate Results' reading of the frame-time logs: each timed run whose dump
// was found finds its log beside it (run/FrameLogNames.h) and keeps it with
// its figures. A log is expected from a run whose dump the engine saved as
// NAME.txt (the .txt dump option, which asks for the logs) and whose result
// line is a current engine's ("... fps a/b/c/d ms"), once the benchmark left
// at least one log: an engine that wrote none at all does not write them. A
// missing or damaged log takes nothing from the run: it keeps its frame rate
// and average, and the problem is named.
#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "results/BenchmarkResults.h"

namespace dv {

struct FrameLogProblem {
    std::string run;     // "Normal 640x480 run 2"
    std::string file;    // "dvl_3_2.lo_ft.txt"
    std::string reason;  // "is missing"; "line 7 is no frame time (\"x\")"
};

// Reads the logs of the timed runs of `results` from the data folder (listed
// once, with the dumps) and puts each into its run's result
// (DumpResult::frameLog). Returns what was missing or wrong, in run order;
// the notes of a log that was read are problems too.
std::vector<FrameLogProblem> readFrameLogs(BenchmarkResults& results, const FolderIndex& dataFolder);

} // namespace dv
