// Frame times: Generate Results' keeping of the frame-time logs, and the
// "Frame Times" button of the Compile Results tab.
#pragma once

#include <string>
#include <vector>

#include "results/BenchmarkResults.h"
#include "results/FrameLogs.h"
#include "ui/App.h"

namespace dv {

// After the raw data: writes "User Results/<report>.frames.csv" when any run
// has a frame-time log, and names in one message the logs `problems` lists
// (missing or damaged; see readFrameLogs). A file that cannot be written is
// said.
void keepFrameTimes(App& app, const BenchmarkResults& results, const std::string& reportName,
                    const std::vector<FrameLogProblem>& problems);

// Opens the frame-time view over the frames files of "User Results", or says
// that there are none yet.
void openFrameTimes(App& app);

} // namespace dv
