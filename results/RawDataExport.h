// After Generate Results has archived the report: keeps the raw runs in a CSV
// file beside it and tells the user which rows ran at another screen size
// than asked for. Neither touches the report itself.
#pragma once

#include <string>

#include "results/BenchmarkResults.h"
#include "results/TimedRows.h"
#include "ui/App.h"

namespace dv {

// The timed runs found, row by row, for the raw-data file and the checks.
TimedBenchmark timedBenchmarkOf(const BenchmarkResults& results, const std::string& edition);

// Writes "User Results/<report name>.csv" (see rawDataFileName), then shows
// one message listing the rows measured at the wrong size, when there are any.
// A file that cannot be written is said, never passed over.
void keepRawDataAndCheckSizes(App& app, const BenchmarkResults& results, const std::string& reportName);

} // namespace dv
